/*
 * Answers from the autostart entry alone: an unreadable file means off, otherwise the first Hidden
 * key in the main group decides.
 */
#include "LaunchAtLogin.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

bool LaunchAtLogin::isEnabled(const QString &configFolder)
{
    QFile entry(QDir(configFolder).filePath(u"autostart/"_s + entryName));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Only the main group counts; an autostart entry is a few lines, never large.
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine(4096)).trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]"_s;
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // Spaces around the equals sign are ignored, but case counts: "Hidden = true" returns
        // false, "Hidden=True" returns true.
        if (equals > 0 && line.first(equals).trimmed() == u"Hidden"_s)
            return line.sliced(equals + 1).trimmed() != u"true"_s;
    }
    // Without a Hidden key, the entry's presence is enough.
    return true;
}
