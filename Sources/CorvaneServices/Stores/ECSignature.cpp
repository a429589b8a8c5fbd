#include "ECSignature.h"

#include "DERReader.h"
#include "FixedWidth.h"

std::optional<QByteArray> derToRawECSignature(QByteArrayView der, qsizetype componentSize)
{
    DERReader outer(der);
    const std::optional<QByteArray> sequence = outer.readTLV(DERReader::sequence);
    if (!sequence)
        return std::nullopt;
    DERReader inner(*sequence);
    const QByteArray r = inner.readTLV(DERReader::integer).value_or(QByteArray());
    if (r.isEmpty())
        return std::nullopt;
    const QByteArray s = inner.readTLV(DERReader::integer).value_or(QByteArray());
    if (s.isEmpty())
        return std::nullopt;
    // DER puts a 0x00 before a positive integer whose top bit is set and drops leading zero
    // bytes: both are undone by fitting each integer to the component's width.
    const std::optional<QByteArray> rawR = FixedWidth::unsignedBigEndian(r, componentSize);
    const std::optional<QByteArray> rawS = FixedWidth::unsignedBigEndian(s, componentSize);
    if (!rawR || !rawS)
        return std::nullopt;
    return *rawR + *rawS;
}
