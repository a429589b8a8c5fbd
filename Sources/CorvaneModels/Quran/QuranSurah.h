#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <tuple>

/// One surah of the surah list, as the text service sends it and the offline cache keeps it.
struct QuranSurah {
    // Known to QML's tools as a type, so views can hand the model's list to C++ helpers.
    Q_GADGET
    QML_VALUE_TYPE(quranSurah)
    Q_PROPERTY(QString englishName MEMBER englishName CONSTANT FINAL)

public:
    qint64 number = 0; ///< 1 to 114
    QString name; ///< Arabic name
    QString englishName; ///< transliterated
    QString englishNameTranslation;
    qint64 numberOfAyahs = 0;
    QString revelationType;

    [[nodiscard]] qint64 id() const { return number; }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("number", &QuranSurah::number),
                          Json::field("name", &QuranSurah::name),
                          Json::field("englishName", &QuranSurah::englishName),
                          Json::field("englishNameTranslation", &QuranSurah::englishNameTranslation),
                          Json::field("numberOfAyahs", &QuranSurah::numberOfAyahs),
                          Json::field("revelationType", &QuranSurah::revelationType)};
    }

    friend bool operator==(const QuranSurah &, const QuranSurah &) = default;
};

[[nodiscard]] inline size_t qHash(const QuranSurah &surah, size_t seed = 0) noexcept
{
    return qHashMulti(seed, surah.number, surah.name, surah.englishName, surah.englishNameTranslation,
                      surah.numberOfAyahs, surah.revelationType);
}
