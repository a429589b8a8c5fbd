/*
 * Joins the app model's many features into the single source the notch panels read and command.
 * State changes that affect size reach layoutDidChange(), which emits the model's layoutChanged;
 * whoever lays the panels out then calls settings() for a new snapshot. Two remembered values, the
 * event strip's height and the list of unconfigured bands, keep frequent signals from causing
 * layouts that would change nothing. Commands go the other way, straight to the feature concerned.
 * The model and the agent are held by reference and must outlive this object.
 */
#include "AppModelPanelModel.h"

#include "AppModelDeckTarget.h"
#include "CorvaneFeatures/Agent/AgentFeature.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"
#include "ShellAgent.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/LockScreen/LockScreenContent.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"
#include "CorvaneModels/System/SystemEventAction.h"
#include "CorvanePanelUI/Bands/BandViewLogic.h"
#include "CorvaneServices/Desktop/Haptics.h"
#include "CorvaneServices/Desktop/PowerProfileMonitor.h"
#include "CorvaneSharedUI/Motion/Motion.h"

#include <QtDBus/QDBusConnection>

using namespace Qt::StringLiterals;

// The connections below use m_layoutFollower as their context because this class is not used as a
// QObject itself. Their lambdas capture this, so they must end with it. The follower is declared
// after m_motion and m_powerProfiles and is therefore destroyed before them, taking the
// connections along while both senders still exist.
AppModelPanelModel::AppModelPanelModel(AbstractAppModel &model, ShellAgent &agent)
    : m_model(model)
    , m_agent(agent)
    , m_motion(std::make_unique<Motion>(QDBusConnection::sessionBus(), Motion::overrideFromEnvironment()))
    , m_powerProfiles(std::make_unique<PowerProfileMonitor>(QDBusConnection::systemBus()))
    , m_deckTarget(std::make_unique<AppModelDeckTarget>(model))
{
    // No layout is tied to the power profile here: settings() reads it into lowPower, and panels
    // can listen to the monitor through powerProfiles().
    m_powerProfiles->start();
    // The desktop's reduce-motion switch changes how every panel lays out.
    QObject::connect(m_motion.get(), &Motion::reduceChanged, &m_layoutFollower, [this] { layoutDidChange(); });
    // The banner's strip grows or shrinks the panel window.
    QObject::connect(m_model.systemBanners()->state(), &SystemBannersState::systemEventChanged, &m_layoutFollower,
                     [this] { followEventHeight(); });
    // An event may already be showing at this point, and no change signal would tell of it.
    // m_eventHeight starts at 0, so without an event this call emits nothing.
    followEventHeight();

    // The deck's rows and bands grow and shrink the expanded panel.
    for (auto changed : {&DeckLayoutFeature::layoutCardRowsHeightChanged, &DeckLayoutFeature::lyricsBandHeightChanged})
        QObject::connect(m_model.deckLayout(), changed, &m_layoutFollower, [this] { layoutDidChange(); });
    QObject::connect(m_model.moduleCatalogue(), &ModuleCatalogueFeature::visibleModulesChanged, &m_layoutFollower,
                     [this] { layoutDidChange(); });
    QObject::connect(m_model.quran()->state(), &QuranState::quranExpandedChanged, &m_layoutFollower,
                     [this] { layoutDidChange(); });
    QObject::connect(m_model.pdfQuickEdit()->state(), &PDFQuickEditState::pdfDocumentOpenChanged, &m_layoutFollower,
                     [this] { layoutDidChange(); });
    QObject::connect(m_model.media()->state(), &MediaState::showsTrackDetailsChanged, &m_layoutFollower,
                     [this] { layoutDidChange(); });
    QObject::connect(m_model.lyrics()->state(), &LyricsState::showsLyricsFocusChanged, &m_layoutFollower,
                     [this] { layoutDidChange(); });
    QObject::connect(m_model.agent()->state(), &AgentState::agentComposerHeightChanged, &m_layoutFollower,
                     [this] { layoutDidChange(); });
    // A band set up (or emptied) grows (or shrinks) with the deck; the states it is told by
    // change far more often than that.
    m_unconfiguredBands = unconfiguredBands();
    // Compares the list as it is now with the one remembered. With bands A and B unconfigured,
    // setting up B turns [A, B] into [A] and asks for one layout; later changes to B's data give
    // [A] again and return early. The list is filled before the connections are made, so the first
    // signal is compared with real content and not with an empty list.
    const auto bandsMayChange = [this] {
        QList<ModuleID> bands = unconfiguredBands();
        if (bands == m_unconfiguredBands)
            return;
        // Stored before the request, because directly connected slots run inside the emit; one
        // that led back here would otherwise see the old list and ask again.
        m_unconfiguredBands = std::move(bands);
        layoutDidChange();
    };
    // The rule in unconfiguredBands() takes both the recordings and the running recording as
    // input, so either signal can change its result.
    for (auto changed : {&VoiceMemoState::audioRecordingsChanged, &VoiceMemoState::isRecordingAudioChanged})
        QObject::connect(m_model.voiceMemo()->state(), changed, &m_layoutFollower, bandsMayChange);
    QObject::connect(m_model.smartHome()->state(), &SmartHomeState::tuyaChanged, &m_layoutFollower, bandsMayChange);
    QObject::connect(m_model.calendar()->state(), &CalendarFeatureState::calendarChanged, &m_layoutFollower,
                     bandsMayChange);
    // The same signal already asks for a layout above. This second connection keeps the remembered
    // list in step with the modules shown; without it, a later calendar or recording change would
    // be compared with bands that are no longer visible.
    QObject::connect(m_model.moduleCatalogue(), &ModuleCatalogueFeature::visibleModulesChanged, &m_layoutFollower,
                     bandsMayChange);
}

FeatureRegistry *AppModelPanelModel::features()
{
    return m_model.features();
}

NotchAppearanceState *AppModelPanelModel::appearance()
{
    return m_model.notchAppearance()->state();
}

CompactWaveState *AppModelPanelModel::compactWave()
{
    return m_model.compactWave()->state();
}

// The target stays owned by this object, so the pointer must not be deleted by the caller or used
// after this object is gone.
DeckLayoutTarget *AppModelPanelModel::deckTarget()
{
    return m_deckTarget.get();
}

// Defaulted here and not in the header, which only forward-declares Motion, PowerProfileMonitor
// and AppModelDeckTarget: unique_ptr needs the complete types to delete them.
AppModelPanelModel::~AppModelPanelModel() = default;

// Asks for a layout only if the strip's height differs from the one last laid out, with no event
// counting as 0. Heights of 0, 40, 40 and 0 in turn give two requests, one when the strip appears
// and one when it goes. Replacing an event by another of equal height gives none.
void AppModelPanelModel::followEventHeight()
{
    const std::optional<SystemEvent> event = m_model.systemBanners()->state()->systemEvent();
    const double eventHeight = event ? event->preferredHeight() : 0;
    if (eventHeight != m_eventHeight) {
        // The new height is stored first, so that a slot running inside the emit finds it up to
        // date.
        m_eventHeight = eventHeight;
        layoutDidChange();
    }
}

// Fills a new snapshot on each call and returns it by value. A caller that keeps one does not see
// later changes and has to read again after layoutChanged. A setting added here that affects the
// panels' size also needs a connection in the constructor, or the panels keep their old size until
// something else asks for a layout.
NotchPanelSettings AppModelPanelModel::settings() const
{
    NotchPanelSettings settings;
    const NotchAppearanceState &look = *m_model.notchAppearance()->state();
    settings.compactWidth = look.compactWidth();
    settings.expandedWidth = look.expandedWidth();
    settings.expandedHeightPadding = look.expandedHeightPadding();
    settings.cornerRadius = look.cornerRadius();
    settings.expandedTopLeadingRadius = look.expandedTopLeadingRadius();
    settings.expandedTopTrailingRadius = look.expandedTopTrailingRadius();
    settings.expandedBottomLeadingRadius = look.expandedBottomLeadingRadius();
    settings.expandedBottomTrailingRadius = look.expandedBottomTrailingRadius();
    settings.shoulderWidth = look.shoulderWidth();
    settings.shoulderHeight = look.shoulderHeight();
    settings.shoulderRadius = look.shoulderRadius();
    settings.shoulderInset = look.shoulderInset();

    settings.ambientLightEnabled = look.ambientLightEnabled();
    settings.ambientInCompactView = look.ambientInCompactView();
    settings.ambientInExpandedView = look.ambientInExpandedView();
    settings.ambientSpread = look.ambientSpread();
    settings.ambientBrightness = look.ambientBrightness();
    settings.ambientPulseSpeed = look.ambientPulseSpeed();
    settings.ambientPalette = look.ambientPalette();

    settings.hoverBeamEnabled = look.hoverBeamEnabled();
    settings.hoverBeamInCompact = look.hoverBeamInCompact();
    settings.hoverBeamGradient = look.hoverBeamGradient();
    settings.hoverBeamAnimation = look.hoverBeamAnimation();
    settings.hoverBeamSpeed = look.hoverBeamSpeed();
    settings.hoverBeamBrightness = look.hoverBeamBrightness();
    settings.hoverBeamSpread = look.hoverBeamSpread();
    settings.hoverBeamWidth = look.hoverBeamWidth();

    const PanelBehaviorState &behavior = *m_model.panelBehavior()->state();
    settings.expandOnHover = behavior.expandOnHover();
    settings.collapseDelay = behavior.collapseDelay();
    settings.suppressAutoDismiss = m_model.linkShortcuts()->state()->suppressAutoDismiss();
    settings.layoutEditing = m_model.deckLayout()->state()->layoutEditing();
    settings.dictionaryFieldFocused = m_model.dictionary()->state()->dictionaryFieldFocused();
    settings.devToolsFieldFocused = m_model.panelPresentation()->state()->devToolsFieldFocused();
    // Panels learn only that an adhan is playing; which prayer it belongs to is dropped here.
    settings.adhanPlaying = m_model.prayer()->state()->adhanActivePrayer().has_value();
    // A task of the agent keeps the panel compact while it works; the composer takes its height.
    const AgentState &agent = *m_model.agent()->state();
    settings.agentBusy = agent.agentActive();
    settings.agentComposerHeight = agent.agentComposerHeight();

    settings.selectedDisplay = behavior.selectedDisplay();
    settings.selectedDisplayID = behavior.selectedDisplayID();
    settings.showOnLockScreen = m_model.lockScreen()->state()->showOnLockScreen();
    settings.lockScreenContentHeight = m_model.lockScreenContent().sections().contentHeight();
    // Without an event the field keeps the default NotchPanelSettings gives it. The height comes
    // from the same preferredHeight() that followEventHeight() compares, so a new value here goes
    // with a layout request there.
    if (const std::optional<SystemEvent> event = m_model.systemBanners()->state()->systemEvent())
        settings.systemEventHeight = event->preferredHeight();
    settings.reduceMotion = m_motion->reduce();
    settings.lowPower = m_powerProfiles->lowPower();

    // The deck: its modules and heights size the expanded panel.
    settings.visibleModules = m_model.moduleCatalogue()->visibleModules();
    settings.visibleCardModules = m_model.moduleCatalogue()->visibleCardModules();
    settings.cameraPreviewExpanded = m_model.deckLayout()->state()->cameraPreviewExpanded();
    settings.quranExpanded = m_model.quran()->state()->quranExpanded();
    settings.pdfDocumentOpen = m_model.pdfQuickEdit()->state()->pdfDocumentOpen();
    settings.showsTrackDetails = m_model.media()->state()->showsTrackDetails();
    settings.showsLyricsFocus = m_model.lyrics()->state()->showsLyricsFocus();
    settings.layoutCardRowsHeight = m_model.deckLayout()->layoutCardRowsHeight();
    settings.lyricsBandHeight = m_model.deckLayout()->lyricsBandHeight();
    // Worked out afresh and not taken from m_unconfiguredBands, which only records what the last
    // request was based on.
    settings.unconfiguredBands = unconfiguredBands();
    return settings;
}

// The result keeps the order of visibleModules(). Since the constructor's check compares whole
// lists, swapping two unconfigured bands counts as a change too. With no visible modules the list
// is empty.
QList<ModuleID> AppModelPanelModel::unconfiguredBands() const
{
    // The deck's own rule: a band with nothing set up yet is as tall as its empty state.
    const TuyaState tuya = m_model.smartHome()->state()->tuya();
    // The inputs of the rule do not depend on the module, so they are read once ahead of the loop
    // and all modules are judged by the same state.
    const CalendarState calendar = m_model.calendar()->state()->calendar();
    const VoiceMemoState &memos = *m_model.voiceMemo()->state();
    const bool hasRecordings = !memos.audioRecordings().isEmpty();
    const bool recording = memos.isRecordingAudio();
    QList<ModuleID> bands;
    for (ModuleID module : m_model.moduleCatalogue()->visibleModules()) {
        if (BandViewLogic::isUnconfigured(module, tuya, calendar, hasRecordings, recording))
            bands.append(module);
    }
    return bands;
}

bool AppModelPanelModel::isExpanded() const
{
    return m_model.panelPresentation()->state()->isExpanded();
}

// Emits the app model's signal and not one of its own, so that every listener on the model hears
// it, among them the callback set with AppModelShell::setOnLayoutChange(). Direct connections run
// before this returns, so callers update their remembered values first.
void AppModelPanelModel::layoutDidChange()
{
    Q_EMIT m_model.layoutChanged();
}

void AppModelPanelModel::setExpanded(bool expanded)
{
    m_model.panelPresentation()->setExpanded(expanded);
}

void AppModelPanelModel::storeExpanded(bool expanded)
{
    m_model.panelPresentation()->storeExpanded(expanded);
}

void AppModelPanelModel::restoreLockWallpaper()
{
    m_model.lockScreen()->restoreLockWallpaper();
}

void AppModelPanelModel::openDashboard()
{
    m_model.dashboardNavigation()->bringDashboardForward();
}

void AppModelPanelModel::setDictionaryFieldFocused(bool focused)
{
    m_model.dictionary()->setDictionaryFieldFocused(focused);
}

void AppModelPanelModel::setDevToolsFieldFocused(bool focused)
{
    m_model.panelPresentation()->setDevToolsFieldFocused(focused);
}

// Goes through the agent interface, unlike the other operations here, which act on the model.
void AppModelPanelModel::dismissAgentComposer()
{
    m_agent.dismiss();
}

void AppModelPanelModel::publishWidgetSnapshot()
{
    m_model.widgetSnapshot().publishWidgetSnapshot();
}

void AppModelPanelModel::performSystemEventAction(SystemEventAction action)
{
    m_model.performSystemEventAction(action);
}

void AppModelPanelModel::hapticTick()
{
    Haptics::tick(m_model.defaults());
}
