#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The translation editions shown under the Arabic text; the raw value is the text service's edition identifier, stored under "quranTranslation". The first case is the default.
enum class QuranTranslation {
    english,
    sahih,
    malay,
    indonesian,
};

template <>
struct EnumTable<QuranTranslation> {
    static constexpr EnumEntry<QuranTranslation> entries[] = {
        {QuranTranslation::english, "en.asad"},
        {QuranTranslation::sahih, "en.sahih"},
        {QuranTranslation::malay, "ms.basmeih"},
        {QuranTranslation::indonesian, "id.indonesian"},
    };
};

[[nodiscard]] inline size_t qHash(QuranTranslation value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
