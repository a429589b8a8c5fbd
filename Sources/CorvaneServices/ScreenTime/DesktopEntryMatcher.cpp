#include "DesktopEntryMatcher.h"

#include "CorvaneServices/Desktop/DesktopEntryReader.h"

#include <QtCore/QDirIterator>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>

using namespace Qt::StringLiterals;

DesktopEntryMatcher::DesktopEntryMatcher(QStringList dataDirs) : m_dataDirs(std::move(dataDirs)) { }

QStringList DesktopEntryMatcher::standardDataDirs()
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

void DesktopEntryMatcher::load()
{
    m_loaded = true;
    QSet<QString> seen;
    for (const QString &dataDir : std::as_const(m_dataDirs)) {
        const QString root = dataDir + u"/applications"_s;
        QDirIterator files(root, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString id = DesktopEntryReader::identifier(path.mid(root.size() + 1));
            if (seen.contains(id))
                continue;
            seen.insert(id);
            // A hidden entry still masks the same identifier in later folders.
            const std::optional<DesktopEntry> entry = DesktopEntryReader::read(path);
            if (!entry || entry->hidden)
                continue;
            m_entries.append(
                Entry{id, entry->name, entry->startupWMClass, DesktopEntryReader::commandName(entry->exec)});
        }
    }
}

std::optional<FrontmostApp> DesktopEntryMatcher::match(const QString &instance, const QString &wmClass,
                                                       const QString &executable)
{
    if (instance.isEmpty() && wmClass.isEmpty())
        return std::nullopt;
    if (!m_loaded)
        load();
    QStringList names;
    for (const QString &name : {wmClass, instance}) {
        if (!name.isEmpty())
            names.append(name);
    }
    auto found = [](const Entry &entry) {
        return FrontmostApp{entry.id, entry.name.isEmpty() ? std::nullopt : std::optional(entry.name), true};
    };
    for (const QString &name : std::as_const(names)) {
        for (const Entry &entry : std::as_const(m_entries)) {
            if (!entry.wmClass.isEmpty() && entry.wmClass.compare(name, Qt::CaseInsensitive) == 0)
                return found(entry);
        }
    }
    for (const QString &name : std::as_const(names)) {
        for (const Entry &entry : std::as_const(m_entries)) {
            if (entry.id.compare(name, Qt::CaseInsensitive) == 0
                || entry.id.endsWith(u'.' + name, Qt::CaseInsensitive))
                return found(entry);
        }
    }
    if (!executable.isEmpty()) {
        for (const Entry &entry : std::as_const(m_entries)) {
            if (entry.executable == executable)
                return found(entry);
        }
    }
    const QString name = wmClass.isEmpty() ? instance : wmClass;
    return FrontmostApp{name, name, true};
}
