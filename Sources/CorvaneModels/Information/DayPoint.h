#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>

#include <optional>
#include <tuple>

/// One day of the weather's day list.
struct DayPoint {
    QDateTime date; ///< local midnight that begins the day
    double highC = 0; ///< degrees Celsius
    double lowC = 0; ///< degrees Celsius
    qint64 code = 0; ///< condition code of the entry nearest to midday

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("date", &DayPoint::date),
                          Json::field("highC", &DayPoint::highC),
                          Json::field("lowC", &DayPoint::lowC),
                          Json::field("code", &DayPoint::code)};
    }

    friend bool operator==(const DayPoint &, const DayPoint &) = default;
};
