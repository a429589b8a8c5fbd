// The forecast for the place in force: fetched for the current location or the typed (else the
// prayer) city, cached with its fetch time, and dropped when the place changed while it came.
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"

using namespace Qt::StringLiterals;

namespace {

/// Stored settings of the feature; the cache's fetch time is in seconds since 1970.

/// A date after now (the clock was set back) is not stale until now passes it.
bool isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now)
{
    return !date || double(date->msecsTo(now)) / 1000.0 >= interval;
}

} // namespace

WeatherFeature::WeatherFeature(FeatureContext context, WeatherService &service, std::function<WeatherPlace()> place,
                               QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(service)
    , m_place(std::move(place))
    , m_state(new WeatherState(this))
{
}

WeatherFeature::~WeatherFeature()
{
    m_liveness.end();
}

void WeatherFeature::load(const SettingsReader &read)
{
    m_state->setWeatherUsesFahrenheit(read.flag(SettingKeys::weatherUsesFahrenheit));
    m_state->setWeatherCity(read.value(SettingKeys::weatherCity));
    m_state->setWeatherCountry(read.value(SettingKeys::weatherCountry));
}

void WeatherFeature::restoreCache(const SettingsStore &store)
{
    const SettingsReader read(store);
    const std::optional<WeatherSnapshot> forecast = read.value(SettingKeys::weatherCache);
    if (!forecast)
        return;
    m_state->setWeather(forecast);
    // None for 0, a negative value or no value.
    const double seconds = store.doubleValue(SettingKeys::weatherCacheFetchedAt);
    m_state->setWeatherUpdatedAt(seconds > 0 ? std::optional(QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::UTC))
                                             : std::nullopt);
}

QString WeatherFeature::townOf(const WeatherPlace &place) const
{
    return m_state->weatherCity().isEmpty() ? place.city : m_state->weatherCity();
}

QString WeatherFeature::nationOf(const WeatherPlace &place) const
{
    return m_state->weatherCountry().isEmpty() ? place.country : m_state->weatherCountry();
}

std::optional<QString> WeatherFeature::weatherPlaceKey() const
{
    const WeatherPlace place = m_place();
    if (place.useCurrentLocation) {
        if (!place.latitude || !place.longitude)
            return std::nullopt;
        return u"gps|%1|%2|%3"_s.arg(QString::number(*place.latitude, 'g', 17),
                                     QString::number(*place.longitude, 'g', 17), place.locationName);
    }
    const QString town = townOf(place);
    const QString nation = nationOf(place);
    if (town.isEmpty() || nation.isEmpty())
        return std::nullopt;
    return u"city|%1|%2"_s.arg(town, nation);
}

bool WeatherFeature::weatherIsFresh() const
{
    const std::optional<QString> place = weatherPlaceKey();
    return m_state->weather() && place && *place == m_fetchedFor
        && !isStale(m_state->weatherUpdatedAt(), freshnessSeconds, m_context.now());
}

void WeatherFeature::refreshIfStale()
{
    // A forecast fetched for the place in force and not yet stale is left alone: the setters of
    // the place refresh it themselves, and the pass after a change catches up.
    if (!weatherIsFresh())
        refreshWeather();
}

void WeatherFeature::refreshWeather()
{
    m_context.traceOperation("refreshWeather"_L1);
    // Back on the GUI thread an answer for a place no longer in force is dropped; none keeps
    // the forecast shown and words the failure only when nothing is shown.
    const auto fetch = [](WeatherFeature *feature, LivenessToken alive,
                          QCoro::Task<std::optional<WeatherSnapshot>> request,
                          std::function<bool(const WeatherFeature &)> stillWanted, QString place) -> QCoro::Task<void> {
        const std::optional<WeatherSnapshot> forecast = co_await std::move(request);
        if (!alive || !stillWanted(*feature))
            co_return;
        if (forecast) {
            feature->m_fetchedFor = place;
            feature->applyWeather(*forecast);
        } else if (!feature->m_state->weather()) {
            feature->m_state->setWeatherError(u"Weather unavailable"_s);
        }
    };
    const QString key = weatherPlaceKey().value_or(QString());
    const WeatherPlace place = m_place();

    if (place.useCurrentLocation) {
        const std::optional<double> latitude = place.latitude;
        const std::optional<double> longitude = place.longitude;
        if (!latitude || !longitude) {
            // The location request refreshes the weather again once it has a position.
            Q_EMIT currentLocationNeeded();
            return;
        }
        const QString name = place.locationName.isEmpty() ? u"Current location"_s : place.locationName;
        m_state->setWeatherError(std::nullopt);
        Async::detach(fetch(this, m_liveness.token(), m_service.snapshot(*latitude, *longitude, name),
                            [latitude, longitude](const WeatherFeature &feature) {
                                const WeatherPlace now = feature.m_place();
                                return now.useCurrentLocation && now.latitude == latitude && now.longitude == longitude;
                            },
                            key));
        return;
    }
    const QString town = townOf(place);
    const QString nation = nationOf(place);
    if (town.isEmpty() || nation.isEmpty())
        return;
    m_state->setWeatherError(std::nullopt);
    Async::detach(fetch(this, m_liveness.token(), m_service.snapshot(town, nation),
                        [town](const WeatherFeature &feature) { return feature.townOf(feature.m_place()) == town; },
                        key));
}

void WeatherFeature::applyWeather(const WeatherSnapshot &forecast)
{
    m_context.traceOperation("applyWeather"_L1);
    m_state->setWeatherError(std::nullopt);
    // Confirmed now, also when nothing changed.
    m_state->setWeatherUpdatedAt(m_context.now());
    if (m_state->weather() == forecast)
        return;
    m_state->setWeather(forecast);
    persistWeather(forecast);
}

void WeatherFeature::persistWeather(const WeatherSnapshot &forecast)
{
    m_context.traceOperation("persistWeather"_L1);
    const QByteArray encoded = Json::encodeBytes(forecast);
    // An encoding that failed leaves the last good cache in place.
    if (encoded.isEmpty())
        return;
    m_context.settings.set(SettingKeys::weatherCache, encoded);
    m_context.settings.set(SettingKeys::weatherCacheFetchedAt, double(m_context.now().toMSecsSinceEpoch()) / 1000.0);
}

void WeatherFeature::saveWeatherLocation(const QString &city, const QString &country)
{
    m_context.traceOperation("saveWeatherLocation"_L1);
    m_state->setWeatherCity(city.trimmed());
    m_state->setWeatherCountry(country.trimmed());
    m_context.settings.set(SettingKeys::weatherCity, m_state->weatherCity());
    m_context.settings.set(SettingKeys::weatherCountry, m_state->weatherCountry());
    refreshWeather();
}

void WeatherFeature::changeWeatherUnits(bool fahrenheit)
{
    m_context.traceOperation("changeWeatherUnits"_L1);
    if (fahrenheit == m_state->weatherUsesFahrenheit())
        return;
    // Temperatures are converted when shown: nothing is fetched again.
    m_state->setWeatherUsesFahrenheit(fahrenheit);
    m_context.settings.set(SettingKeys::weatherUsesFahrenheit, fahrenheit);
}

#include "moc_WeatherFeature.cpp"
