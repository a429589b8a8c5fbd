#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The recitations the Quran reader plays; the raw value is the audio service's edition identifier, stored under "quranReciter". The first case is the default.
enum class QuranReciter {
    reciterA,
    reciterB,
    reciterC,
    reciterD,
};

template <>
struct EnumTable<QuranReciter> {
    static constexpr EnumEntry<QuranReciter> entries[] = {
        {QuranReciter::reciterA, "ar.alafasy"},
        {QuranReciter::reciterB, "ar.husary"},
        {QuranReciter::reciterC, "ar.minshawi"},
        {QuranReciter::reciterD, "ar.mahermuaiqly"},
    };
};

[[nodiscard]] inline size_t qHash(QuranReciter value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
