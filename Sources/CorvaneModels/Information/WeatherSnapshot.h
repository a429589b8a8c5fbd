#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QList>
#include "DayPoint.h"
#include "HourPoint.h"

#include <optional>
#include <tuple>

/// The weather of one place at one fetch; stored as the weather cache ("weatherCache").
struct WeatherSnapshot {
    double tempC = 0; ///< temperature now, degrees Celsius
    double highC = 0; ///< highest of the first 24 forecast entries, degrees Celsius
    double lowC = 0; ///< lowest of the same entries, degrees Celsius
    qint64 code = 0; ///< condition code now
    QString city; ///< the place's name as shown
    QList<HourPoint> hourly; ///< coming hours, oldest first
    std::optional<double> humidity; ///< relative humidity now, percent
    std::optional<double> windSpeed; ///< metres per second
    std::optional<QList<DayPoint>> daily; ///< coming days, earliest first

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("tempC", &WeatherSnapshot::tempC),
                          Json::field("highC", &WeatherSnapshot::highC),
                          Json::field("lowC", &WeatherSnapshot::lowC),
                          Json::field("code", &WeatherSnapshot::code),
                          Json::field("city", &WeatherSnapshot::city),
                          Json::field("hourly", &WeatherSnapshot::hourly),
                          Json::field("humidity", &WeatherSnapshot::humidity),
                          Json::field("windSpeed", &WeatherSnapshot::windSpeed),
                          Json::field("daily", &WeatherSnapshot::daily)};
    }

    friend bool operator==(const WeatherSnapshot &, const WeatherSnapshot &) = default;
};
