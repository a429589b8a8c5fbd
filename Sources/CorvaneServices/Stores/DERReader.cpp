/*
 * Reads tag-length-value items from its own copy of the bytes by moving one position forward;
 * readTLV checks the tag and cuts out the contents, and relies on readLength for their size.
 */
#include "DERReader.h"

#include <limits>

DERReader::DERReader(QByteArrayView bytes)
    : m_bytes(bytes.toByteArray())
{
}

std::optional<QByteArray> DERReader::readTLV(quint8 expectedTag)
{
    if (atEnd() || quint8(m_bytes[m_position]) != expectedTag)
        return std::nullopt;
    ++m_position;
    const std::optional<qint64> length = readLength();
    if (!length || *length > m_bytes.size() - m_position)
        return std::nullopt;
    QByteArray contents = m_bytes.mid(m_position, qsizetype(*length));
    m_position += qsizetype(*length);
    return contents;
}

std::optional<qint64> DERReader::readLength()
{
    if (atEnd())
        return std::nullopt;
    const quint8 first = quint8(m_bytes[m_position++]);
    if (first < 0x80)
        return first;
    // The low seven bits say how many length bytes follow: 0x82 0x01 0x00 gives count 2 and length
    // 256.
    const int count = first & 0x7f;
    if (count > m_bytes.size() - m_position)
        return std::nullopt;
    // Leading zero bytes and the long form of a short length are accepted; only the value
    // has to fit a signed 64-bit count.
    quint64 length = 0;
    for (int index = 0; index < count; ++index) {
        // Tested before the shift, so the value never leaves the qint64 range; the length bytes
        // left are skipped.
        if (length > (quint64(std::numeric_limits<qint64>::max()) >> 8)) {
            m_position += count - index;
            return std::nullopt;
        }
        length = (length << 8) | quint8(m_bytes[m_position++]);
    }
    return qint64(length);
}
