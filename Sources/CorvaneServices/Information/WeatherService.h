#pragma once

#include "CorvaneModels/Information/WeatherSnapshot.h"

#include <QtCore/QString>

#include <QCoro/QCoroTask>

#include <optional>

/// Weather forecasts. An answer is reused for 600 seconds for the same place.
class WeatherService
{
public:
    virtual ~WeatherService() = default;

    /// The forecast at a position in degrees, named `name`; none on any failure. Positions are
    /// the same place when equal to two decimal places.
    virtual QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double latitude, double longitude, QString name) = 0;
    /// The forecast of a city, looked up by name (case does not matter); none on any failure
    /// or after 10 seconds.
    virtual QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString city, QString country) = 0;

protected:
    WeatherService() = default;
};
