#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QIcon>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

/// The desktop's icons for the files on the shelf, as the singleton `ShelfFileIcons`: the icon
/// theme's picture of a file's kind, found from its MIME type. Making the singleton puts the
/// "shelffileicon" image provider on its engine.
class ShelfFileIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The engine's instance; made only here, so the engine always has the provider.
    static ShelfFileIcons *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    /// "image://shelffileicon/<path>" for a local file whose kind the icon theme draws; an empty
    /// text otherwise, where the view shows its own symbol.
    /// Not static, so that asking makes the singleton and its provider.
    Q_INVOKABLE [[nodiscard]] QString source(const QUrl &url) const;

    /// The theme's icon for the kind of file at `path`: a folder's, else the MIME type's own
    /// icon, else its generic one ("text-x-generic"). None when the theme has neither. GUI
    /// thread only, where the theme is read.
    [[nodiscard]] static std::optional<QIcon> icon(const QString &path);

private:
    explicit ShelfFileIcons(QObject *parent = nullptr);
};
