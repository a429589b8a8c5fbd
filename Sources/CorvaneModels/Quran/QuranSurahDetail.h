/*
 * Holds one surah's heading data together with its ayahs, and lists the JSON name of each field
 * for the codec.
 */
#pragma once

#include "QuranAyah.h"

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <tuple>

/// One surah with its text, in the order received.
struct QuranSurahDetail {
    qint64 number = 0;
    QString englishName;
    QString englishNameTranslation;
    qint64 numberOfAyahs = 0;
    // Nothing here ties its size to `numberOfAyahs`, which is a separate field.
    QList<QuranAyah> ayahs;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("number", &QuranSurahDetail::number),
                          Json::field("englishName", &QuranSurahDetail::englishName),
                          Json::field("englishNameTranslation", &QuranSurahDetail::englishNameTranslation),
                          Json::field("numberOfAyahs", &QuranSurahDetail::numberOfAyahs),
                          Json::field("ayahs", &QuranSurahDetail::ayahs)};
    }

    // Compares the ayahs in order, so the same ayahs in another order are unequal.
    friend bool operator==(const QuranSurahDetail &, const QuranSurahDetail &) = default;
};
