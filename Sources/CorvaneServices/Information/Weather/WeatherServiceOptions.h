#pragma once

#include <QtCore/QTimeZone>
#include <QtCore/QUrl>

/// What the weather client is configured with.
struct WeatherServiceOptions {
    /// The Locationforecast API's host; asked only over https, or over http on this computer's
    /// loopback address.
    QUrl forecastBaseAddress = QUrl(QStringLiteral("https://api.met.no"));
    /// How long a city's geocoding may take.
    double geocodeTimeoutSeconds = 10;
    /// The calendar whose days the day list follows.
    QTimeZone zone = QTimeZone::systemTimeZone();
};
