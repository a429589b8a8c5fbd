// Keys, the request address and the readers of a forecast answer: pure functions, with the
// clock and the calendar passed in.

#include "WeatherService.h"

#include "CorvanePlatform/Text/CFormat.h"
#include "CorvaneServices/Location/WebReverseGeocoder.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QUrlQuery>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using Entry = ForecastResponse::TimeSeries;

QString symbolOf(const std::optional<ForecastResponse::Period> &first, const std::optional<ForecastResponse::Period> &second)
{
    if (first)
        return first->summary.symbolCode;
    if (second)
        return second->summary.symbolCode;
    return u"cloudy"_s;
}

/// The condition of the period starting at the entry: the hour's summary first.
qint64 hourCode(const Entry &entry)
{
    return WeatherService::code(symbolOf(entry.data.next1Hours, entry.data.next6Hours));
}

/// The condition a day shows: the six hours' summary first.
qint64 dayCode(const Entry &entry)
{
    return WeatherService::code(symbolOf(entry.data.next6Hours, entry.data.next1Hours));
}

double temperature(const Entry &entry)
{
    return entry.data.instant.details.airTemperature;
}

/// Local midnight that begins the day of `instant` in `zone` (its first moment where a
/// change of clocks skips midnight), in UTC.
QDateTime startOfDay(const QDateTime &instant, const QTimeZone &zone)
{
    return instant.toTimeZone(zone).date().startOfDay(zone).toUTC();
}

} // namespace

QString WeatherService::coordinateKey(double latitude, double longitude)
{
    // "%.2f|%.2f" as printf writes it: a full stop, and ties rounded to even.
    return CFormat::fixed(latitude, 2) + u'|' + CFormat::fixed(longitude, 2);
}

QString WeatherService::cityKey(QStringView city, QStringView country)
{
    return city.toString().toLower() + u'|' + country.toString().toLower();
}

QUrl WeatherService::forecastURL(const QUrl &base, double latitude, double longitude)
{
    if (!WebReverseGeocoder::isAcceptableBaseAddress(base) || !std::isfinite(latitude) || !std::isfinite(longitude))
        return {};
    QUrl url = WebClient::endpoint(base, u"/weatherapi/locationforecast/2.0/compact");
    if (!url.isValid())
        return {};
    QUrlQuery query;
    query.addQueryItem(u"lat"_s, CFormat::fixed(latitude, 4));
    query.addQueryItem(u"lon"_s, CFormat::fixed(longitude, 4));
    url.setQuery(query);
    return url;
}

std::optional<WeatherService::Current> WeatherService::parseForecast(QByteArrayView bytes)
{
    const std::optional<ForecastResponse> forecast = ForecastResponse::read(bytes);
    return forecast ? readCurrent(*forecast) : std::nullopt;
}

std::optional<WeatherService::Current> WeatherService::readCurrent(const ForecastResponse &forecast)
{
    const QList<Entry> &series = forecast.properties.timeseries;
    if (series.isEmpty())
        return std::nullopt;
    // The first entry is now, whatever its time.
    const Entry &first = series.constFirst();
    Current current{temperature(first), hourCode(first), temperature(first), temperature(first)};
    const qsizetype span = std::min<qsizetype>(series.size(), 24);
    for (qsizetype index = 0; index < span; ++index) {
        current.high = std::max(current.high, temperature(series.at(index)));
        current.low = std::min(current.low, temperature(series.at(index)));
    }
    return current;
}

WeatherService::CurrentDetails WeatherService::parseCurrentDetails(QByteArrayView bytes)
{
    const std::optional<ForecastResponse> forecast = ForecastResponse::read(bytes);
    return forecast ? readCurrentDetails(*forecast) : CurrentDetails{};
}

WeatherService::CurrentDetails WeatherService::readCurrentDetails(const ForecastResponse &forecast)
{
    const QList<Entry> &series = forecast.properties.timeseries;
    if (series.isEmpty())
        return {};
    const ForecastResponse::Details &details = series.constFirst().data.instant.details;
    return {details.relativeHumidity, details.windSpeed};
}

QList<HourPoint> WeatherService::parseHourly(QByteArrayView bytes, const QDateTime &now, double stepHours,
                                             int maxPoints)
{
    const std::optional<ForecastResponse> forecast = ForecastResponse::read(bytes);
    return forecast ? readHourly(*forecast, now, stepHours, maxPoints) : QList<HourPoint>();
}

QList<HourPoint> WeatherService::readHourly(const ForecastResponse &forecast, const QDateTime &now,
                                            double stepHours, int maxPoints)
{
    QList<HourPoint> points;
    QDateTime earliest = now.addSecs(-3600);
    const QDateTime latest = now.addSecs(86'400);
    // After a point, the next may come a minute early: entries drift by seconds.
    const qint64 stepMilliseconds = std::llround(stepHours * 3'600'000.0) - 60'000;
    // The series order is kept: entries are not sorted.
    for (const Entry &entry : forecast.properties.timeseries) {
        if (points.size() >= maxPoints)
            break;
        if (!entry.at || *entry.at > latest || *entry.at < earliest)
            continue;
        points.append(HourPoint{*entry.at, temperature(entry), hourCode(entry)});
        earliest = entry.at->addMSecs(stepMilliseconds);
    }
    return points;
}

QList<DayPoint> WeatherService::parseDaily(QByteArrayView bytes, const QTimeZone &zone, const QDateTime &now, int days)
{
    const std::optional<ForecastResponse> forecast = ForecastResponse::read(bytes);
    return forecast ? readDaily(*forecast, zone, now, days) : QList<DayPoint>();
}

QList<DayPoint> WeatherService::readDaily(const ForecastResponse &forecast, const QTimeZone &zone,
                                          const QDateTime &now, int days)
{
    const QDateTime today = startOfDay(now, zone);
    // Day start (milliseconds since 1970) to its entries, each day in series order.
    std::map<qint64, QList<const Entry *>> byDay;
    for (const Entry &entry : forecast.properties.timeseries) {
        if (!entry.at || *entry.at < today)
            continue;
        byDay[startOfDay(*entry.at, zone).toMSecsSinceEpoch()].append(&entry);
    }

    QList<DayPoint> list;
    for (const auto &[dayStart, entries] : byDay) {
        if (list.size() >= days)
            break;
        const QDateTime date = QDateTime::fromMSecsSinceEpoch(dayStart, Qt::UTC);
        // Twelve elapsed hours after midnight, as a calendar adds hours.
        const QDateTime target = date.addSecs(12 * 3600);
        DayPoint day{date, temperature(*entries.constFirst()), temperature(*entries.constFirst()), 0};
        const Entry *nearest = nullptr;
        qint64 nearestDistance = 0;
        for (const Entry *entry : entries) {
            day.highC = std::max(day.highC, temperature(*entry));
            day.lowC = std::min(day.lowC, temperature(*entry));
            const qint64 distance = std::abs(entry->at->msecsTo(target));
            if (!nearest || distance < nearestDistance) { // a tie keeps the earlier entry
                nearest = entry;
                nearestDistance = distance;
            }
        }
        day.code = dayCode(*nearest);
        list.append(day);
    }
    return list;
}

std::optional<WeatherSnapshot> WeatherService::readSnapshot(const ForecastResponse &forecast, const QString &name,
                                                            const QTimeZone &zone, const QDateTime &now)
{
    const std::optional<Current> current = readCurrent(forecast);
    if (!current)
        return std::nullopt;
    const CurrentDetails details = readCurrentDetails(forecast);
    WeatherSnapshot snapshot{current->temp, current->high, current->low, current->code, name};
    snapshot.hourly = readHourly(forecast, now);
    snapshot.humidity = details.humidity;
    snapshot.windSpeed = details.windSpeed;
    snapshot.daily = readDaily(forecast, zone, now);
    return snapshot;
}
