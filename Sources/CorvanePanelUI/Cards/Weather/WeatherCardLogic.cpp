#include "WeatherCardLogic.h"

#include "CorvaneFeatures/Weather/WeatherState.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvanePanelUI/Cards/CardRefreshHelp.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<WeatherSnapshot> snapshot(const QVariant &weather)
{
    if (weather.metaType() == QMetaType::fromType<WeatherSnapshot>())
        return weather.value<WeatherSnapshot>();
    if (weather.metaType() == QMetaType::fromType<std::optional<WeatherSnapshot>>())
        return weather.value<std::optional<WeatherSnapshot>>();
    return std::nullopt;
}

} // namespace

bool WeatherCardLogic::hasForecast(const QVariant &weather)
{
    return snapshot(weather).has_value();
}

bool WeatherCardLogic::hasPlace(const QString &weatherCity, const QString &city, bool useCurrentLocation)
{
    return !weatherCity.isEmpty() || !city.isEmpty() || useCurrentLocation;
}

QString WeatherCardLogic::layout(double width, double height)
{
    if (width < 200)
        return height < 150 ? u"small"_s : u"tall"_s;
    return height < 150 ? u"wide"_s : u"large"_s;
}

QString WeatherCardLogic::temperature(double celsius, bool fahrenheit)
{
    return degrees(WeatherService::displayTemp(celsius, fahrenheit));
}

QString WeatherCardLogic::degrees(int shown)
{
    return tr("%1°").arg(shown);
}

QString WeatherCardLogic::currentTemperature(const QVariant &weather, bool fahrenheit)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    return found ? temperature(found->tempC, fahrenheit) : QString();
}

int WeatherCardLogic::currentDegrees(const QVariant &weather, bool fahrenheit)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    return found ? static_cast<int>(WeatherService::displayTemp(found->tempC, fahrenheit)) : 0;
}

QString WeatherCardLogic::symbol(const QVariant &weather)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    return found ? WeatherService::symbol(found->code) : QString();
}

QString WeatherCardLogic::condition(const QVariant &weather)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    return found ? WeatherService::condition(found->code) : QString();
}

QString WeatherCardLogic::city(const QVariant &weather)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    return found ? found->city : QString();
}

QString WeatherCardLogic::rangeText(const QVariant &weather, bool fahrenheit)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    if (!found)
        return {};
    return tr("H %1°  L %2°")
        .arg(WeatherService::displayTemp(found->highC, fahrenheit))
        .arg(WeatherService::displayTemp(found->lowC, fahrenheit));
}

QString WeatherCardLogic::humidityText(const QVariant &weather)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    if (!found || !found->humidity)
        return {};
    return QString::number(qint64(std::round(*found->humidity))) + u'%';
}

QString WeatherCardLogic::refreshHelp(WeatherState *state, const QDateTime &now)
{
    return CardRefreshHelp::text(state ? state->weatherUpdatedAt() : std::nullopt, false, now);
}

QString WeatherCardLogic::windText(const QVariant &weather, bool fahrenheit)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    if (!found || !found->windSpeed)
        return {};
    return windSpeedText(*found->windSpeed, fahrenheit);
}

QString WeatherCardLogic::windSpeedText(double metresPerSecond, bool fahrenheit)
{
    if (fahrenheit)
        return QString::number(qint64(std::round(metresPerSecond * 2.237))) + u" mph"_s;
    return QString::number(qint64(std::round(metresPerSecond * 3.6))) + u" km/h"_s;
}

QList<WeatherHourCell> WeatherCardLogic::hours(const QVariant &weather, int count, bool fahrenheit)
{
    return hours(weather, count, fahrenheit, QLocale());
}

QList<WeatherHourCell> WeatherCardLogic::hours(const QVariant &weather, int count, bool fahrenheit,
                                               const QLocale &locale)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    if (!found)
        return {};
    // The hour alone, with the day period where the locale writes one.
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    const QString hourFormat = shortTime.contains(u"ap"_s, Qt::CaseInsensitive) ? u"h AP"_s : u"HH"_s;
    QList<WeatherHourCell> cells;
    const qsizetype shown = std::min<qsizetype>(std::max(count, 0), found->hourly.size());
    for (qsizetype i = 0; i < shown; ++i) {
        const HourPoint &point = found->hourly.at(i);
        cells.append({
            .label = i == 0 ? tr("Now") : locale.toString(point.time.toLocalTime(), hourFormat),
            .symbol = WeatherService::symbol(point.code),
            .condition = WeatherService::condition(point.code),
            .temperature = temperature(point.tempC, fahrenheit),
        });
    }
    return cells;
}

QList<WeatherDayRow> WeatherCardLogic::days(const QVariant &weather, int count, bool fahrenheit, double trackWidth)
{
    return days(weather, count, fahrenheit, trackWidth, QLocale());
}

QList<WeatherDayRow> WeatherCardLogic::days(const QVariant &weather, int count, bool fahrenheit, double trackWidth,
                                            const QLocale &locale)
{
    const std::optional<WeatherSnapshot> found = snapshot(weather);
    if (!found || !found->daily)
        return {};
    const QList<DayPoint> all = *found->daily;
    const QList<DayPoint> shown = all.mid(0, std::min<qsizetype>(std::max(count, 0), all.size()));
    double scaleLow = 0;
    double scaleHigh = 1;
    if (!shown.isEmpty()) {
        scaleLow = std::min_element(shown.cbegin(), shown.cend(), [](const DayPoint &a, const DayPoint &b) {
                       return a.lowC < b.lowC;
                   })->lowC;
        scaleHigh = std::max_element(shown.cbegin(), shown.cend(), [](const DayPoint &a, const DayPoint &b) {
                        return a.highC < b.highC;
                    })->highC;
    }
    const double span = std::max(scaleHigh - scaleLow, 0.1);
    QList<WeatherDayRow> rows;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const DayPoint &day = shown.at(i);
        rows.append({
            .label = i == 0 ? tr("Today") : locale.dayName(day.date.date().dayOfWeek(), QLocale::ShortFormat),
            .symbol = WeatherService::symbol(day.code),
            .condition = WeatherService::condition(day.code),
            .low = temperature(day.lowC, fahrenheit),
            .high = temperature(day.highC, fahrenheit),
            .barOffset = (day.lowC - scaleLow) / span * trackWidth,
            .barWidth = std::max((day.highC - day.lowC) / span * trackWidth, 4.0),
        });
    }
    return rows;
}
