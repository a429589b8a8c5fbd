/*
 * Starting at login is represented by one file in the autostart folder, and no other state is
 * kept. Enabling writes the entry, disabling deletes it, and isEnabled() reads the file afresh on
 * each call, so changes made by other programs are seen too.
 */
#include "LaunchAtLogin.h"

#include "CorvanePlatform/Files/AtomicFile.h"

#include <QtCore/QDir>
#include <QtCore/QCoreApplication>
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
        // The first Hidden key decides: an entry with "Hidden=true" is present but switched off.
        if (equals > 0 && line.first(equals).trimmed() == u"Hidden"_s)
            return line.sliced(equals + 1).trimmed() != u"true"_s;
    }
    return true;
}

// No value means success; otherwise the result is the error text.
std::optional<QString> LaunchAtLogin::setEnabled(const QString &configFolder, bool enabled, const QString &program)
{
    const QDir folder(QDir(configFolder).filePath(u"autostart"_s));
    const QString path = folder.filePath(entryName);
    if (!enabled) {
        QFile entry(path);
        // A file that is already absent counts as success, so disabling twice is harmless.
        if (entry.exists() && !entry.remove())
            return entry.errorString();
        return std::nullopt;
    }
    // mkpath() also succeeds when the folder already exists.
    if (!folder.mkpath(u"."_s))
        return QCoreApplication::translate("LaunchAtLogin", "The autostart folder could not be created.");
    const QString executable = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    // Exec quoting of the desktop entry format: the path in double quotes, with \ " ` $ escaped.
    QString quoted = executable;
    // The backslash must come first: "a$b" becomes "a\$b", whereas escaping backslashes after "$"
    // would double the one just added.
    for (const QChar special : {u'\\', u'"', u'`', u'$'})
        quoted.replace(special, QString(u'\\') + special);
    QString text = u"[Desktop Entry]\nType=Application\nName=Corvane\nExec=\""_s + quoted
                   + u"\"\nX-GNOME-Autostart-enabled=true\n"_s;
    if (const AtomicFile::Result written = AtomicFile::write(path, text.toUtf8()); !written)
        return written.error;
    return std::nullopt;
}
