#include "WeatherService.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/NetShared.h"
#include "CorvaneServices/Networking/WebClient.h"

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcWeather, "Weather")

namespace {

/// Why a request failed, for the log; the error's own text may quote the address with its query.
const char *failure(NetError::Kind kind)
{
    switch (kind) {
    case NetError::Kind::transport:
        return "no connection";
    case NetError::Kind::timedOut:
        return "timed out";
    case NetError::Kind::httpStatus:
        return "refused";
    case NetError::Kind::undecodable:
        return "unreadable";
    case NetError::Kind::tooLarge:
        return "answer too large";
    case NetError::Kind::cancelled:
        return "cancelled";
    }
    return "failed";
}

} // namespace

WeatherService::WeatherService(std::unique_ptr<ForwardGeocoder> geocoder, Now now, WeatherServiceOptions options,
                               QObject *parent)
    : QObject(parent), m_geocoder(std::move(geocoder)), m_now(std::move(now)), m_options(std::move(options))
{
}

WeatherService::WeatherService(QObject *parent)
    : QObject(parent), m_now([] { return QDateTime::currentDateTimeUtc(); })
{
}

WeatherService::~WeatherService()
{
    // Pending calls find the service gone once their requests are aborted.
    m_liveness.end();
    m_stop.cancel();
}

std::optional<WeatherSnapshot> WeatherService::freshEntry(const QString &key) const
{
    if (!m_cached || m_cached->key != key)
        return std::nullopt;
    // A negative age (the clock was set back) also counts as fresh.
    if (m_cached->date.msecsTo(m_now()) >= qint64(cacheLifetimeSeconds * 1000))
        return std::nullopt;
    return m_cached->value;
}

void WeatherService::remember(const QString &key, const std::optional<WeatherSnapshot> &fetched)
{
    // Failures leave the earlier entry, which may still serve its own key.
    if (fetched)
        m_cached = CacheEntry{key, m_now(), *fetched};
}

QCoro::Task<std::optional<WeatherSnapshot>> WeatherService::snapshot(double latitude, double longitude, QString name)
{
    const QString key = coordinateKey(latitude, longitude);
    if (std::optional<WeatherSnapshot> fresh = freshEntry(key))
        co_return fresh;
    const LivenessToken alive = m_liveness.token();
    std::optional<WeatherSnapshot> fetched = co_await fetch(latitude, longitude, std::move(name));
    if (!alive)
        co_return std::nullopt;
    remember(key, fetched);
    co_return fetched;
}

QCoro::Task<std::optional<WeatherSnapshot>> WeatherService::snapshot(QString city, QString country)
{
    const QString key = cityKey(city, country);
    if (std::optional<WeatherSnapshot> fresh = freshEntry(key))
        co_return fresh;
    if (!m_geocoder)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    // Called once, before the first wait, while the service is surely there.
    auto geocoding = [geocoder = m_geocoder.get(), address = city + u", "_s + country](CancellationToken token) {
        return geocoder->geocode(address, std::move(token));
    };
    const CancellationToken stop = m_stop;
    const std::optional<GeocodedPlace> place =
        co_await NetShared::withTimeout(m_options.geocodeTimeoutSeconds, geocoding, stop);
    if (!alive)
        co_return std::nullopt;
    if (!place) {
        qCInfo(lcWeather) << "no place found for the weather's city in time";
        co_return std::nullopt;
    }
    const QString name = place->locality.value_or(city);
    std::optional<WeatherSnapshot> fetched = co_await fetch(place->latitude, place->longitude, name);
    if (!alive)
        co_return std::nullopt;
    remember(key, fetched);
    co_return fetched;
}

QCoro::Task<std::optional<WeatherSnapshot>> WeatherService::fetch(double latitude, double longitude, QString name)
{
    const LivenessToken alive = m_liveness.token();
    WebRequest request;
    request.url = forecastURL(m_options.forecastBaseAddress, latitude, longitude);
    const QString where = WebClient::loggable(request.url);
    if (!request.url.isValid()) {
        qCWarning(lcWeather) << "no forecast address under" << WebClient::loggable(m_options.forecastBaseAddress);
        co_return std::nullopt;
    }
    // The API asks every client to name itself.
    request.headers = {{QByteArrayLiteral("User-Agent"), QByteArray(userAgent)}};
    request.limits.maxBodyBytes = maxReplyBytes;
    request.token = m_stop;

    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!alive)
        co_return std::nullopt;
    if (!response) {
        qCInfo(lcWeather) << "forecast request to" << where << "failed:" << failure(response.error().kind);
        co_return std::nullopt;
    }
    if (!NetShared::ok(*response)) {
        qCInfo(lcWeather) << "forecast request to" << where << "refused with status" << response->statusCode;
        co_return std::nullopt;
    }
    // Read once; the four readers run over the one reading.
    const std::optional<ForecastResponse> forecast = ForecastResponse::read(response->body);
    std::optional<WeatherSnapshot> snapshot =
        forecast ? readSnapshot(*forecast, name, m_options.zone, m_now()) : std::nullopt;
    if (!snapshot)
        qCInfo(lcWeather) << "forecast from" << where << "unreadable or empty";
    co_return snapshot;
}

#include "moc_WeatherService.cpp"
