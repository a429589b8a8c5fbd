/*
 * Turns pasted PEM text into bytes in three passes: it gathers the body lines, narrows them to
 * ASCII and decodes them strictly. Text with no body lines gives an empty array, not none.
 */
#include "PEMText.h"

#include <QtCore/QString>

namespace PEMText {

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isBlank(QStringView line)
{
    for (const QChar c : line) {
        if (!isHorizontalSpace(c))
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> derBytes(QStringView pem)
{
    QString joined;
    qsizetype start = 0;
    // Runs one step past the end, so a last line without a line break is taken too. "AB\r\nCD"
    // gives "AB", an empty line and "CD".
    for (qsizetype at = 0; at <= pem.size(); ++at) {
        if (at < pem.size() && !isLineBreak(pem[at]))
            continue;
        const QStringView line = pem.sliced(start, at - start);
        start = at + 1;
        if (line.startsWith(u"-----") || isBlank(line))
            continue;
        joined += line;
    }
    QByteArray base64;
    base64.reserve(joined.size());
    for (const QChar c : std::as_const(joined)) {
        // Must come before the narrowing to char: U+0141 would otherwise be cut to 0x41 and pass
        // as "A".
        if (c.unicode() >= 0x80)
            return std::nullopt;
        base64 += char(c.unicode());
    }
    // Qt also reads unpadded Base64; a key file's body is always padded.
    if (base64.size() % 4 != 0)
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return std::move(decoded.decoded);
}

} // namespace PEMText
