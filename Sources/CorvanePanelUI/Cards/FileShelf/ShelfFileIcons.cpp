/*
 * Maps files to theme icons and hands QML addresses that the image provider resolves. Both
 * source() and the provider go through icon(), so they apply the same lookup.
 */
#include "ShelfFileIcons.h"

#include "ShelfFileIconProvider.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtQml/QQmlEngine>

using namespace Qt::StringLiterals;

ShelfFileIcons::ShelfFileIcons(QObject *parent) : QObject(parent) {}

ShelfFileIcons *ShelfFileIcons::create(QQmlEngine *engine, QJSEngine *)
{
    // Adds the provider only if the engine has none under this name; the engine then owns it.
    if (engine && !engine->imageProvider(QLatin1StringView(ShelfFileIconProvider::name)))
        engine->addImageProvider(QLatin1StringView(ShelfFileIconProvider::name), new ShelfFileIconProvider);
    return new ShelfFileIcons;
}

QString ShelfFileIcons::source(const QUrl &url) const
{
    if (!url.isLocalFile() || !icon(url.toLocalFile()))
        return {};
    // Slashes are encoded too: "/tmp/a b" becomes "%2Ftmp%2Fa%20b". Filling both places in one
    // call keeps those percent signs from being read as place markers.
    return u"image://%1/%2"_s.arg(QLatin1StringView(ShelfFileIconProvider::name),
                                  QString::fromLatin1(QUrl::toPercentEncoding(url.toLocalFile())));
}

std::optional<QIcon> ShelfFileIcons::icon(const QString &path)
{
    QStringList names;
    const QFileInfo info(path);
    if (info.isDir()) {
        names.append(u"folder"_s);
    } else {
        // By name first, then by content: a file the shelf holds is there to be read.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
        names.append(type.iconName());
        names.append(type.genericIconName());
    }
    for (const QString &name : std::as_const(names)) {
        // Checked first because fromTheme() gives an empty icon for an unknown name, which would
        // end the search too early.
        if (!name.isEmpty() && QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    return std::nullopt;
}

#include "moc_ShelfFileIcons.cpp"
