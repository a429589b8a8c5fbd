#include "StableDisplayID.h"

namespace {

// 32-bit FNV-1a: fixed constants, so the number never changes between runs or Qt versions
// (unlike qHash, which is seeded per process).
constexpr quint32 fnvOffsetBasis = 2166136261u;
constexpr quint32 fnvPrime = 16777619u;

quint32 mix(quint32 hash, quint8 byte)
{
    return (hash ^ byte) * fnvPrime;
}

// Each text is preceded by its length, so ("ab", "c") and ("a", "bc") differ.
quint32 mixText(quint32 hash, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const auto length = static_cast<quint32>(bytes.size());
    for (int shift = 0; shift < 32; shift += 8)
        hash = mix(hash, static_cast<quint8>(length >> shift));
    for (const char byte : bytes)
        hash = mix(hash, static_cast<quint8>(byte));
    return hash;
}

} // namespace

std::optional<quint32> stableDisplayID(const QString &name, const QString &manufacturer,
                                       const QString &model, const QString &serialNumber)
{
    if (name.isEmpty() && manufacturer.isEmpty() && model.isEmpty() && serialNumber.isEmpty())
        return std::nullopt;

    quint32 hash = fnvOffsetBasis;
    for (const QString *text : {&name, &manufacturer, &model, &serialNumber})
        hash = mixText(hash, *text);
    // 0 reads as "no display" to callers; fold it onto 1.
    return hash == 0 ? 1u : hash;
}
