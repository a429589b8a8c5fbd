#pragma once

#include "WeatherService.h"

/// Stands in for the weather client where no forecast may be fetched: it knows none.
class NullWeatherService final : public WeatherService
{
public:
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double, double, QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString, QString) override { co_return std::nullopt; }
};
