// The lock screen: its feature, and what the locked notch and the deck show now from its
// choices and what the other features hold.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvaneFeatures/LockScreen/LockScreenAnswers.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

void AppModel::createLockScreen()
{
    // The wallpaper uses the playing track the media feature holds.
    m_lockScreen = new LockScreenFeature(featureContext(), LockScreenServices{
        .wallpaper = [this]() -> LockWallpaperService & { return lockWallpaperService(); },
        .artwork = *m_artworkService,
        .media = *m_media->state(),
    }, this);
    connect(m_lockScreen, &LockScreenFeature::layoutChangeRequested, this, &AppModel::layoutChanged);
}

std::optional<CalendarEvent> AppModel::lockScreenEvent() const
{
    return m_calendar->state()->calendar().event();
}

LockScreenSections AppModel::lockScreenSections() const
{
    return LockScreenAnswers::sections(m_lockScreen->state()->lockScreenPreferences(), m_media->state(),
                                       m_weather->state()->weather().has_value(),
                                       m_systemStatus->state()->battery().has_value(), lockScreenEvent().has_value(),
                                       m_prayer->state(), now());
}

QList<LockScreenPrayerCard::Row> AppModel::lockScreenPrayerRows(const QDateTime &date) const
{
    return LockScreenAnswers::prayerRows(m_lockScreen->state()->lockScreenPreferences(), m_prayer->state(), date);
}

bool AppModel::showsLockScreenMediaCard() const
{
    return LockScreenAnswers::showsMediaCard(m_lockScreen->state()->lockScreenPreferences(), m_media->state());
}

bool AppModel::showsLockScreenLyrics() const
{
    return LockScreenAnswers::showsLyrics(m_lockScreen->state()->lockScreenPreferences(), m_lyrics->state());
}

bool AppModel::wantsLockScreenDeck() const
{
    return LockScreenAnswers::wantsDeck(m_lockScreen->state()->lockScreenPreferences(), m_prayer->state(), now());
}

LockWallpaperService &AppModel::lockWallpaperService()
{
    if (!m_lockWallpaperService)
        m_lockWallpaperService = m_factory->lockWallpaperService();
    return *m_lockWallpaperService;
}
