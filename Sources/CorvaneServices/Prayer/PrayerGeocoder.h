#pragma once

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "PrayerPlace.h"

#include <QCoro/QCoroTask>

#include <optional>

/// Turns what the user typed, or coordinates, into a place with coordinates, zone and country.
/// Answers none when it finds no place or the place lacks any of them.
class PrayerGeocoder
{
public:
    virtual ~PrayerGeocoder();

    /// The first place for a city and country as typed.
    virtual QCoro::Task<std::optional<PrayerPlace>> forward(QString city, QString country, CancellationToken token) = 0;
    /// The place at the coordinates (its own coordinates may differ from those asked).
    virtual QCoro::Task<std::optional<PrayerPlace>> reverse(double latitude, double longitude, CancellationToken token) = 0;
};
