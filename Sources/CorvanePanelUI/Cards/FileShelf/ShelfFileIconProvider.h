#pragma once

#include <QtQuick/QQuickImageProvider>

/// Serves the icons of the shelf's files to QML as "image://shelffileicon/<percent-encoded
/// path>", from ShelfFileIcons. Drawn on the GUI thread, where the icon theme is read. A file
/// the theme has no icon for gives an empty image.
class ShelfFileIconProvider : public QQuickImageProvider
{
public:
    static constexpr auto name = "shelffileicon";

    ShelfFileIconProvider();

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
