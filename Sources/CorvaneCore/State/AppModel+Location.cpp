// The current location and the place mode shared by prayer times, the weather and the
// Qibla, the Dashboard, the desktop's privacy settings and quitting.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Location/LocationService.h"

#include <QtCore/QCoreApplication>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

/// The status while a request runs; also how a running request is recognised.
const QString locatingSentence = u"Locating…"_s;

/// The settings program of the desktop, opened on one of its panels.
constexpr QLatin1StringView settingsProgram{"gnome-control-center"};

/// The desktop's settings panel of a privacy anchor; none where the desktop has no
/// counterpart (calendars, speech, accessibility, automation, focus).
std::optional<QString> privacyPanel(const QString &anchor)
{
    if (anchor == "Privacy_LocationServices"_L1)
        return u"location"_s;
    if (anchor == "Privacy_Camera"_L1)
        return u"camera"_s;
    if (anchor == "Privacy_Microphone"_L1)
        return u"microphone"_s;
    return std::nullopt;
}

} // namespace

void AppModel::requestCurrentLocation()
{
    trace("requestCurrentLocation"_L1);
    if (locationStatus() == locatingSentence)
        return;
    m_locationTask.cancel();
    setLocationStatus(locatingSentence);
    m_locationTask = TaskHandle::start([this](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // The request starts once the caller has returned, like every other task.
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        const LocationService::Result result = co_await locationService().currentPlace();
        // A replaced request leaves everything to the newer one.
        if (!alive || token.isCancelled())
            co_return;
        if (const auto *error = std::get_if<LocationError>(&result)) {
            // What an earlier success stored stays.
            setLocationStatus(LocationService::statusSentence(*error));
            m_locationTask = {};
            co_return;
        }
        const LocatedPlace &place = std::get<LocatedPlace>(result);
        setCurrentLatitude(place.latitude);
        setCurrentLongitude(place.longitude);
        setLocationPlaceName(place.name);
        defaults().set(SettingKeys::currentLatitude, place.latitude);
        defaults().set(SettingKeys::currentLongitude, place.longitude);
        defaults().set(SettingKeys::locationPlaceName, place.name);
        // A place without a city or country keeps the ones the user had.
        if (!place.city.isEmpty()) {
            setCity(place.city);
            defaults().set(SettingKeys::city, place.city);
        }
        if (!place.country.isEmpty()) {
            setCountry(place.country);
            defaults().set(SettingKeys::country, place.country);
        }
        setLocationStatus(std::nullopt);
        m_locationTask = {};
        m_prayer->refreshPrayer();
        m_weather->refreshWeather();
    });
}

void AppModel::switchCurrentLocation(bool on)
{
    trace("switchCurrentLocation"_L1);
    if (on == useCurrentLocation())
        return;
    setUseCurrentLocation(on);
    defaults().set(SettingKeys::useCurrentLocation, on);
    // No stale times for the place left behind.
    m_prayer->forgetSchedule();
    if (on) {
        // The location request refreshes prayer times and weather once it has a place.
        requestCurrentLocation();
        return;
    }
    setLocationStatus(std::nullopt);
    m_prayer->refreshPrayer();
    m_weather->refreshWeather();
}

void AppModel::openLocationSettings()
{
    openPrivacySettings(u"Privacy_LocationServices"_s);
}

void AppModel::openDashboard(DashboardSection section)
{
    trace("openDashboard"_L1);
    if (dashboardSection() != section)
        setDashboardSection(section);
    // The window is brought up even when the section was already chosen.
    Q_EMIT dashboardRequested();
}

void AppModel::openDashboardPage(const QString &section)
{
    if (const std::optional<DashboardSection> page = fromRaw<DashboardSection>(section))
        openDashboard(*page);
    else
        qWarning("No Dashboard page is called %s", qUtf8Printable(section));
}

bool AppModel::openPrivacySettings(const QString &anchor)
{
    trace("openPrivacySettings"_L1);
    // The calendars read are Corvane's own setting here, not an access right of the desktop's.
    if (anchor == "Privacy_Calendars"_L1) {
        openModuleSettings(ModuleID::calendar);
        return true;
    }
    const std::optional<QString> panel = privacyPanel(anchor);
    if (!panel)
        return false;
    return m_factory->launchProgram(settingsProgram, {*panel});
}

void AppModel::quitApp()
{
    trace("quitApp"_L1);
    if (m_pdfQuickEdit->holdQuitForPdfEdits())
        return;
    QCoreApplication::quit();
}
