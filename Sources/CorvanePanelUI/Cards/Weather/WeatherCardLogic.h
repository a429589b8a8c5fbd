#pragma once

#include "WeatherDayRow.h"
#include "WeatherHourCell.h"

#include "CorvaneFeatures/Weather/WeatherState.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the weather card shows for the model's forecast (an optional WeatherSnapshot handed
/// over as it is; `undefined` without one), as the singleton `WeatherCardLogic`: the state and
/// layout choice, the texts of the current block, the hour cells, the day rows and their bars.
class WeatherCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static bool hasForecast(const QVariant &weather);
    /// A place is known: either name is not empty (untrimmed), or the current location is used.
    Q_INVOKABLE [[nodiscard]] static bool hasPlace(const QString &weatherCity, const QString &city,
                                                   bool useCurrentLocation);
    /// "small", "tall", "wide" or "large" for the space under the header: 200 wide and 150
    /// high are the first sizes of the wide and tall forms.
    Q_INVOKABLE [[nodiscard]] static QString layout(double width, double height);
    /// The refresh button's tooltip at `now`: "Updated 5 minutes ago", or "Refresh" before the
    /// first forecast arrived.
    Q_INVOKABLE [[nodiscard]] static QString refreshHelp(WeatherState *state, const QDateTime &now);
    /// 320 wide or more.
    Q_INVOKABLE [[nodiscard]] static bool isRoomy(double width) { return width >= 320; }

    /// "20°", or "68°" in Fahrenheit.
    Q_INVOKABLE [[nodiscard]] static QString temperature(double celsius, bool fahrenheit);
    Q_INVOKABLE [[nodiscard]] static QString currentTemperature(const QVariant &weather, bool fahrenheit);
    /// The whole degrees the current temperature shows (0 without a forecast), so the card can
    /// count to a changed reading; degrees() writes a number counted so far as "20°".
    Q_INVOKABLE [[nodiscard]] static int currentDegrees(const QVariant &weather, bool fahrenheit);
    Q_INVOKABLE [[nodiscard]] static QString degrees(int shown);
    Q_INVOKABLE [[nodiscard]] static QString symbol(const QVariant &weather);
    Q_INVOKABLE [[nodiscard]] static QString condition(const QVariant &weather);
    Q_INVOKABLE [[nodiscard]] static QString city(const QVariant &weather);
    /// "H 24°  L 17°".
    Q_INVOKABLE [[nodiscard]] static QString rangeText(const QVariant &weather, bool fahrenheit);
    /// "65%"; empty without a humidity.
    Q_INVOKABLE [[nodiscard]] static QString humidityText(const QVariant &weather);
    /// "18 km/h", or "11 mph" in Fahrenheit; empty without a wind speed.
    Q_INVOKABLE [[nodiscard]] static QString windText(const QVariant &weather, bool fahrenheit);
    [[nodiscard]] static QString windSpeedText(double metresPerSecond, bool fahrenheit);

    /// The first `count` hour cells.
    Q_INVOKABLE [[nodiscard]] static QList<WeatherHourCell> hours(const QVariant &weather, int count, bool fahrenheit);
    [[nodiscard]] static QList<WeatherHourCell> hours(const QVariant &weather, int count, bool fahrenheit,
                                                      const QLocale &locale);
    /// The first `count` day rows with the bar in a track `trackWidth` wide, scaled between the
    /// lowest low and the highest high of these days.
    Q_INVOKABLE [[nodiscard]] static QList<WeatherDayRow> days(const QVariant &weather, int count, bool fahrenheit,
                                                               double trackWidth);
    [[nodiscard]] static QList<WeatherDayRow> days(const QVariant &weather, int count, bool fahrenheit,
                                                   double trackWidth, const QLocale &locale);
};
