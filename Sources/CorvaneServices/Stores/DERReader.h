#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <optional>

/// A cursor over DER bytes that knows no ASN.1 schema: the caller names the one-byte tag it
/// expects at each step and descends into a constructed item with a new reader over its
/// contents. Copying a reader copies its position.
class DERReader
{
public:
    /// Tag bytes the key and signature readers name.
    enum Tag : quint8 {
        integer = 0x02,
        bitString = 0x03,
        octetString = 0x04,
        sequence = 0x30,
        contextSpecific0 = 0xA0, ///< constructed [0]
        contextSpecific1 = 0xA1, ///< constructed [1]
    };

    DERReader() = default;
    /// A reader over a copy of `bytes`.
    explicit DERReader(QByteArrayView bytes);

    /// The contents of the next item when its tag byte is `expectedTag`; an empty contents is
    /// a success. None on another tag or no bytes (nothing is consumed then), or on a bad or
    /// overlong length (the tag and the length bytes read are consumed then).
    std::optional<QByteArray> readTLV(quint8 expectedTag);

    /// The bytes not read yet.
    [[nodiscard]] QByteArray bytes() const { return m_bytes.mid(m_position); }
    [[nodiscard]] bool atEnd() const { return m_position >= m_bytes.size(); }

private:
    std::optional<qint64> readLength();

    QByteArray m_bytes;
    qsizetype m_position = 0;
};
