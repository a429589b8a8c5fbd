#pragma once

#include <QtQuick/QQuickImageProvider>

/// Serves the icons of installed applications to QML as "image://appicon/<desktop-entry id>",
/// from AppIconProvider. Icons are drawn on the GUI thread, where the provider's cache lives.
/// An unknown application gives an empty image.
class AppIconImageProvider : public QQuickImageProvider
{
public:
    static constexpr auto name = "appicon";

    AppIconImageProvider();

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
