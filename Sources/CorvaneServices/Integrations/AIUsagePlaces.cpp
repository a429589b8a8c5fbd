/*
 * Resolves the folders that the other usage code searches. standard() takes them from the
 * environment and below() from two given folders, while inHome and inRoot turn a name into a
 * cleaned path under either base.
 */
#include "AIUsagePlaces.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

AIUsagePlaces AIUsagePlaces::standard()
{
    AIUsagePlaces places;
    places.home = QDir::homePath();
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG rules ask for absolute paths, so a relative value is ignored, and an unset or empty
    // one falls back here as well.
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = places.inHome(u".local/share"_s);
    QStringList dataFolders{dataHome};
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = u"/usr/local/share:/usr/share"_s;
    for (const QString &folder : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            dataFolders.append(QDir::cleanPath(folder));
    }
    // The first occurrence stays, so the user's data folder keeps its precedence over the system
    // ones.
    dataFolders.removeDuplicates();
    for (const QString &folder : std::as_const(dataFolders))
        places.applicationFolders.append(folder + u"/applications"_s);
    return places;
}

AIUsagePlaces AIUsagePlaces::below(const QString &home, const QString &root)
{
    AIUsagePlaces places;
    places.home = home;
    places.root = root;
    places.applicationFolders = {places.inHome(u".local/share/applications"_s),
                                 places.inRoot(u"/usr/local/share/applications"_s),
                                 places.inRoot(u"/usr/share/applications"_s)};
    return places;
}

QString AIUsagePlaces::inHome(const QString &relative) const
{
    return QDir::cleanPath(home + u'/' + relative);
}

QString AIUsagePlaces::inRoot(const QString &absolute) const
{
    // The doubled slashes are collapsed by cleanPath: root "/" with "/usr/bin/gh" gives
    // "/usr/bin/gh", and root "/tmp/x" gives "/tmp/x/usr/bin/gh".
    return QDir::cleanPath(root + u'/' + absolute);
}
