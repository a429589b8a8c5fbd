#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cctype>
#include <optional>

/// Strings in GVariant's text form, as the gsettings tool reads and prints them: the tests
/// read the desktop's settings through that tool, as another program would.
namespace GVariantText {

using namespace Qt::StringLiterals;

/// `text` as a quoted string literal that reads back as exactly `text`.
inline QString quoted(const QString &text)
{
    QString out = u"'"_s;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            out += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    out += u'\'';
    return out;
}

namespace detail {

inline std::optional<char32_t> hexValue(QStringView digits)
{
    for (const QChar c : digits) {
        if (c.unicode() > 0x7f || !std::isxdigit(c.unicode()))
            return std::nullopt;
    }
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return char32_t(value);
}

} // namespace detail

/// The string a printed literal stands for ('…' or "…" with backslash escapes, surrounding
/// white space allowed); none for anything else.
inline std::optional<QString> parseString(const QByteArray &printed)
{
    QString text = QString::fromUtf8(printed).trimmed();
    if (text.startsWith(u"@s "_s))
        text = text.mid(3).trimmed();
    if (text.size() < 2)
        return std::nullopt;
    const QChar quote = text.front();
    if ((quote != u'\'' && quote != u'"') || text.back() != quote)
        return std::nullopt;

    QString out;
    const qsizetype end = text.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == quote)
            return std::nullopt; // a second literal or trailing text
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= end)
            return std::nullopt;
        const QChar escaped = text.at(i);
        switch (escaped.unicode()) {
        case u'a': out += u'\a'; break;
        case u'b': out += u'\b'; break;
        case u'f': out += u'\f'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'v': out += u'\v'; break;
        case u'u':
        case u'U': {
            const qsizetype digits = escaped == u'u' ? 4 : 8;
            if (i + digits >= end)
                return std::nullopt;
            const std::optional<char32_t> code = detail::hexValue(QStringView(text).mid(i + 1, digits));
            if (!code)
                return std::nullopt;
            out += QString::fromUcs4(&*code, 1);
            i += digits;
            break;
        }
        default:
            out += escaped;
        }
    }
    return out;
}

} // namespace GVariantText
