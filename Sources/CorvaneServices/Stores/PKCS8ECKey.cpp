/*
 * Unwraps nested DER layer by layer, with a new reader for the content of each, to reach the
 * private scalar and the public point. The reads follow the order of the fields in the structure,
 * so they must not be reordered. The result has the layout P256PrivateKey::fromX963() takes.
 */
#include "PKCS8ECKey.h"

#include "DERReader.h"
#include "FixedWidth.h"

namespace PKCS8ECKey {

std::optional<QByteArray> x963PrivateKey(QByteArrayView pkcs8, qsizetype componentSize)
{
    DERReader outer(pkcs8);
    const std::optional<QByteArray> privateKeyInfo = outer.readTLV(DERReader::sequence);
    if (!privateKeyInfo)
        return std::nullopt;

    DERReader info(*privateKeyInfo);
    static_cast<void>(info.readTLV(DERReader::integer));  // version
    static_cast<void>(info.readTLV(DERReader::sequence)); // algorithm identifier
    const std::optional<QByteArray> wrapped = info.readTLV(DERReader::octetString);
    if (!wrapped)
        return std::nullopt;

    DERReader wrapper(*wrapped);
    const std::optional<QByteArray> ecPrivateKey = wrapper.readTLV(DERReader::sequence);
    if (!ecPrivateKey)
        return std::nullopt;

    DERReader fields(*ecPrivateKey);
    static_cast<void>(fields.readTLV(DERReader::integer)); // version
    const std::optional<QByteArray> scalar = fields.readTLV(DERReader::octetString);
    if (!scalar)
        return std::nullopt;
    static_cast<void>(fields.readTLV(DERReader::contextSpecific0)); // optional curve parameters
    const std::optional<QByteArray> publicKeyField = fields.readTLV(DERReader::contextSpecific1);
    if (!publicKeyField)
        return std::nullopt;

    DERReader publicKeyReader(*publicKeyField);
    const std::optional<QByteArray> bitString = publicKeyReader.readTLV(DERReader::bitString);
    // A bit string's first byte counts the unused bits at its end; a point is whole bytes, so it
    // must be 0. The emptiness test has to precede front().
    if (!bitString || bitString->isEmpty() || bitString->front() != '\0')
        return std::nullopt;
    const QByteArray point = bitString->sliced(1);

    // With a `componentSize` of 32, an uncompressed 65-byte point and the fitted scalar make 97
    // bytes.
    const std::optional<QByteArray> d = FixedWidth::unsignedBigEndian(*scalar, componentSize);
    if (!d)
        return std::nullopt;
    return point + *d;
}

} // namespace PKCS8ECKey
