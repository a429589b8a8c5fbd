#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <optional>
#include <tuple>

/// One ayah of a surah text; `number` and `page` are left out of the stored form when absent.
struct QuranAyah {
    std::optional<qint64> number; ///< in the whole text, 1 to 6236
    qint64 numberInSurah = 0;
    QString text; ///< Arabic text exactly as received
    std::optional<qint64> page; ///< Mushaf page

    [[nodiscard]] qint64 id() const { return numberInSurah; }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("number", &QuranAyah::number),
                          Json::field("numberInSurah", &QuranAyah::numberInSurah),
                          Json::field("text", &QuranAyah::text), Json::field("page", &QuranAyah::page)};
    }

    friend bool operator==(const QuranAyah &, const QuranAyah &) = default;
};
