/*
 * Wires the weather feature to the location feature and describes when it refreshes. Weather pulls
 * its place from the location state through a function and asks for a new position by signal. The
 * refresh passes and the module loop share one refresh call, and the loop's due time is worked out
 * from the place and the last update.
 */
#include "CorvaneFeatures/Weather/WeatherFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Location/LocationFeature.h"

WeatherFeature *WeatherFeature::make(FeatureBuild<WeatherFeature> &build)
{
    LocationFeature &location = build.feature<LocationFeature>();
    // Evaluated at each call, so a place changed later is seen without building the feature again.
    auto *weather = new WeatherFeature(build.context(), build.services().weatherService(), [&location] {
        const LocationState &place = *location.state();
        return WeatherPlace{
            .useCurrentLocation = place.useCurrentLocation(),
            .latitude = place.currentLatitude(),
            .longitude = place.currentLongitude(),
            .locationName = place.locationPlaceName(),
            .city = place.city(),
            .country = place.country(),
        };
    }, build.owner());
    // Set only after construction, so the constructor cannot rely on it, and the refresh code
    // below tests it for null.
    weather->m_location = &location;
    connect(weather, &WeatherFeature::currentLocationNeeded, &location, &LocationFeature::requestCurrentLocation);
    return weather;
}

void WeatherFeature::restore()
{
    // No age limit; the module loop fetches again when it is stale.
    restoreCache(m_context.settings);
}

FeatureRefresh WeatherFeature::refreshes()
{
    const auto refresh = [this] { refreshWeather(); };
    return FeatureRefresh{
        .passes = {
            PassStep::now(RefreshPass::module, 0, {ModuleID::weather}, refresh),
            PassStep::now(RefreshPass::all, 40, {ModuleID::weather}, refresh),
        },
        .moduleLoop = {{
            .name = QLatin1StringView("weather"),
            .order = 30,
            .fetches = true,
            .modules = {ModuleID::weather},
            .due = [this](std::optional<double>) {
                // With no place at all there is nothing to ask for until one is set.
                if (!weatherPlaceKey() && !(m_location && m_location->state()->useCurrentLocation()))
                    return LoopDue::never();
                // Due again at the last update plus freshnessSeconds: were that 900, an update at
                // 10:00 would be due at 10:15. Without an update yet, no time is given.
                const std::optional<QDateTime> at = m_state->weatherUpdatedAt();
                return LoopDue::feed(weatherIsFresh(), at ? std::optional(at->addSecs(qint64(freshnessSeconds))) : std::nullopt);
            },
            .run = PassStep::now(RefreshPass::module, 0, {}, refresh).run,
        }},
        .followForModuleLoop = [this](QObject *context, const std::function<void()> &reschedule) {
            // These signals and the location ones below report changes to what `due` looks at.
            // Without them, an answer of never would not be reconsidered when a place is set.
            for (auto input : {&WeatherState::weatherUpdatedAtChanged, &WeatherState::weatherCityChanged,
                               &WeatherState::weatherCountryChanged})
                connect(m_state, input, context, reschedule);
            if (!m_location)
                return;
            // With `context` as the receiver, the connections end when that object is destroyed.
            for (auto input : {&LocationState::cityChanged, &LocationState::countryChanged,
                               &LocationState::useCurrentLocationChanged, &LocationState::currentLatitudeChanged,
                               &LocationState::currentLongitudeChanged})
                connect(m_location->state(), input, context, reschedule);
        },
    };
}
