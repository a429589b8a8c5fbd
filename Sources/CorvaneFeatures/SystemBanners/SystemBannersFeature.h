#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersState.h"
#include "CorvaneModels/System/SystemEvent.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class PrayerFeature;
struct MediaSnapshot;
struct PrayerTime;

/// The notch's banners: one at a time, each taken down by its own timer unless a newer one
/// replaced it; a run of level changes is one banner whose value changes; while an adhan plays
/// only the prayer banner shows. The one writer of its state; the features ask for banners
/// through the model, which hands them here.
class SystemBannersFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(SystemBannersState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("systemBanners"); }
    using Needs = FeatureNeeds<Later<PrayerFeature>>;
    /// Made from its services and the features it needs (SystemBannersFeature+Registration.cpp).
    [[nodiscard]] static SystemBannersFeature *make(FeatureBuild<SystemBannersFeature> &build);

    /// How long a level banner (volume, brightness, keyboard) and any other banner stay, in
    /// seconds of the sleep-counting clock.
    static constexpr double levelBannerLifetime = 1.6;
    static constexpr double bannerLifetime = 4;

    /// `adhanPlaying` tells whether an adhan plays now; `prayerUses24Hour` the prayer times'
    /// clock form.
    SystemBannersFeature(FeatureContext context, std::function<bool()> adhanPlaying,
                         std::function<bool()> prayerUses24Hour, QObject *parent = nullptr);
    ~SystemBannersFeature() override;

    [[nodiscard]] SystemBannersState *state() const { return m_state; }

    /// Shows `event` in place of the banner on show and starts its timer.
    void showSystemEvent(const SystemEvent &event);
    /// The banner of a track that began: "NOW PLAYING", the title, the artist and the source.
    [[nodiscard]] static SystemEvent nowPlayingBanner(const MediaSnapshot &next);
    /// Shows the now-playing banner for `track`, which a later clear takes away.
    void showNowPlayingBanner(const MediaSnapshot &track);
    /// Takes the now-playing banner down, unless another banner covers it.
    void clearNowPlayingBanner();
    /// The banner of a due prayer: "Prayer time", the prayer's name and time. It is marked,
    /// not known by its title, as the one banner that shows while an adhan plays.
    [[nodiscard]] SystemEvent makePrayerBanner(const PrayerTime &prayer);
    /// Whether `event` is the latest banner makePrayerBanner() made.
    [[nodiscard]] bool isPrayerBanner(const SystemEvent &event) const;
    /// Takes the prayer's own banner down; any other stays.
    void withdrawPrayerBanner();

    /// The now-playing banner on show or last shown; read and set by the tests of its flow.
    [[nodiscard]] const std::optional<QUuid> &nowPlayingEventID() const { return m_nowPlayingEventID; }
    void setNowPlayingEventID(const std::optional<QUuid> &id) { m_nowPlayingEventID = id; }
    /// The timer of the banner on show.
    [[nodiscard]] const TaskHandle &systemEventTask() const { return m_systemEventTask; }

private:
    void takeDown();

    FeatureContext m_context;
    std::function<bool()> m_adhanPlaying;
    std::function<bool()> m_prayerUses24Hour;
    SystemBannersState *m_state;
    TaskHandle m_systemEventTask;
    std::optional<QUuid> m_nowPlayingEventID;
    std::optional<QUuid> m_prayerBannerID;
    LivenessGuard m_liveness; ///< last: ends first
};
