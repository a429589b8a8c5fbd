/*
 * Turns an application identifier into an icon in three steps: the name is checked, matched to a
 * desktop entry file below the data folders, and the entry's Icon= value resolved to a file, theme
 * icon or pixmap. icon() and desktopEntryPath() share the first two steps and both treat a hidden
 * entry as absent. Only icon() uses the cache, whose key is the checked identifier, so a name
 * given with and without ".desktop" shares one slot.
 */
#include "AppIconProvider.h"

#include "DesktopEntryReader.h"
#include "XdgDirectories.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QThread>

using namespace Qt::StringLiterals;

namespace {

/// Spellings of one identifier tried as sub-folders ("a-b-c": a/b-c, a-b/c, a/b/c ...).
constexpr int maxSpellings = 16;

QHash<QString, QIcon> &cache()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

/// The identifier without a trailing ".desktop"; empty when it cannot name a file in a folder.
QString plainIdentifier(const QString &bundleID)
{
    QString id = bundleID.trimmed();
    if (id.endsWith(u".desktop"_s))
        id.chop(8);
    // The identifier is joined to folder paths later, so a slash or a leading dot, as in "../x",
    // is refused here to keep the lookup below the applications folders.
    if (id.isEmpty() || id.startsWith(u'.') || id.contains(u'/') || id.contains(QChar(0)))
        return {};
    return id;
}

/// Relative file names the identifier may have below an applications folder.
void addSpellings(const QString &id, const QString &prefix, QStringList &out)
{
    // Each inner dash doubles the spellings, so four dashes already give 16; the cap stops longer
    // names from multiplying file checks.
    if (out.size() >= maxSpellings)
        return;
    out.append(prefix + id + u".desktop"_s);
    // For "a-b-c" the order is a-b-c, a/b-c, a/b/c, a-b/c. A dash at either end of the remaining
    // text stops the split, as it would leave an empty folder or file name.
    for (qsizetype dash = id.indexOf(u'-'); dash > 0 && dash < id.size() - 1; dash = id.indexOf(u'-', dash + 1))
        addSpellings(id.mid(dash + 1), prefix + id.left(dash) + u'/', out);
}

std::optional<QString> findEntryFile(const QString &id)
{
    QStringList spellings;
    addSpellings(id, QString(), spellings);
    // Folders are the outer loop, so any spelling in an earlier folder wins over the plain
    // spelling in a later one.
    for (const QString &folder : AppIconProvider::dataDirectories()) {
        const QString applications = folder + u"/applications/"_s;
        for (const QString &spelling : std::as_const(spellings)) {
            const QString path = applications + spelling;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return std::nullopt;
}

/// The icon an entry's Icon= names: a file, a theme icon, or (as older applications install
/// them) an image in a pixmaps folder.
std::optional<QIcon> resolveIcon(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(name)) {
        if (!QFileInfo(name).isFile())
            return std::nullopt;
        QIcon icon(name);
        return icon.isNull() ? std::nullopt : std::optional<QIcon>(icon);
    }
    if (name.contains(u'/'))
        return std::nullopt;
    // A name given with its extension still names the theme icon without it.
    QString themeName = name;
    for (const QString &extension : {u".png"_s, u".svg"_s, u".xpm"_s}) {
        if (themeName.endsWith(extension, Qt::CaseInsensitive)) {
            themeName.chop(extension.size());
            // One extension at most is removed: "app.svg.png" becomes "app.svg".
            break;
        }
    }
    const QIcon themed = QIcon::fromTheme(themeName);
    if (!themed.isNull())
        return themed;
    for (const QString &folder : AppIconProvider::dataDirectories()) {
        // The stripped name is tried with each extension, so Icon=app.xpm can be met by app.png.
        for (const QString &extension : {u".png"_s, u".svg"_s, u".xpm"_s}) {
            const QString path = folder + u"/pixmaps/"_s + themeName + extension;
            if (QFileInfo(path).isFile()) {
                QIcon icon(path);
                if (!icon.isNull())
                    return icon;
            }
        }
    }
    return std::nullopt;
}

} // namespace

namespace AppIconProvider {

QStringList dataDirectories()
{
    return xdgDirectories("XDG_DATA_HOME", u".local/share"_s, "XDG_DATA_DIRS", u"/usr/local/share/:/usr/share/"_s);
}

std::optional<QString> desktopEntryPath(const QString &bundleID)
{
    const QString id = plainIdentifier(bundleID);
    if (id.isEmpty())
        return std::nullopt;
    const std::optional<QString> path = findEntryFile(id);
    if (!path)
        return std::nullopt;
    const std::optional<DesktopEntry> entry = DesktopEntryReader::read(*path);
    // A hidden entry ends the lookup instead of moving on to later folders, which lets a user's
    // entry mask a system-wide one.
    if (!entry || entry->hidden)
        return std::nullopt;
    return path;
}

std::optional<QIcon> icon(const std::optional<QString> &bundleID)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    if (!bundleID)
        return std::nullopt;
    const QString id = plainIdentifier(*bundleID);
    if (id.isEmpty())
        return std::nullopt;
    // A hit returns before any file is looked at, so a kept icon outlasts changes to its entry.
    if (const auto cached = cache().constFind(id); cached != cache().cend())
        return *cached;

    const std::optional<QString> path = findEntryFile(id);
    if (!path)
        return std::nullopt;
    const std::optional<DesktopEntry> entry = DesktopEntryReader::read(*path);
    if (!entry || entry->hidden)
        return std::nullopt;
    if (const std::optional<QIcon> found = resolveIcon(entry->icon)) {
        cache().insert(id, *found);
        return found;
    }
    const QIcon generic = QIcon::fromTheme(u"application-x-executable"_s);
    if (generic.isNull())
        return std::nullopt;
    return generic;
}

} // namespace AppIconProvider
