#include "InstalledApplications.h"

#include "CorvaneServices/Desktop/DesktopEntryReader.h"

#include <QtCore/QDirIterator>

using namespace Qt::StringLiterals;

namespace InstalledApplications {

QSet<QString> names(const QStringList &applicationFolders)
{
    QSet<QString> seen;
    QSet<QString> result;
    for (const QString &folder : applicationFolders) {
        const QDir dir(folder);
        QDirIterator files(folder, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString id = DesktopEntryReader::identifier(dir.relativeFilePath(path));
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const std::optional<DesktopEntry> entry = DesktopEntryReader::read(path);
            if (entry && !entry->hidden && !entry->name.isEmpty())
                result.insert(entry->name);
        }
    }
    return result;
}

} // namespace InstalledApplications
