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

struct QuranReciterRow {
    QuranReciter value;
    const char *raw;
    const char *title; ///< the reciter's name as the user reads it
};

template <>
struct EnumTable<QuranReciter> {
    static constexpr QuranReciterRow entries[] = {
        {QuranReciter::reciterA, "ar.alafasy", "Mishary Alafasy"},
        {QuranReciter::reciterB, "ar.husary", "Mahmoud Al-Husary"},
        {QuranReciter::reciterC, "ar.minshawi", "Mohamed al-Minshawi"},
        {QuranReciter::reciterD, "ar.mahermuaiqly", "Maher Al Muaiqly"},
    };
};

[[nodiscard]] inline QString title(QuranReciter value)
{
    return QString::fromUtf8(enumRow(value).title);
}

[[nodiscard]] inline size_t qHash(QuranReciter value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
