/*
 * Looks up the desktop entry of a MIME type's default application in files ordered by precedence,
 * and the first identifier that resolves to an installed entry wins. The mimeinfo.cache files are
 * tried only after every mimeapps.list has given nothing. Both kinds go through the same line scan
 * and differ only in the group it looks for.
 */
#include "DefaultApplication.h"

#include "AppIconProvider.h"
#include "XdgDirectories.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

/// These files are a few kilobytes; anything larger is not one.
constexpr qint64 maxListSize = 1024 * 1024;

/// The desktop identifiers `group` lists for `mimeType` in the file at `path`, in order.
QStringList listed(const QString &path, QStringView group, const QString &mimeType)
{
    QFile file(path);
    // A missing file has size 0, so it passes the size test and fails in open(); the empty list
    // sends the caller on to its next file.
    if (file.size() > maxListSize || !file.open(QIODevice::ReadOnly))
        return {};
    bool inGroup = false;
    const QString key = mimeType + u'=';
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // The 2 stands for the brackets: "MIME Cache" has 10 characters, so the line must have
            // 12, and a longer group name with the same beginning does not match.
            inGroup = line.size() == group.size() + 2 && line.endsWith(u']') && QStringView(line).mid(1, group.size()) == group;
        } else if (inGroup && line.startsWith(key)) {
            return line.mid(key.size()).split(u';', Qt::SkipEmptyParts);
        }
    }
    return {};
}

std::optional<QString> firstInstalled(const QStringList &identifiers)
{
    for (const QString &identifier : identifiers) {
        // An identifier without an installed entry is passed over, so a default left behind by a
        // removed application does not end the search.
        if (std::optional<QString> entry = AppIconProvider::desktopEntryPath(identifier.trimmed()))
            return entry;
    }
    return std::nullopt;
}

} // namespace

namespace DefaultApplication {

std::optional<QString> entryFor(const QString &mimeType)
{
    QStringList lists;
    for (const QString &folder : xdgDirectories("XDG_CONFIG_HOME", u".config"_s, "XDG_CONFIG_DIRS", u"/etc/xdg"_s))
        lists.append(folder + u"/mimeapps.list"_s);
    const QStringList dataFolders = AppIconProvider::dataDirectories();
    for (const QString &folder : dataFolders)
        lists.append(folder + u"/applications/mimeapps.list"_s);
    for (const QString &list : std::as_const(lists)) {
        if (std::optional<QString> entry = firstInstalled(listed(list, u"Default Applications", mimeType)))
            return entry;
    }
    for (const QString &folder : dataFolders) {
        const QString cache = folder + u"/applications/mimeinfo.cache"_s;
        if (std::optional<QString> entry = firstInstalled(listed(cache, u"MIME Cache", mimeType)))
            return entry;
    }
    return std::nullopt;
}

} // namespace DefaultApplication
