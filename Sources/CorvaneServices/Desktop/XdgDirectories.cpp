/*
 * Builds a folder list from two environment variables; the first of any repeats stays, which keeps
 * the order of precedence.
 */
#include "XdgDirectories.h"

#include <QtCore/QDir>

QStringList xdgDirectories(const char *homeVariable, const QString &homeFallback, const char *listVariable,
                           const QString &listFallback)
{
    QStringList folders;
    QString home = qEnvironmentVariable(homeVariable);
    // An unset or relative value falls back: ".config" under /home/u gives "/home/u/.config".
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath() + u'/' + homeFallback;
    folders.append(home);
    QString list = qEnvironmentVariable(listVariable);
    if (list.isEmpty())
        list = listFallback;
    for (const QString &folder : list.split(u':', Qt::SkipEmptyParts)) {
        // Relative entries are dropped. cleanPath() turns "/usr/share/" into "/usr/share", so both
        // spellings in the list count as one.
        if (QDir::isAbsolutePath(folder))
            folders.append(QDir::cleanPath(folder));
    }
    folders.removeDuplicates();
    return folders;
}
