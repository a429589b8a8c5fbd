#include "DesktopEntryMatcher.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

/// Entries larger than this are not desktop entries anyone wrote by hand.
constexpr qint64 maxEntryBytes = 256 * 1024;

QString commandName(const QString &exec)
{
    // The first word of Exec, quotes dropped, without its folder.
    QString command = exec.section(u' ', 0, 0, QString::SectionSkipEmpty);
    command.remove(u'"');
    return QFileInfo(command).fileName();
}

} // namespace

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
            // "kde/foo.desktop" has the identifier "kde-foo".
            const QString relative = path.mid(root.size() + 1);
            const QString id = relative.chopped(8).replace(u'/', u'-');
            if (seen.contains(id))
                continue;
            seen.insert(id);
            QFile file(path);
            if (file.size() > maxEntryBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            Entry entry{id, {}, {}, {}};
            bool inMainGroup = false;
            bool hidden = false;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine()).trimmed();
                if (line.startsWith(u'[')) {
                    inMainGroup = line == "[Desktop Entry]"_L1;
                    continue;
                }
                if (!inMainGroup)
                    continue;
                const qsizetype equals = line.indexOf(u'=');
                if (equals < 0)
                    continue;
                const QString key = line.left(equals).trimmed();
                const QString value = line.mid(equals + 1).trimmed();
                if (key == "Name"_L1)
                    entry.name = value;
                else if (key == "StartupWMClass"_L1)
                    entry.wmClass = value;
                else if (key == "Exec"_L1)
                    entry.executable = commandName(value);
                else if (key == "Hidden"_L1 && value == "true"_L1)
                    hidden = true;
            }
            if (!hidden)
                m_entries.append(std::move(entry));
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
