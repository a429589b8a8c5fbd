#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/LockScreen/LockScreenState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>

class LockScreenContent;
class LyricsFeature;
class PrayerFeature;
class CalendarFeature;
class SystemStatusFeature;
class WeatherFeature;
class MediaFeature;
class ArtworkService;
class LockWallpaperService;
class MediaState;
class SettingsReader;

/// What the lock-screen feature is handed besides its context; every reference outlives it.
struct LockScreenServices {
    /// The desktop picture's service, made when it is first needed.
    std::function<LockWallpaperService &()> wallpaper;
    /// Fetches the full-size art of a track.
    ArtworkService &artwork;
    /// The playing track, as the media feature holds it.
    const MediaState &media;
};

/// The lock screen: whether the panel stays over it, the sections the user chose for it (seven
/// settings of their own) and the playing track's art as the desktop picture behind it. The one
/// writer of its state; the locked notch, the lock-screen deck, their preview and the behaviour
/// settings read the state and call these operations, and the panel puts the user's picture
/// back when the screen is unlocked.
class LockScreenFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(LockScreenState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("lockScreen"); }
    using Needs = FeatureNeeds<MediaFeature, WeatherFeature, SystemStatusFeature, CalendarFeature, PrayerFeature, LyricsFeature>;
    /// Made from its services and the features it needs (LockScreenFeature+Registration.cpp).
    [[nodiscard]] static LockScreenFeature *make(FeatureBuild<LockScreenFeature> &build);
    /// What the locked notch and the lock-screen deck show now; made by make(), over the other
    /// features' states.
    [[nodiscard]] const LockScreenContent &content() const { return *m_content; }

    LockScreenFeature(FeatureContext context, LockScreenServices services, QObject *parent = nullptr);
    ~LockScreenFeature() override;

    [[nodiscard]] LockScreenState *state() const { return m_state; }

    /// Reads "showOnLockScreen", writing it back, and the seven section choices, writing none:
    /// only a stored Boolean replaces a choice's default.
    void load(const SettingsReader &read) override;

    /// Sets and stores the setting, writing it again when it is unchanged, and asks for a layout.
    Q_INVOKABLE void setShowOnLockScreen(bool on);
    /// Sets the seven choices, stores all seven and asks for a layout, also when they are unchanged.
    void setLockScreenPreferences(const LockScreenSections::Preferences &preferences);
    /// Changes one choice, named as its member ("media", "prayerCard" …); the value it already
    /// has, or an unknown name, does nothing.
    Q_INVOKABLE void setLockScreenPreference(const QString &flag, bool value);
    void setLockScreenPreference(bool LockScreenSections::Preferences::*flag, bool value);

    /// Turns the album-art wallpaper on (applyLockWallpaper()) or off (restoreLockWallpaper()).
    Q_INVOKABLE void toggleLockWallpaper();
    /// Shows the playing track's art on the desktop; nothing while a fetch runs or nothing plays.
    Q_INVOKABLE void applyLockWallpaper();
    /// Puts the user's picture back, whatever lockWallpaperActive says.
    Q_INVOKABLE void restoreLockWallpaper();

    /// The time the lock-screen views' clock reads.
    [[nodiscard]] Q_INVOKABLE QDateTime now() const { return m_context.now(); }

private:
    std::unique_ptr<LockScreenContent> m_content;
    void persistLockScreenPreferences();

    FeatureContext m_context;
    LockScreenServices m_services;
    LockScreenState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
