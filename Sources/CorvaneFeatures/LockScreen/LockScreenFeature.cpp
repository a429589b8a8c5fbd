// The lock screen: the panel over it, the sections chosen for it and the playing track's art as
// the desktop picture.
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/LockScreen/LockScreenContent.h"

#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

#include <QtCore/QCoreApplication>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using LockFlag = bool LockScreenSections::Preferences::*;

/// Each choice: the name callers give it and its key, in the order of the members.
struct LockChoice {
    QLatin1StringView name;
    FlagSetting key;
    LockFlag flag;
};

// load(), persistLockScreenPreferences() and the lookup by name all walk this table. A new choice
// needs a row here, or it is neither loaded, stored nor found by name.
const std::array<LockChoice, 7> lockChoices{{
    {"media"_L1, SettingKeys::lockScreenShowsMedia, &LockScreenSections::Preferences::media},
    {"prayer"_L1, SettingKeys::lockScreenShowsPrayer, &LockScreenSections::Preferences::prayer},
    {"glance"_L1, SettingKeys::lockScreenShowsGlance, &LockScreenSections::Preferences::glance},
    {"calendar"_L1, SettingKeys::lockScreenShowsCalendar, &LockScreenSections::Preferences::calendar},
    {"prayerCard"_L1, SettingKeys::lockScreenShowsPrayerCard, &LockScreenSections::Preferences::prayerCard},
    {"mediaCard"_L1, SettingKeys::lockScreenShowsMediaCard, &LockScreenSections::Preferences::mediaCard},
    {"lyrics"_L1, SettingKeys::lockScreenShowsLyrics, &LockScreenSections::Preferences::lyrics},
}};

QString noAlbumArtText()
{
    return QCoreApplication::translate("AppModel", "Album art isn't available for this track.");
}

QString wallpaperFailureText(LockWallpaperService::Failure failure)
{
    switch (failure) {
    case LockWallpaperService::Failure::originalNotRestorable:
        return QCoreApplication::translate("AppModel",
                                           "Your current wallpaper can't be restored afterwards, so it wasn't changed.");
    // Both failures share the general sentence after the switch; only a picture that can't be
    // restored gets its own.
    case LockWallpaperService::Failure::writeFailed:
    case LockWallpaperService::Failure::systemRefused:
        break;
    }
    return QCoreApplication::translate("AppModel", "The desktop didn't accept the album art as wallpaper.");
}

/// Fetches the art of `track` and hands it to the wallpaper service; a track changed meanwhile
/// throws the result away. The feature may go while it waits.
QCoro::Task<void> showAlbumArt(LockScreenState *state, LockScreenServices services, LivenessToken alive, MediaSnapshot track)
{
    std::optional<QByteArray> data = co_await services.artwork.fullResolutionData(track);
    // The state is a child of the feature and goes with it, so the token has to be tested after
    // each wait, before the state is touched.
    if (!alive)
        co_return;
    // Cleared before the track is compared, so a result that is thrown away still lets the next
    // request through.
    state->setLockWallpaperBusy(false);
    // `track` is the copy taken when the fetch began, while the services refer to the live media
    // state. If the fetch began on track A and B is playing now, the identities differ and A's art
    // is dropped without a message.
    if (services.media.media().identity() != track.identity())
        co_return;
    if (!data) {
        state->setLockWallpaperMessage(noAlbumArtText());
        co_return;
    }
    // The service is asked for only here, so a fetch that brings no art never causes it to be
    // made.
    const std::optional<LockWallpaperService::Failure> failure = co_await services.wallpaper().apply(std::move(*data));
    if (!alive)
        co_return;
    // An empty result means success. After a failure only the message changes and the active flag
    // keeps its value.
    if (failure)
        state->setLockWallpaperMessage(wallpaperFailureText(*failure));
    else
        state->setLockWallpaperActive(true);
}

// When restoring fails and the service is still active, the flag stays on, so the next toggle
// tries to restore again instead of applying new art.
QCoro::Task<void> putUserPictureBack(LockScreenState *state, LockWallpaperService &wallpaper, LivenessToken alive)
{
    const bool restored = co_await wallpaper.restore();
    if (!alive)
        co_return;
    // Nothing saved any more means nothing is left to put back either.
    if (restored || !wallpaper.isActive())
        state->setLockWallpaperActive(false);
}

} // namespace

LockScreenFeature::LockScreenFeature(FeatureContext context, LockScreenServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new LockScreenState(this))
{
}

LockScreenFeature::~LockScreenFeature()
{
    // The album-art coroutines are detached and hold a bare pointer to the state. Ending the guard
    // first makes them stop at their next token test instead of writing to a deleted object.
    m_liveness.end();
}

void LockScreenFeature::load(const SettingsReader &read)
{
    // Stores the key, so it exists after every launch.
    setShowOnLockScreen(read.flag(SettingKeys::showOnLockScreen));
    LockScreenSections::Preferences preferences = LockScreenSections::Preferences::defaults();
    for (const LockChoice &choice : lockChoices) {
        // Only a stored Boolean counts; anything else keeps the default.
        const std::optional<QVariant> stored = m_context.settings.value(choice.key);
        // A stored string "true" or a number 1 fails this type test, so the choice keeps its
        // default.
        if (stored && stored->typeId() == QMetaType::Bool)
            preferences.*choice.flag = stored->toBool();
    }
    // Loading writes none of the seven keys.
    m_state->setLockScreenPreferences(preferences);
}

void LockScreenFeature::setShowOnLockScreen(bool on)
{
    m_state->setShowOnLockScreen(on);
    m_context.settings.set(SettingKeys::showOnLockScreen, on);
    m_context.requests.relayout();
}

void LockScreenFeature::setLockScreenPreferences(const LockScreenSections::Preferences &preferences)
{
    m_state->setLockScreenPreferences(preferences);
    // Has to follow the state change, because it stores what the state holds, not the argument.
    persistLockScreenPreferences();
    m_context.requests.relayout();
}

void LockScreenFeature::persistLockScreenPreferences()
{
    const LockScreenSections::Preferences &preferences = m_state->lockScreenPreferences();
    for (const LockChoice &choice : lockChoices)
        m_context.settings.set(choice.key, preferences.*choice.flag);
}

void LockScreenFeature::setLockScreenPreference(const QString &flag, bool value)
{
    for (const LockChoice &choice : lockChoices) {
        // The match is exact and case-sensitive: "mediaCard" finds its row, "mediacard" finds none
        // and the loop ends without a change.
        if (flag == choice.name) {
            // The row's member pointer selects the other overload, which does the comparing and
            // storing.
            setLockScreenPreference(choice.flag, value);
            return;
        }
    }
}

void LockScreenFeature::setLockScreenPreference(LockFlag flag, bool value)
{
    m_context.traceOperation("setLockScreenPreference"_L1);
    // setLockScreenPreferences() stores and asks for a layout even when nothing differs, so an
    // unchanged value has to be stopped here.
    if (m_state->lockScreenPreferences().*flag == value)
        return;
    // Works on a copy so the other six choices carry over. Switching lyrics off alone still stores
    // all seven keys.
    LockScreenSections::Preferences changed = m_state->lockScreenPreferences();
    changed.*flag = value;
    setLockScreenPreferences(changed);
}

void LockScreenFeature::toggleLockWallpaper()
{
    m_context.traceOperation("toggleLockWallpaper"_L1);
    // The active flag turns on only once the art is applied. A second toggle during the fetch
    // therefore goes to applyLockWallpaper() again, which returns because the busy flag is set.
    if (!m_state->lockWallpaperActive())
        applyLockWallpaper();
    else
        restoreLockWallpaper();
}

void LockScreenFeature::applyLockWallpaper()
{
    m_context.traceOperation("applyLockWallpaper"_L1);
    const MediaSnapshot &playing = m_services.media.media();
    if (m_state->lockWallpaperBusy() || !playing.isAvailable())
        return;
    // Set before the coroutine starts, so a second call during the fetch is turned away by the
    // test above.
    m_state->setLockWallpaperBusy(true);
    m_state->setLockWallpaperMessage(std::nullopt);
    // `playing` refers to the live media state, but the coroutine takes its track by value, which
    // gives it a fixed copy to compare with later.
    Async::detach(showAlbumArt(m_state, m_services, m_liveness.token(), playing));
}

void LockScreenFeature::restoreLockWallpaper()
{
    m_context.traceOperation("restoreLockWallpaper"_L1);
    // The service is fetched here, while the feature is certainly alive; the coroutine gets only
    // the resulting reference, not the function that makes it.
    Async::detach(putUserPictureBack(m_state, m_services.wallpaper(), m_liveness.token()));
}

#include "moc_LockScreenFeature.cpp"
