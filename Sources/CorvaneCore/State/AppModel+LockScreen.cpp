// The lock screen: its feature, and what the locked notch and the deck show now from its
// choices and what the other features hold.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvaneFeatures/LockScreen/LockScreenContent.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

void AppModel::createLockScreen()
{
    // The wallpaper uses the playing track the media feature holds.
    m_lockScreen = new LockScreenFeature(featureContext(), LockScreenServices{
        .wallpaper = [this]() -> LockWallpaperService & { return lockWallpaperService(); },
        .artwork = *m_artworkService,
        .media = *m_media->state(),
    }, this);
    m_lockScreenContent = std::make_unique<LockScreenContent>(
        LockScreenSources{
            .choices = *m_lockScreen->state(),
            .media = *m_media->state(),
            .weather = *m_weather->state(),
            .system = *m_systemStatus->state(),
            .calendar = *m_calendar->state(),
            .prayer = *m_prayer->state(),
            .lyrics = *m_lyrics->state(),
        },
        [this] { return now(); });
}

LockWallpaperService &AppModel::lockWallpaperService()
{
    if (!m_lockWallpaperService)
        m_lockWallpaperService = m_factory->lockWallpaperService();
    return *m_lockWallpaperService;
}
