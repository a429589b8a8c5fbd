/*
 * Builds the lock screen feature in two steps: first the feature with its services, then the
 * content reader, which refers to the feature's own state and so can't be made before it.
 * content() dereferences that reader, so it may be called only once make() has set it.
 */
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"

#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/LockScreen/LockScreenContent.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"

LockScreenFeature *LockScreenFeature::make(FeatureBuild<LockScreenFeature> &build)
{
    AppServices &services = build.services();
    // The same media state goes to the wallpaper services and to the content reader, so both
    // follow one playing track.
    const MediaState &media = *build.feature<MediaFeature>().state();
    // The wallpaper uses the playing track the media feature holds.
    auto *lockScreen = new LockScreenFeature(build.context(), LockScreenServices{
        .wallpaper = [&services]() -> LockWallpaperService & { return services.lockWallpaperService(); },
        .artwork = services.artworkService(),
        .media = media,
    }, build.owner());
    lockScreen->m_content = std::make_unique<LockScreenContent>(
        LockScreenSources{
            .choices = *lockScreen->state(),
            .media = media,
            .weather = *build.feature<WeatherFeature>().state(),
            .system = *build.feature<SystemStatusFeature>().state(),
            .calendar = *build.feature<CalendarFeature>().state(),
            .prayer = *build.feature<PrayerFeature>().state(),
            .lyrics = *build.feature<LyricsFeature>().state(),
        },
        lockScreen->m_context.now);
    return lockScreen;
}
