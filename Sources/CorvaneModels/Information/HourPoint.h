#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>

#include <optional>
#include <tuple>

/// One point of the weather's hour strip.
struct HourPoint {
    QDateTime time; ///< start of the forecast entry
    double tempC = 0; ///< air temperature, degrees Celsius
    qint64 code = 0; ///< condition code of the period starting at time

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("time", &HourPoint::time),
                          Json::field("tempC", &HourPoint::tempC),
                          Json::field("code", &HourPoint::code)};
    }

    friend bool operator==(const HourPoint &, const HourPoint &) = default;
};
