#include "AgentHookRequestReader.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QStringView trimmedOfSpacesAndTabs(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

/// Whether header name `name`, decoded and lowercased, is `wanted` (lower-case ASCII), without
/// decoding the names of all the other lines. Only a few characters outside ASCII lowercase to
/// an ASCII letter (U+0130 to "i", U+212A to "k"), each at most three bytes long.
bool isHeaderName(QByteArrayView name, QLatin1StringView wanted)
{
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return name.size() == wanted.size() && name.compare(QByteArrayView(wanted.data(), wanted.size()), Qt::CaseInsensitive) == 0;
    if (name.size() > 3 * wanted.size())
        return false;
    return QString::fromUtf8(name).toLower() == wanted;
}

} // namespace

AgentHookRequestReader::Stage AgentHookRequestReader::take(QByteArrayView bytes)
{
    if (m_stage == Stage::head)
        takeHead(bytes);
    if (m_stage == Stage::body)
        takeBody(bytes);
    return m_stage;
}

void AgentHookRequestReader::takeHead(QByteArrayView &bytes)
{
    while (m_stage == Stage::head && !bytes.isEmpty()) {
        // Lines end at CR LF only; a lone CR or LF belongs to the line.
        const qsizetype lineFeed = bytes.indexOf('\n');
        if (lineFeed < 0) {
            m_line += bytes;
            bytes = {};
            return;
        }
        const QByteArrayView piece = bytes.first(lineFeed + 1);
        bytes = bytes.sliced(lineFeed + 1);
        if (m_line.isEmpty() && piece.endsWith("\r\n")) {
            endLine(piece.chopped(2));
            continue;
        }
        m_line += piece;
        if (m_line.endsWith("\r\n")) {
            const QByteArray line = std::exchange(m_line, {});
            endLine(QByteArrayView(line).chopped(2));
        }
    }
}

void AgentHookRequestReader::endLine(QByteArrayView line)
{
    if (m_firstLine) {
        // The request line: method and path, further words (the version) ignored.
        m_firstLine = false;
        const QStringList words = QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 2) {
            m_hasRequestLine = true;
            m_request.method = words[0];
            m_request.path = words[1];
        }
        return;
    }
    if (line.isEmpty()) {
        endHead();
        return;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return;
    for (const QLatin1StringView name : {"authorization"_L1, "content-length"_L1}) {
        if (isHeaderName(line.first(colon), name)) {
            const QString value = QString::fromUtf8(line.sliced(colon + 1));
            m_request.headers.insert(name, trimmedOfSpacesAndTabs(value).toString());
        }
    }
}

void AgentHookRequestReader::endHead()
{
    if (!m_hasRequestLine) {
        m_request = {};
        m_stage = Stage::noRequestLine;
        return;
    }
    bool isNumber = false;
    const qint64 announced = m_request.headers.value(u"content-length"_s).toLongLong(&isNumber, 10);
    m_length = isNumber ? announced : 0;
    m_stage = m_length < 0 ? Stage::negativeLength : Stage::body;
}

void AgentHookRequestReader::takeBody(QByteArrayView &bytes)
{
    const qint64 wanted = m_length - m_request.body.size();
    m_request.body += bytes.first(qsizetype(std::min<qint64>(wanted, bytes.size())));
    bytes = {};
    if (m_request.body.size() == m_length)
        m_stage = Stage::complete;
}
