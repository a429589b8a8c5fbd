/*
 * Turns the text of a desktop entry file into a DesktopEntry, and derives program names and
 * identifiers from related strings. read() bounds the file's size and hands its bytes to parse(),
 * which walks the lines, tracks the current group and keeps the first value of each key it knows.
 * The functions keep no state between calls.
 */
#include "DesktopEntryReader.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out.append(value[i]);
            continue;
        }
        switch (value[++i].unicode()) {
        case u's': out.append(u' '); break;
        case u'n': out.append(u'\n'); break;
        case u't': out.append(u'\t'); break;
        case u'r': out.append(u'\r'); break;
        case u'\\': out.append(u'\\'); break;
        // An unknown escape keeps both characters, so "\;" stays "\;" and no text is lost.
        default: out.append(u'\\').append(value[i]); break;
        }
    }
    return out;
}

} // namespace

namespace DesktopEntryReader {

std::optional<DesktopEntry> parse(QByteArrayView bytes)
{
    DesktopEntry entry;
    bool inEntryGroup = false;
    bool sawEntryGroup = false;
    bool sawName = false, sawIcon = false, sawExec = false, sawWMClass = false, sawHidden = false;
    bool sawCategories = false, sawTerminal = false;
    QString categories;
    // The first value of a key counts; a file that repeats one is not to be trusted further.
    const auto take = [](bool &seen, QString &field, QStringView value) {
        // `seen` is set even when the value is empty: after "Icon=", a later "Icon=foo" is
        // ignored.
        if (!seen)
            field = unescaped(value);
        seen = true;
    };
    for (const QByteArrayView rawLine : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Keys of later groups (actions) never override the entry's own.
            if (sawEntryGroup)
                break;
            // Any other group leaves both flags false, so groups ahead of [Desktop Entry] are
            // skipped and the search goes on.
            inEntryGroup = sawEntryGroup = line == u"[Desktop Entry]";
            continue;
        }
        if (!inEntryGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // Rejects lines without "=" (-1) and lines with nothing before it (0).
        if (equals <= 0)
            continue;
        const QStringView key = QStringView(line).left(equals).trimmed();
        const QStringView value = QStringView(line).mid(equals + 1).trimmed();
        if (key == u"Name") {
            take(sawName, entry.name, value);
        } else if (key == u"Icon") {
            take(sawIcon, entry.icon, value);
        } else if (key == u"Exec") {
            take(sawExec, entry.exec, value);
        } else if (key == u"StartupWMClass") {
            take(sawWMClass, entry.startupWMClass, value);
        } else if (key == u"Hidden") {
            // Only the exact lower-case "true" hides the entry; "True" or "1" counts as false, and
            // still uses up the key's first value.
            if (!sawHidden)
                entry.hidden = value == u"true";
            sawHidden = true;
        } else if (key == u"Categories") {
            take(sawCategories, categories, value);
        } else if (key == u"Terminal") {
            if (!sawTerminal)
                entry.terminal = value == u"true";
            sawTerminal = true;
        }
    }
    if (!sawEntryGroup)
        return std::nullopt;
    // An absent key leaves the string empty, which splits into an empty list.
    entry.categories = categories.split(u';', Qt::SkipEmptyParts);
    return entry;
}

std::optional<DesktopEntry> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte more than the limit tells a file of exactly maxFileSize bytes, which is
    // accepted, from a larger one, without reading the rest of it.
    const QByteArray bytes = file.read(maxFileSize + 1);
    if (bytes.size() > maxFileSize)
        return std::nullopt;
    return parse(bytes);
}

QString commandName(const QString &exec)
{
    // Arguments are separated by spaces; a quoted one may hold spaces, and inside quotes a
    // backslash keeps the next character.
    QString command;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size())
                command.append(exec[++i]);
            else if (c == u'"')
                quoted = false;
            else
                command.append(c);
        } else if (c == u' ' || c == u'\t') {
            // Blanks before the first argument are skipped; the first blank after it ends the
            // scan. An opening quote also sets `started`, so an empty quoted argument gives an
            // empty name instead of letting the next argument take its place.
            if (started)
                break;
        } else {
            started = true;
            if (c == u'"')
                quoted = true;
            else
                command.append(c);
        }
    }
    return QFileInfo(command).fileName();
}

QString identifier(const QString &relativePath)
{
    QString id = relativePath;
    // The suffix ".desktop" is 8 characters long: "a/b/c.desktop" becomes "a/b/c", then "a-b-c".
    if (id.endsWith(u".desktop"_s))
        id.chop(8);
    return id.replace(u'/', u'-');
}

} // namespace DesktopEntryReader
