#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The data centres of the smart-home cloud; the raw value is the region code stored under "tuyaRegion".
enum class TuyaRegion {
    singapore,
    westernAmerica,
    easternAmerica,
    centralEurope,
    westernEurope,
    india,
    china,
};

template <>
struct EnumTable<TuyaRegion> {
    static constexpr EnumEntry<TuyaRegion> entries[] = {
        {TuyaRegion::singapore, "sg"},
        {TuyaRegion::westernAmerica, "us"},
        {TuyaRegion::easternAmerica, "us-e"},
        {TuyaRegion::centralEurope, "eu"},
        {TuyaRegion::westernEurope, "eu-w"},
        {TuyaRegion::india, "in"},
        {TuyaRegion::china, "cn"},
    };
};

[[nodiscard]] inline size_t qHash(TuyaRegion value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
