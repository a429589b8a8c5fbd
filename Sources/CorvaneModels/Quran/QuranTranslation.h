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

struct QuranTranslationRow {
    QuranTranslation value;
    const char *raw;
    const char *title; ///< language, em dash, translator or publisher
};

template <>
struct EnumTable<QuranTranslation> {
    static constexpr QuranTranslationRow entries[] = {
        {QuranTranslation::english, "en.asad", "English \u2014 Muhammad Asad"},
        {QuranTranslation::sahih, "en.sahih", "English \u2014 Saheeh International"},
        {QuranTranslation::malay, "ms.basmeih", "Bahasa Melayu \u2014 Basmeih"},
        {QuranTranslation::indonesian, "id.indonesian", "Bahasa Indonesia \u2014 Kemenag"},
    };
};

[[nodiscard]] inline QString title(QuranTranslation value)
{
    return QString::fromUtf8(enumRow(value).title);
}

[[nodiscard]] inline size_t qHash(QuranTranslation value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
