/*
 * Builds the prayer feature and joins it to the location, weather, media and banner features, then
 * describes when its work is to run. State from other features comes in through callbacks that
 * read it at the moment of the call, while requests go out as signals connected here. Passes and
 * the module loop lead to refreshPrayer(); the system loop leads to checkAdhan(), which starts and
 * retires the adhan.
 */
#include "CorvaneFeatures/Prayer/PrayerFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Kit/FileChoice.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "CorvaneServices/Media/StreamPlayer.h"

PrayerFeature *PrayerFeature::make(FeatureBuild<PrayerFeature> &build)
{
    AppServices &services = build.services();
    LocationFeature &location = build.feature<LocationFeature>();
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    SystemBannersFeature &banners = build.feature<SystemBannersFeature>();
    WeatherFeature &weather = build.feature<WeatherFeature>();
    // Only a link is taken here and copied into the lambdas below, which follow it when they run,
    // not while this method does.
    const FeatureLink<MediaFeature> media = build.later<MediaFeature>();
    // Prayer times ask for the place settings they share with the weather and the Qibla.
    auto *prayer = new PrayerFeature(build.context(), PrayerServices{
        .schedules = services.prayerService(),
        .location = [&location] {
            // Read anew at each call, because refreshPrayer() compares the request key from before
            // the fetch with one made after it; a stored copy of the place would hide a change
            // made meanwhile.
            const LocationState &place = *location.state();
            return PrayerLocation{
                .useCurrentLocation = place.useCurrentLocation(),
                .latitude = place.currentLatitude(),
                .longitude = place.currentLongitude(),
                .city = place.city(),
                .country = place.country(),
            };
        },
        .makeSound = [&services] { return services.streamPlayer("adhanSound"); },
        .prayerShown = [&catalogue] { return catalogue.isModuleVisible(ModuleID::prayer); },
        .checkPause = [media] { return RefreshPace::poll(media->state()->media().isPlaying); },
        .chooseAudioFile = &FileChoice::open,
    }, build.owner());
    // Used by the refresh rules below, which check it for null since the constructor does not set
    // it.
    prayer->m_location = &location;
    // refreshPrayer() emits this and stops when the current location is in use but a coordinate is
    // missing, so that refresh fetches nothing.
    connect(prayer, &PrayerFeature::currentLocationNeeded, &location, &LocationFeature::requestCurrentLocation);
    // A typed place replaces the current location.
    connect(prayer, &PrayerFeature::prayerLocationSaved, &location, &LocationFeature::useTypedPlace);
    // No stale times for the place left behind; a new place refreshes prayer times, then the weather.
    connect(&location, &LocationFeature::placeModeSwitched, prayer, [prayer] { prayer->forgetSchedule(); });
    connect(&location, &LocationFeature::placeChanged, prayer, [prayer, &weather] {
        prayer->refreshPrayer();
        weather.refreshWeather();
    });
    // The media feature is made after the prayer feature.
    connect(prayer, &PrayerFeature::mediaPauseRequested, prayer, [media] { media->pausePlayback(); });
    connect(prayer, &PrayerFeature::prayerBannerRequested, &banners,
            [&banners](const PrayerTime &time) { banners.showSystemEvent(banners.makePrayerBanner(time)); });
    // Emitted by stopAdhan(), so an adhan that finishes by itself takes its banner away too.
    connect(prayer, &PrayerFeature::prayerBannerWithdrawn, &banners, &SystemBannersFeature::withdrawPrayerBanner);
    return prayer;
}

void PrayerFeature::restore()
{
    // Compares the cached key with the present place and calculation, so both must be loaded
    // before this runs; otherwise a valid schedule is passed over.
    restoreCache();
}

// The passes call refreshPrayer() even when the schedule is fresh, whereas the module loop first
// weighs its freshness and end of validity.
FeatureRefresh PrayerFeature::refreshes()
{
    const auto refresh = [this] { refreshPrayer(); };
    return FeatureRefresh{
        .passes = {
            PassStep::now(RefreshPass::module, 0, {ModuleID::prayer}, refresh),
            PassStep::now(RefreshPass::all, 20, {ModuleID::prayer}, refresh),
            PassStep::now(RefreshPass::datedContent, 20, {ModuleID::prayer}, refresh),
            PassStep::now(RefreshPass::started, 0, {ModuleID::prayer}, [this] {
                // With a typed place and no city, a refresh at the start would only put up the
                // message asking for city and country.
                if (m_location && !m_location->state()->city().isEmpty())
                    refreshPrayer();
            }),
        },
        .moduleLoop = {{
            .name = QLatin1StringView("prayer"),
            .order = 40,
            .fetches = true,
            .modules = {ModuleID::prayer},
            .due = [this](std::optional<double>) {
                // Prayer times follow the city here, also while the current location is used.
                if (!m_location || m_location->state()->city().isEmpty())
                    return LoopDue::never();
                // A schedule can be absent or carry no end; both hand the loop no expiry moment.
                const std::optional<PrayerSchedule> &schedule = m_state->prayer();
                return LoopDue::feed(prayerIsFresh(), schedule ? schedule->validUntil : std::nullopt);
            },
            .run = PassStep::now(RefreshPass::module, 0, {}, refresh).run,
        }},
        .systemLoop = {{
            .order = 70,
            .run = PassStep::now(RefreshPass::module, 0, {}, [this] { checkAdhan(m_context.now()); }).run,
            .nextMoment = [this](const QDateTime &now) { return nextAdhanMoment(now); },
        }},
        .followForModuleLoop = [this](QObject *context, const std::function<void()> &reschedule) {
            // The due rule above reads the schedule and the city, so a change of either has to
            // make the loop work out its time again.
            connect(m_state, &PrayerState::prayerChanged, context, reschedule);
            if (m_location)
                connect(m_location->state(), &LocationState::cityChanged, context, reschedule);
        },
        .followForSystemLoop = [this](QObject *context, const std::function<void()> &reschedule) {
            // These are the three values nextAdhanMoment() reads from the state. Without following
            // them, the loop would keep a wake time worked out from the old schedule, switch or
            // prayer names.
            for (auto input : {&PrayerState::prayerChanged, &PrayerState::adhanEnabledChanged,
                               &PrayerState::adhanPrayerNamesChanged})
                connect(m_state, input, context, reschedule);
        },
    };
}
