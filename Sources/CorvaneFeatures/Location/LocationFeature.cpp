// The place shared by prayer times, the weather and the Qibla: the typed city or the current
// location, located on request, stored, and announced so that what depends on it refreshes.
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Prayer/Qibla.h"

#include <variant>

using namespace Qt::StringLiterals;

namespace {

/// The status while a request runs; also how a running request is recognised.
const QString locatingSentence = u"Locating…"_s;

} // namespace

LocationFeature::LocationFeature(FeatureContext context, std::function<LocationService &()> service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(std::move(service))
    , m_state(new LocationState(this))
{
}

LocationFeature::~LocationFeature()
{
    m_liveness.end();
    m_locationTask.cancel();
}

void LocationFeature::load(const SettingsReader &read)
{
    m_state->setCity(read.value(SettingKeys::city));
    m_state->setCountry(read.value(SettingKeys::country));
    m_state->setUseCurrentLocation(read.flag(SettingKeys::useCurrentLocation));
    m_state->setCurrentLatitude(read.optionalNumber(SettingKeys::currentLatitude));
    m_state->setCurrentLongitude(read.optionalNumber(SettingKeys::currentLongitude));
    m_state->setLocationPlaceName(read.value(SettingKeys::locationPlaceName));
    m_state->setLocationStatus(std::nullopt);
}

bool LocationFeature::isMissingCurrentCoordinate() const
{
    return m_state->useCurrentLocation() && (!m_state->currentLatitude() || !m_state->currentLongitude());
}

void LocationFeature::useTypedPlace(const QString &city, const QString &country)
{
    SettingsStore &store = m_context.settings;
    m_state->setUseCurrentLocation(false);
    store.set(SettingKeys::useCurrentLocation, false);
    // A fix still on its way would otherwise write its own city over the typed one.
    m_locationTask.cancel();
    m_locationTask = {};
    m_state->setLocationStatus(std::nullopt);
    m_state->setCity(city);
    m_state->setCountry(country);
    store.set(SettingKeys::city, city);
    store.set(SettingKeys::country, country);
}

void LocationFeature::requestCurrentLocation()
{
    m_context.traceOperation("requestCurrentLocation"_L1);
    if (m_state->locationStatus() == locatingSentence)
        return;
    m_locationTask.cancel();
    m_state->setLocationStatus(locatingSentence);
    m_locationTask = TaskHandle::start([this](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // The request starts once the caller has returned, like every other task.
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        const LocationService::Result result = co_await m_service().currentPlace();
        // A replaced request leaves everything to the newer one.
        if (!alive || token.isCancelled())
            co_return;
        if (const auto *error = std::get_if<LocationError>(&result)) {
            // What an earlier success stored stays.
            m_state->setLocationStatus(LocationService::statusSentence(*error));
            m_locationTask = {};
            co_return;
        }
        const LocatedPlace &place = std::get<LocatedPlace>(result);
        SettingsStore &store = m_context.settings;
        m_state->setCurrentLatitude(place.latitude);
        m_state->setCurrentLongitude(place.longitude);
        m_state->setLocationPlaceName(place.name);
        store.set(SettingKeys::currentLatitude, place.latitude);
        store.set(SettingKeys::currentLongitude, place.longitude);
        store.set(SettingKeys::locationPlaceName, place.name);
        // A place without a city or country keeps the ones the user had.
        if (!place.city.isEmpty()) {
            m_state->setCity(place.city);
            store.set(SettingKeys::city, place.city);
        }
        if (!place.country.isEmpty()) {
            m_state->setCountry(place.country);
            store.set(SettingKeys::country, place.country);
        }
        m_state->setLocationStatus(std::nullopt);
        m_locationTask = {};
        Q_EMIT placeChanged();
    });
}

void LocationFeature::switchCurrentLocation(bool on)
{
    m_context.traceOperation("switchCurrentLocation"_L1);
    if (on == m_state->useCurrentLocation())
        return;
    m_state->setUseCurrentLocation(on);
    m_context.settings.set(SettingKeys::useCurrentLocation, on);
    Q_EMIT placeModeSwitched(on);
    if (on) {
        // The request announces the new place once it has one.
        requestCurrentLocation();
        return;
    }
    m_state->setLocationStatus(std::nullopt);
    Q_EMIT placeChanged();
}

void LocationFeature::openLocationSettings()
{
    m_context.requests.openPrivacySettings(u"Privacy_LocationServices"_s);
}

bool LocationFeature::locationAccessDenied() const
{
    return LocationService::isDenial(m_state->locationStatus());
}

std::optional<double> LocationFeature::qiblaBearing() const
{
    if (!m_state->currentLatitude() || !m_state->currentLongitude())
        return std::nullopt;
    return Qibla::bearing(*m_state->currentLatitude(), *m_state->currentLongitude());
}

std::optional<QString> LocationFeature::qiblaDisplay() const
{
    const std::optional<double> bearing = qiblaBearing();
    if (!bearing)
        return std::nullopt;
    return Qibla::display(*bearing);
}

std::optional<double> LocationFeature::qiblaDistanceKilometres() const
{
    if (!m_state->currentLatitude() || !m_state->currentLongitude())
        return std::nullopt;
    return Qibla::distanceKilometres(*m_state->currentLatitude(), *m_state->currentLongitude());
}

#include "moc_LocationFeature.cpp"
