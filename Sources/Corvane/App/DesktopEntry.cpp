#include "DesktopEntry.h"

#include "CorvanePlatform/Files/AtomicFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

using namespace Qt::StringLiterals;

namespace DesktopEntry {

namespace {

/// The Exec key's quoting: a path with spaces or reserved characters is quoted, with ",
/// `, $ and \ escaped inside the quotes.
QString quotedExec(const QString &rawPath)
{
    // A literal % is written %% (field codes begin with one).
    QString path = rawPath;
    path.replace(u'%', u"%%"_s);
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return reserved.contains(c); }))
        return path;
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // The desktop entry's own escaping doubles every backslash of a string value.
    quoted.replace(u"\\"_s, u"\\\\"_s);
    return u'"' + quoted + u'"';
}

} // namespace

QString text(const QString &executablePath)
{
    return u"[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Corvane\n"
           "Comment=A notch panel and Dashboard for your desktop\n"
           "Exec=%1 %u\n"
           "Icon=com.corvane.native\n"
           "Terminal=false\n"
           "NoDisplay=false\n"
           "Categories=Utility;\n"
           "MimeType=x-scheme-handler/corvane;\n"
           "StartupNotify=true\n"_s.arg(quotedExec(executablePath));
}

QString applicationsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"applications"_s);
}

Result ensure(const QString &folder, const QString &executablePath, QString *error)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(fileName));
    const QByteArray wanted = text(executablePath).toUtf8();
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == wanted)
        return Result::unchanged;
    current.close();
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return Result::failed;
    };
    if (!QDir().mkpath(folder))
        return failed(QCoreApplication::translate("DesktopEntry", "The folder %1 could not be created.").arg(folder));
    if (const AtomicFile::Result written = AtomicFile::write(path, wanted); !written)
        return failed(written.error);
    return Result::written;
}

} // namespace DesktopEntry
