/*
 * Gathers what the panel's root view needs from the separate features into one object. Whenever a
 * feature is set or destroyed, followFeatures() drops all subscriptions, subscribes to the
 * features now held and recomputes every derived value. Between such rebuilds, a feature's signal
 * runs just the update methods that depend on it, and these compare before they emit. Requests
 * from the view go the other way: they are forwarded to the feature concerned, or emitted as
 * signals, and do nothing when that feature is absent.
 */
#include "NotchRootState.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"
#include "CorvaneFeatures/Agent/AgentFeature.h"
#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneModels/Media/PlayerCommand.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"

namespace {

/// Stores `value` in `member`; true when it changed.
template <typename T>
bool store(T &member, T value)
{
    // T is deduced from both arguments, so callers pass the member's exact type, such as
    // QList<QColor>() for an empty list.
    if (member == value)
        return false;
    member = std::move(value);
    return true;
}

} // namespace

NotchRootState::NotchRootState(QObject *parent)
    : QObject(parent)
{
}

// Fills all eleven slots before following them once, so the derived values come from the complete
// new set and featuresChanged is emitted a single time. Unlike hold(), it does so even when
// nothing differs.
void NotchRootState::setFeatures(const FeatureRegistry &features)
{
    m_media = features.media();
    m_systemBanners = features.systemBanners();
    m_prayer = features.prayer();
    m_agent = features.agent();
    m_aiUsage = features.aiUsage();
    m_calendar = features.calendar();
    m_moduleCatalogue = features.moduleCatalogue();
    m_fileShelf = features.fileShelf();
    m_panelPresentation = features.panelPresentation();
    m_dashboardNavigation = features.dashboardNavigation();
    m_audioSpectrum = features.audioSpectrum();
    followFeatures();
    emit featuresChanged();
}

// The body of the single-feature setters. A null `feature` empties the slot, and the values
// derived from it fall back to their defaults. The slot is a QPointer: it does not own the feature
// and turns null by itself when the feature is destroyed.
template <typename Feature>
bool NotchRootState::hold(QPointer<Feature> &slot, Feature *feature)
{
    if (slot == feature)
        return false;
    slot = feature;
    followFeatures();
    emit featuresChanged();
    return true;
}

// The getters return null once a feature is gone, so callers have to check.
MediaFeature *NotchRootState::media() const { return m_media; }
void NotchRootState::setMedia(MediaFeature *feature) { hold(m_media, feature); }
SystemBannersFeature *NotchRootState::systemBanners() const { return m_systemBanners; }
void NotchRootState::setSystemBanners(SystemBannersFeature *feature) { hold(m_systemBanners, feature); }
PrayerFeature *NotchRootState::prayer() const { return m_prayer; }
void NotchRootState::setPrayer(PrayerFeature *feature) { hold(m_prayer, feature); }
AgentFeature *NotchRootState::agent() const { return m_agent; }
void NotchRootState::setAgent(AgentFeature *feature) { hold(m_agent, feature); }
AIUsageFeature *NotchRootState::aiUsage() const { return m_aiUsage; }
void NotchRootState::setAIUsage(AIUsageFeature *feature) { hold(m_aiUsage, feature); }
CalendarFeature *NotchRootState::calendar() const { return m_calendar; }
void NotchRootState::setCalendar(CalendarFeature *feature) { hold(m_calendar, feature); }
ModuleCatalogueFeature *NotchRootState::moduleCatalogue() const { return m_moduleCatalogue; }
void NotchRootState::setModuleCatalogue(ModuleCatalogueFeature *feature) { hold(m_moduleCatalogue, feature); }
FileShelfFeature *NotchRootState::fileShelf() const { return m_fileShelf; }
void NotchRootState::setFileShelf(FileShelfFeature *feature) { hold(m_fileShelf, feature); }
PanelPresentationFeature *NotchRootState::panelPresentation() const { return m_panelPresentation; }
void NotchRootState::setPanelPresentation(PanelPresentationFeature *feature) { hold(m_panelPresentation, feature); }
DashboardNavigationFeature *NotchRootState::dashboardNavigation() const { return m_dashboardNavigation; }
void NotchRootState::setDashboardNavigation(DashboardNavigationFeature *feature) { hold(m_dashboardNavigation, feature); }
AudioSpectrumFeature *NotchRootState::audioSpectrum() const { return m_audioSpectrum; }
void NotchRootState::setAudioSpectrum(AudioSpectrumFeature *feature) { hold(m_audioSpectrum, feature); }

// Hands out the feature's service, not the feature itself; null while no feature is held.
QObject *NotchRootState::spectrumSource() const
{
    return m_audioSpectrum ? &m_audioSpectrum->service() : nullptr;
}

// Starts over on each call instead of working out which slot changed. It emits no featuresChanged
// of its own; each caller does that afterwards, when the derived values are already up to date.
void NotchRootState::followFeatures()
{
    // Without this, a feature that stays in its slot would be connected again and run each update
    // twice per signal.
    for (const QMetaObject::Connection &connection : std::as_const(m_following))
        disconnect(connection);
    m_following.clear();
    // Every connection is recorded in m_following, so that the next rebuild can drop it.
    const auto follow = [this](const auto *sender, auto signal, void (NotchRootState::*update)()) {
        m_following.append(connect(sender, signal, this, update));
    };
    // A feature that goes is an empty one from then on.
    const auto followLife = [this](const QObject *feature) {
        // QObject clears its QPointers before it emits destroyed(), so the slot is already null
        // here and the rebuild skips the dying feature.
        m_following.append(connect(feature, &QObject::destroyed, this, [this] {
            followFeatures();
            emit featuresChanged();
        }));
    };

    if (m_media) {
        // The values are followed on the feature's state object, its end on the feature itself.
        const MediaState *state = m_media->state();
        follow(state, &MediaState::mediaChanged, &NotchRootState::updateMedia);
        follow(state, &MediaState::artworkChanged, &NotchRootState::updateMedia);
        follow(state, &MediaState::artworkWaveColorsChanged, &NotchRootState::updateWave);
        follow(state, &MediaState::artworkWaveAverageChanged, &NotchRootState::updateWave);
        followLife(m_media);
    }
    if (m_systemBanners) {
        follow(m_systemBanners->state(), &SystemBannersState::systemEventChanged, &NotchRootState::updateSystemEvent);
        followLife(m_systemBanners);
    }
    if (m_prayer) {
        const PrayerState *state = m_prayer->state();
        follow(state, &PrayerState::adhanActivePrayerChanged, &NotchRootState::updateAdhan);
        // The glance shows the next prayer's time as text, so the 24-hour setting counts as an
        // input as well. A change of the active adhan therefore runs both updateAdhan() and
        // updateGlance().
        for (auto input : {&PrayerState::adhanActivePrayerChanged, &PrayerState::prayerChanged,
                           &PrayerState::prayerUses24HourChanged})
            follow(state, input, &NotchRootState::updateGlance);
        followLife(m_prayer);
    }
    if (m_agent) {
        follow(m_agent->state(), &AgentState::agentCompactStatusChanged, &NotchRootState::updatePills);
        followLife(m_agent);
    }
    if (m_aiUsage) {
        follow(m_aiUsage->state(), &AIUsageState::agentHookCurrentChanged, &NotchRootState::updatePills);
        followLife(m_aiUsage);
    }
    if (m_calendar) {
        follow(m_calendar->state(), &CalendarFeatureState::calendarChanged, &NotchRootState::updateGlance);
        followLife(m_calendar);
    }
    if (m_moduleCatalogue) {
        // The generic lambda expects a raw pointer and cannot deduce one from a QPointer, hence
        // data().
        follow(m_moduleCatalogue.data(), &ModuleCatalogueFeature::visibleModulesChanged, &NotchRootState::updateModules);
        followLife(m_moduleCatalogue);
    }
    // No stored value is derived from these four, so only their end is followed.
    for (const QObject *feature : std::initializer_list<const QObject *>{
             m_fileShelf, m_panelPresentation, m_dashboardNavigation, m_audioSpectrum}) {
        if (feature)
            followLife(feature);
    }

    // These run for empty slots too: that is how the values of a feature that has gone are reset.
    // Each emits only if its own values changed.
    updateMedia();
    updateWave();
    updateSystemEvent();
    updateAdhan();
    updatePills();
    updateModules();
    updateGlance();
}

void NotchRootState::updateMedia()
{
    const MediaState *state = m_media ? m_media->state() : nullptr;
    // Without a feature an empty snapshot stands in, so the same comparisons also clear the old
    // values.
    const MediaSnapshot media = state ? state->media() : MediaSnapshot{};
    bool changed = store(m_mediaAvailable, media.isAvailable());
    // With `|=` every store runs; a short-circuiting `||` would skip the remaining members after
    // the first change.
    changed |= store(m_mediaPlaying, media.isPlaying);
    changed |= store(m_mediaBundleID, media.effectiveBundleID().value_or(QString()));
    // The same image is known by its key, without comparing its pixels.
    const QImage artwork = state ? state->artwork() : QImage();
    if (artwork.cacheKey() != m_artwork.cacheKey() || artwork.isNull() != m_artwork.isNull()) {
        m_artwork = artwork;
        changed = true;
    }
    if (changed)
        emit mediaChanged();
}

// Kept apart from updateMedia() so that new wave colours do not notify the readers of the track
// and artwork.
void NotchRootState::updateWave()
{
    const MediaState *state = m_media ? m_media->state() : nullptr;
    bool changed = store(m_artworkWaveColors, state ? state->artworkWaveColors() : QList<QColor>());
    changed |= store(m_artworkWaveAverage, state ? state->artworkWaveAverage() : std::nullopt);
    if (changed)
        emit waveChanged();
}

void NotchRootState::updateSystemEvent()
{
    std::optional<SystemEvent> event = m_systemBanners ? m_systemBanners->state()->systemEvent() : std::nullopt;
    // An equal event stops here, so m_shownEvent is rebuilt only together with m_systemEvent and
    // the two stay in step.
    if (!store(m_systemEvent, std::move(event)))
        return;
    m_shownEvent = m_systemEvent ? SystemEventShown::of(*m_systemEvent) : SystemEventShown();
    emit systemEventChanged();
}

// Asks the stored event, since its shown form carries no height; 0 while there is no event.
double NotchRootState::systemEventHeight() const
{
    return m_systemEvent ? m_systemEvent->preferredHeight() : 0;
}

void NotchRootState::updateAdhan()
{
    // A missing prayer feature counts as not playing, so removing it during an adhan turns the
    // flag off and signals.
    if (store(m_adhanPlaying, m_prayer && m_prayer->state()->adhanActivePrayer().has_value()))
        emit adhanPlayingChanged();
}

void NotchRootState::updatePills()
{
    // Both pill flags share one signal, as either source can change what the compact notch shows.
    bool changed = store(m_agentHasCompactStatus, m_agent && m_agent->state()->agentCompactStatus());
    // The hook centre's session, there only while the centre has a pill.
    changed |= store(m_hookHasCompactStatus, m_aiUsage && m_aiUsage->state()->agentHookCurrent().has_value());
    if (changed)
        emit pillsChanged();
}

void NotchRootState::updateModules()
{
    if (store(m_enabledModules, m_moduleCatalogue ? m_moduleCatalogue->visibleModules() : QList<ModuleID>()))
        emit modulesChanged();
}

// Converts the ids to their raw form anew on every call, keeping the catalogue's order.
QStringList NotchRootState::enabledModules() const
{
    QStringList raw;
    raw.reserve(m_enabledModules.size());
    for (const ModuleID module : m_enabledModules)
        raw.append(toRaw(module));
    return raw;
}

void NotchRootState::updateGlance()
{
    // Stays at its default when there is no prayer feature or no upcoming prayer, which clears an
    // earlier glance below.
    WelcomePrayerGlance nextPrayer;
    if (m_prayer) {
        // The feature's own clock decides what comes next, and it is read only when this method
        // runs.
        if (const std::optional<UpcomingPrayer> upcoming = m_prayer->nextPrayer(m_prayer->now())) {
            nextPrayer = {upcoming->prayer.name, upcoming->prayer.displayValue(m_prayer->state()->prayerUses24Hour()),
                          upcoming->prayer.symbol()};
        }
    }
    WelcomeEventGlance calendarEvent;
    if (m_calendar) {
        if (const std::optional<CalendarEvent> event = m_calendar->state()->calendar().event())
            calendarEvent = {event->title, event->isAllDay, event->startDate};
    }
    // Both halves are worked out before either is stored, so one glanceChanged covers a change in
    // both.
    bool changed = store(m_nextPrayer, std::move(nextPrayer));
    changed |= store(m_calendarEvent, std::move(calendarEvent));
    if (changed)
        emit glanceChanged();
}

// The playback commands touch no member here: the new state comes back through the media feature's
// signals and updateMedia().
void NotchRootState::togglePlayback()
{
    if (m_media)
        m_media->send({PlayerCommand::Toggle{}});
}

void NotchRootState::nextTrack()
{
    if (m_media)
        m_media->send({PlayerCommand::Next{}});
}

void NotchRootState::previousTrack()
{
    if (m_media)
        m_media->send({PlayerCommand::Previous{}});
}

// The list is passed on as it is; picking out local files is the work of
// ShelfDropFilter::accepted().
void NotchRootState::addShelfItems(const QList<QUrl> &urls)
{
    if (m_fileShelf)
        m_fileShelf->addShelfItems(urls);
}

void NotchRootState::closeSearch()
{
    if (m_panelPresentation)
        m_panelPresentation->closeSearch();
}

void NotchRootState::stopAdhan()
{
    if (m_prayer)
        m_prayer->stopAdhan();
}

// Takes the action from the event handed in, not from m_systemEvent, so a press acts on what the
// view was showing even if a newer event has arrived.
void NotchRootState::performSystemEventAction(const SystemEventShown &event)
{
    if (event.action)
        emit systemEventActionRequested(*event.action);
}

void NotchRootState::openAgentSettings()
{
    // Settings first: dismissing takes the composer away.
    if (m_dashboardNavigation)
        m_dashboardNavigation->openModuleSettings(ModuleID::computerAgent);
    // Independent of the step above: the composer is dismissed even when there is no navigation
    // feature to open the settings.
    if (m_agent)
        m_agent->dismissAgent();
}

void NotchRootState::dismissAgentHooks()
{
    if (m_aiUsage)
        m_aiUsage->dismissAgentHooks();
}

// Only passes the wish on; the tick itself is up to whoever is connected to the signal.
void NotchRootState::hapticTick()
{
    emit hapticTickRequested();
}

void NotchRootState::toggleModuleFromSearch(Module::ID module)
{
    // An id that Module::known() does not recognise is ignored, as is any id while no catalogue is
    // held.
    if (const std::optional<ModuleID> id = Module::known(module); id && m_moduleCatalogue)
        m_moduleCatalogue->toggleModuleFromSearch(*id);
}

#include "moc_NotchRootState.cpp"
