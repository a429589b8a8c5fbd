#include "LocationService.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QPointer>

using namespace Qt::StringLiterals;

struct LocationService::Wait {
    OneShotEvent done;
    std::variant<std::monostate, LocationFix, LocationError> outcome;
};

/// One request's waits, so its timer can end them and no other request's.
struct LocationService::Request {
    std::weak_ptr<Wait> authWait;
    std::weak_ptr<Wait> locationWait;
};

LocationService::LocationService(PositionProvider &provider, ReverseGeocoder &geocoder, SleepClock &clock,
                                 QObject *parent)
    : QObject(parent), m_provider(provider), m_geocoder(geocoder), m_clock(clock)
{
    // The provider may report from another thread; these run on this object's thread.
    connect(&m_provider, &PositionProvider::authorizationChanged, this, &LocationService::onAuthorizationChanged);
    connect(&m_provider, &PositionProvider::locationsUpdated, this, &LocationService::onLocationsUpdated);
    connect(&m_provider, &PositionProvider::failed, this, &LocationService::onFailed);
}

LocationService::~LocationService()
{
    // Whoever still waits is told, rather than left hanging, and finds the service gone.
    m_liveness.end();
    endWait(m_authWait, LocationError::unavailable);
    endWait(m_locationWait, LocationError::unavailable);
}

bool LocationService::isDenial(const std::optional<QString> &status)
{
    if (!status)
        return false;
    // The sentence is translated; the English word is not in every language.
    return *status == statusSentence(LocationError::denied) || status->contains(QLatin1StringView("denied"));
}

QString LocationService::statusSentence(LocationError error)
{
    switch (error) {
    case LocationError::denied:
        return localized(CORVANE_TR_NOOP("Location denied — allow in Settings."));
    case LocationError::unavailable:
        break;
    }
    return localized(CORVANE_TR_NOOP("Location unavailable."));
}

QString LocationService::fallbackName()
{
    return u"Current location"_s;
}

LocationAuthorization LocationService::authorization() const
{
    return m_provider.authorization();
}

QCoro::Task<LocationService::Result> LocationService::currentPlace()
{
    const LivenessToken alive = m_liveness.token();
    auto request = std::make_shared<Request>();
    // This request's own limit: it ends this request's waits only, and is cancelled with it.
    const std::unique_ptr<SleepClock::Wake> limit = m_clock.wakeAt(
        SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(fixTimeoutSeconds)),
        [self = QPointer(this), weak = std::weak_ptr<Request>(request)] {
            const std::shared_ptr<Request> pending = weak.lock();
            if (self && pending)
                self->failPendingRequest(*pending);
        });

    const FixResult located = co_await fix(request);
    if (!alive)
        co_return LocationError::unavailable;
    if (const LocationError *error = std::get_if<LocationError>(&located))
        co_return *error;
    const LocationFix position = std::get<LocationFix>(located);
    const LocatedPlace fallback{position.latitude, position.longitude, fallbackName(), {}, {}};

    auto naming = [this, position](CancellationToken token) { return name(position, token); };
    const CancellationToken noCancel;
    const std::optional<LocatedPlace> named = co_await Async::withTimeout(geocodeTimeoutSeconds, naming, noCancel, m_clock);
    if (!alive)
        co_return LocationError::unavailable;
    const LocatedPlace place = named.value_or(fallback);
    co_return place;
}

QCoro::Task<std::optional<LocatedPlace>> LocationService::name(LocationFix fix, CancellationToken token)
{
    const std::optional<Placemark> placemark = co_await m_geocoder.reverseGeocode(fix, token);
    LocatedPlace place{fix.latitude, fix.longitude, fallbackName(), {}, {}};
    if (placemark) {
        place.name = placemark->locality.value_or(placemark->name.value_or(fallbackName()));
        place.city = placemark->locality.value_or(placemark->subAdministrativeArea.value_or(QString()));
        place.country = placemark->country.value_or(placemark->isoCountryCode.value_or(QString()));
    }
    co_return place;
}

QCoro::Task<LocationService::FixResult> LocationService::fix(std::shared_ptr<Request> request)
{
    const LivenessToken alive = m_liveness.token();
    switch (m_provider.authorization()) {
    case LocationAuthorization::restricted:
    case LocationAuthorization::denied:
        co_return LocationError::denied;
    case LocationAuthorization::authorizedAlways:
        break;
    case LocationAuthorization::notDetermined: {
        const std::shared_ptr<Wait> wait = registerWait(m_authWait);
        request->authWait = wait;
        m_provider.requestAuthorization();
        co_await wait->done.wait();
        if (!alive)
            co_return LocationError::unavailable;
        if (const LocationError *error = std::get_if<LocationError>(&wait->outcome))
            co_return *error;
        if (m_provider.authorization() != LocationAuthorization::authorizedAlways)
            co_return LocationError::denied;
        break;
    }
    case LocationAuthorization::authorizedWhenInUse:
    case LocationAuthorization::noSource:
        co_return LocationError::unavailable;
    }

    const std::shared_ptr<Wait> wait = registerWait(m_locationWait);
    request->locationWait = wait;
    m_provider.requestLocation();
    co_await wait->done.wait();
    if (const LocationFix *position = std::get_if<LocationFix>(&wait->outcome))
        co_return *position;
    if (const LocationError *error = std::get_if<LocationError>(&wait->outcome))
        co_return *error;
    co_return LocationError::unavailable;
}

std::shared_ptr<LocationService::Wait> LocationService::registerWait(std::shared_ptr<Wait> &slot)
{
    endWait(slot, LocationError::unavailable);
    slot = std::make_shared<Wait>();
    return slot;
}

void LocationService::endWait(std::shared_ptr<Wait> &slot, std::variant<std::monostate, LocationFix, LocationError> outcome)
{
    const std::shared_ptr<Wait> wait = std::exchange(slot, nullptr);
    if (!wait)
        return;
    wait->outcome = outcome;
    wait->done.set();
}

void LocationService::failPendingRequest(const Request &request)
{
    if (m_authWait && m_authWait == request.authWait.lock())
        endWait(m_authWait, LocationError::unavailable);
    if (m_locationWait && m_locationWait == request.locationWait.lock())
        endWait(m_locationWait, LocationError::unavailable);
}

void LocationService::onAuthorizationChanged()
{
    if (!m_authWait)
        return;
    switch (m_provider.authorization()) {
    case LocationAuthorization::restricted:
    case LocationAuthorization::denied:
        endWait(m_authWait, LocationError::denied);
        break;
    case LocationAuthorization::authorizedAlways:
        endWait(m_authWait, std::monostate{});
        break;
    default:
        break; // still open: the request's limit ends it
    }
}

void LocationService::onLocationsUpdated(const QList<LocationFix> &fixes)
{
    if (fixes.isEmpty())
        return;
    endWait(m_locationWait, fixes.first());
}

void LocationService::onFailed(int code)
{
    endWait(m_locationWait, code == PositionProvider::deniedErrorCode ? LocationError::denied : LocationError::unavailable);
}

#include "moc_LocationService.cpp"
