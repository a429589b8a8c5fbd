#pragma once

#include "CorvaneCore/State/Features/FeatureStates.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"

#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneModels/Knock/KnockAction.h"
#include "CorvaneModels/Layout/CardSize.h"
#include "CorvaneModels/Media/PlayerCommand.h"
#include "CorvaneModels/System/BatterySnapshot.h"
#include "CorvaneModels/System/SystemEvent.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvaneServices/Media/M3ULoader.h"
#include "CorvaneServices/Media/StreamPlayer.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AIUsageService;
class AgentHookCenter;
class AlertSound;
class AppModelFactory;
class ArtworkService;
class AudioRecorderService;
class AudioSpectrumService;
class BookService;
class CalendarService;
class ClickUpService;
class AgentSession;
class ClipboardPoll;
class ModuleLoop;
class RefreshDispatch;
class StoreLoop;
class SystemLoop;
class CryptoService;
class DesktopFiles;
class DesktopNotifications;
class CurrencyService;
class DeliveryService;
class DictionaryService;
class FirebaseInstallationService;
class FootballService;
class KeepAwakeService;
class KeyboardLockService;
class KnockDetectionService;
class LinkPreviewService;
class LiveTranscriber;
class LocationService;
class LyricsService;
class MediaKeySource;
class MediaService;
class MenuBarWallpaperService;
class LockScreenContent;
class LockWallpaperService;
class PrayerService;
class TVRemoteService;
class QColor;
class QJSEngine;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QQmlEngine;
class RemoteFeatureFlagService;
class ScreenTimeService;
class SettingsStore;
class StockService;
class SystemEventService;
class SystemMonitorService;
class SystemSampler;
class NetworkReachability;
class WeatherService;
class WidgetSnapshotPublisher;

/// The one central object of the application: every window, card and loop reads it, and every
/// user action goes through one of its operations. It owns the services and the features for
/// the whole run and connects the flows between features. It lives on the GUI thread and has
/// no locks.
///
/// Creation takes the initial values, reads the settings, restores the caches and hands over
/// to the background credentials load; nothing runs until start(). Each feature's operations
/// live in its feature; the model's own flows in AppModel+<Area>.cpp.
class AppModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes and owns the model.")
    /// The typed feature states handed to the views.
    Q_PROPERTY(FeatureStates *features READ features CONSTANT FINAL)

public:
    /// Told the name of each dispatched operation and loop step, for sequence tests.
    using OperationTrace = std::function<void(QLatin1StringView)>;


    /// A model of the factory's objects, which it keeps (tests give fakes). Runs creation.
    explicit AppModel(std::unique_ptr<AppModelFactory> factory, QObject *parent = nullptr);
    ~AppModel() override;

    /// The current time, as the model reads it (the factory's clock).
    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] SleepClock &clock() const;

    // Owned objects, in creation order.
    [[nodiscard]] AgentSession &agentSession() const { return *m_agentSession; }
    [[nodiscard]] AgentHookCenter &agentHooks() const { return *m_agentHooks; }
    // The features, each the one owner of its state.
    [[nodiscard]] ClickUpFeature *clickUp() const { return m_clickUp; }
    [[nodiscard]] WeatherFeature *weather() const { return m_weather; }
    [[nodiscard]] TodoFeature *todo() const { return m_todo; }
    [[nodiscard]] NotesFeature *notes() const { return m_notes; }
    [[nodiscard]] BooksFeature *books() const { return m_books; }
    [[nodiscard]] ReminderFeature *reminder() const { return m_reminder; }
    [[nodiscard]] CalendarFeature *calendar() const { return m_calendar; }
    [[nodiscard]] PrayerFeature *prayer() const { return m_prayer; }
    [[nodiscard]] LocationFeature *location() const { return m_location; }
    [[nodiscard]] QuranFeature *quran() const { return m_quran; }
    [[nodiscard]] MarketsFeature *markets() const { return m_markets; }
    [[nodiscard]] RevenueFeature *revenue() const { return m_revenue; }
    [[nodiscard]] TVRemoteFeature *tvRemote() const { return m_tvRemote; }
    [[nodiscard]] PDFQuickEditFeature *pdfQuickEdit() const { return m_pdfQuickEdit; }
    [[nodiscard]] SmartHomeFeature *smartHome() const { return m_smartHome; }
    [[nodiscard]] AnalyticsFeature *analytics() const { return m_analytics; }
    [[nodiscard]] UptimeFeature *uptime() const { return m_uptime; }
    [[nodiscard]] CloudflareFeature *cloudflare() const { return m_cloudflare; }
    [[nodiscard]] DeliveryFeature *delivery() const { return m_delivery; }
    [[nodiscard]] AgentFeature *agent() const { return m_agent; }
    [[nodiscard]] AIUsageFeature *aiUsage() const { return m_aiUsage; }
    [[nodiscard]] LyricsFeature *lyrics() const { return m_lyrics; }
    [[nodiscard]] MediaFeature *media() const { return m_media; }
    [[nodiscard]] SpeedTestFeature *speedTest() const { return m_speedTest; }
    [[nodiscard]] KeepAwakeFeature *keepAwake() const { return m_keepAwake; }
    [[nodiscard]] PanelPresentationFeature *panelPresentation() const { return m_panelPresentation; }
    [[nodiscard]] AudioSpectrumFeature *audioSpectrum() const { return m_audioSpectrum; }
    [[nodiscard]] StoresFeature *stores() const { return m_stores; }
    [[nodiscard]] TranscriptFeature *transcript() const { return m_transcript; }
    [[nodiscard]] DictionaryFeature *dictionary() const { return m_dictionary; }
    [[nodiscard]] OCRFeature *ocr() const { return m_ocr; }
    [[nodiscard]] ImageConverterFeature *imageConverter() const { return m_imageConverter; }
    [[nodiscard]] M3UFeature *m3u() const { return m_m3u; }
    [[nodiscard]] ClipboardFeature *clipboard() const { return m_clipboard; }
    [[nodiscard]] FileShelfFeature *fileShelf() const { return m_fileShelf; }
    [[nodiscard]] VoiceMemoFeature *voiceMemo() const { return m_voiceMemo; }
    [[nodiscard]] FootballFeature *football() const { return m_football; }
    [[nodiscard]] NewsFeedFeature *newsFeed() const { return m_newsFeed; }
    [[nodiscard]] FeedbackFeature *feedback() const { return m_feedback; }
    [[nodiscard]] AudioOutputsFeature *audioOutputs() const { return m_audioOutputs; }
    [[nodiscard]] LinkShortcutsFeature *linkShortcuts() const { return m_linkShortcuts; }
    [[nodiscard]] QuickLaunchFeature *quickLaunch() const { return m_quickLaunch; }
    [[nodiscard]] ColorPickerFeature *colorPicker() const { return m_colorPicker; }
    [[nodiscard]] AirDropFeature *airDrop() const { return m_airDrop; }
    [[nodiscard]] HotKeysFeature *hotKeys() const { return m_hotKeys; }
    [[nodiscard]] UpdatesFeature *updates() const { return m_updates; }
    [[nodiscard]] TranslateFeature *translate() const { return m_translate; }
    [[nodiscard]] FocusFeature *focusTimer() const { return m_focusTimer; }
    [[nodiscard]] NotchAppearanceFeature *notchAppearance() const { return m_notchAppearance; }
    [[nodiscard]] CompactWaveFeature *compactWave() const { return m_compactWave; }
    [[nodiscard]] KeyboardLockFeature *keyboardLock() const { return m_keyboardLock; }
    [[nodiscard]] KnockFeature *knock() const { return m_knock; }
    [[nodiscard]] OnboardingFeature *onboarding() const { return m_onboarding; }
    [[nodiscard]] GeneralSettingsFeature *generalSettings() const { return m_generalSettings; }
    [[nodiscard]] PanelBehaviorFeature *panelBehavior() const { return m_panelBehavior; }
    [[nodiscard]] ClockFeature *clockSettings() const { return m_clockSettings; }
    [[nodiscard]] ScreenTimeFeature *screenTime() const { return m_screenTime; }
    [[nodiscard]] CameraFeature *camera() const { return m_camera; }
    [[nodiscard]] SystemBannersFeature *systemBanners() const { return m_systemBanners; }
    [[nodiscard]] DeckLayoutFeature *deckLayout() const { return m_deckLayout; }
    [[nodiscard]] LockScreenFeature *lockScreen() const { return m_lockScreen; }
    [[nodiscard]] SystemStatusFeature *systemStatus() const { return m_systemStatus; }
    [[nodiscard]] QuickTogglesFeature *quickToggles() const { return m_quickToggles; }
    [[nodiscard]] BluetoothFeature *bluetooth() const { return m_bluetooth; }
    [[nodiscard]] ModuleCatalogueFeature *moduleCatalogue() const { return m_moduleCatalogue; }
    [[nodiscard]] DashboardNavigationFeature *dashboardNavigation() const { return m_dashboardNavigation; }
    [[nodiscard]] FeatureStates *features() const { return m_features; }
    [[nodiscard]] KeepAwakeService &keepAwakeService() const { return *m_keepAwakeService; }
    [[nodiscard]] MediaService &mediaService() const { return *m_mediaService; }
    [[nodiscard]] KeyboardLockService &keyboardLockService() const { return *m_keyboardLockService; }
    [[nodiscard]] ScreenTimeService &screenTimeService() const { return *m_screenTimeService; }
    [[nodiscard]] KnockDetectionService &knockDetectionService() const { return *m_knockDetectionService; }
    [[nodiscard]] SettingsStore &defaults() const { return *m_defaults; }

    // Made on first read, then kept.

    /// The system-events feed; its events reach showSystemEvent() while the model exists.
    [[nodiscard]] SystemEventService &systemEventService();

    /// Test hook: told the name of each dispatched operation and loop step. Unset in the
    /// application.
    void setOperationTrace(OperationTrace trace) { m_operationTrace = std::move(trace); }

private:
    // Task handles; each holds the task its operation started.
    TaskHandle m_blackBandTask;    ///< the latest change of the black band over the desktop picture
    TaskHandle m_secretsLoad;      ///< the background credentials load
    /// Set once the loaded credentials are applied; refreshes needing credentials wait for it.
    OneShotEvent m_secretsReady;

    // Bookkeeping shared by the operations; views are never told of its changes.
    bool m_secretsLoaded = false;            ///< the credentials load has been applied
    bool m_remoteCommandsConfigured = false;

public:
    // The refresh schedule: the three loops, made by start() (none before), the refreshes
    // outside their passes and the clipboard poll.
    [[nodiscard]] SystemLoop *systemLoop() const { return m_systemLoop.get(); }
    [[nodiscard]] ModuleLoop *moduleLoop() const { return m_moduleLoop.get(); }
    [[nodiscard]] StoreLoop *storeLoop() const { return m_storeLoop.get(); }
    [[nodiscard]] RefreshDispatch &refreshDispatch() const { return *m_refresh; }
    [[nodiscard]] ClipboardPoll &clipboardPoll() const { return *m_clipboardPoll; }
    // The operations' tasks and the bookkeeping, read by their tests.
    [[nodiscard]] const TaskHandle &blackBandTask() const { return m_blackBandTask; }
    /// The loaded credentials are applied; refreshes needing them go ahead.
    [[nodiscard]] bool secretsReady() const { return m_secretsReady.isSet(); }
    [[nodiscard]] bool secretsLoaded() const { return m_secretsLoaded; }
    [[nodiscard]] bool remoteCommandsConfigured() const { return m_remoteCommandsConfigured; }

    // Creation: the settings reading (AppModel+Settings.cpp) and the feed caches
    // (AppModel+FeedCaches.cpp).
    void restoreExtensionCaches();
    void loadSecretsInBackground();

    // Life cycle (AppModel+Lifecycle.cpp).
    /// Starts the model once: the font, the band, the screens, the event sources and the
    /// loops; a second call does nothing. Returns at once.
    Q_INVOKABLE void start();
    /// The desktop widgets' snapshot, published after each media refresh, as the panel leaves
    /// the lock screen, and whenever what it shows changes.
    [[nodiscard]] WidgetSnapshotPublisher &widgetSnapshot() { return *m_widgetSnapshot; }
    /// Everything enabled modules show, as the shell's menu and the Dashboard's pages ask.
    Q_INVOKABLE void refreshAll();
    void syncAgentEnabled();
    void executeKnockAction(KnockAction action);

    // The user's actions: panel actions (AppModel+Actions.cpp) and web pages
    // (AppModel+WebPages.cpp). executeKnockAction is declared with the life cycle above.
    /// Makes the module installed and switched on, and expands the panel onto it.
    Q_INVOKABLE void launchModule(ModuleID module);
    /// Opens a web or mail link from outside data; anything else is logged and not opened.
    Q_INVOKABLE void openWebPage(const QString &text);



    /// A new player for a media feature (adhan, recitation), from the factory.
    [[nodiscard]] std::unique_ptr<StreamPlayer> makeStreamPlayer(const char *use);
    /// "Dictionaries" in supportFolder(): the only place dictionaries are copied to and deleted from.
    [[nodiscard]] static QString dictionariesFolder();

    // Lock screen (AppModel+LockScreen.cpp).
    /// What the locked notch and the lock-screen deck show now.
    [[nodiscard]] const LockScreenContent &lockScreenContent() const { return *m_lockScreenContent; }
    [[nodiscard]] LockWallpaperService &lockWallpaperService();

    // Quitting (AppModel+Quit.cpp).
    Q_INVOKABLE void quitApp();

    // Credentials (AppModel+Credentials.cpp).
    /// Returns once the loaded credentials are applied (at once after that).
    QCoro::Task<void> awaitSecrets();
    /// Takes what the credentials load found, with the clipboard history it read; only the
    /// load calls it.
    void applyLoadedSecrets(const std::optional<QList<ClipboardClip>> &clips);

    // Workspace reset (AppModel+Workspace.cpp).
    /// The Studio's settings as a fresh launch has them; their keys leave the store.
    Q_INVOKABLE void resetWorkspace();

    /// Publishes the widgets' snapshot again.
    Q_INVOKABLE void refreshWidgetFallback();

    /// The folder of the files the model makes itself: "Corvane" in the user's data folder.
    [[nodiscard]] static QString supportFolder();

    /// A banner's button (AppModel+Actions.cpp). Join: the calendar's event, else the first of
    /// the timeline that has not ended.
    void performSystemEventAction(SystemEventAction action);
protected:
    /// Makes the media feature and connects its banner and widget flows.
    void createMedia();
    /// Makes the lock-screen feature and its content over the other features' states.
    void createLockScreen();

Q_SIGNALS:
    // The windows' notices; the application shell connects to them after creation.
    /// The panels' layout must change.
    void layoutChanged();
    /// A global shortcut changed (the hot keys feature's change, passed on); the key grabs follow.
    void hotKeysChanged();
    void hoverBeamChanged();
    /// A system permission question is about to cover the panel, and is answered.
    void permissionRequestWillBegin();
    void permissionRequestDidEnd();
    /// A colour was picked and copied, as "#RRGGBB".

private:
    // Made last in construction, so each feature starts from the model's values.
    FeatureStates *m_features = nullptr;
    OperationTrace m_operationTrace;

    /// Passes the operation's name to the trace, when one is set.
    void trace(QLatin1StringView operation) const;
    // The user's actions (AppModel+Actions.cpp).

    /// The desktop's file actions, made on first use.
    [[nodiscard]] DesktopFiles &desktopFiles();
    /// Draws and removes the black top-bar band, made on first use.
    [[nodiscard]] MenuBarWallpaperService &menuBarWallpaperService();
    [[nodiscard]] LocationService &locationService();
    // Start-up (AppModel+Lifecycle.cpp).
    void installEventCallbacks();
    void setupRemoteCommands();
    /// Draws the black band into the wallpaper or takes it away, as the general settings say.
    void applyBlackBand();
    /// The machine's readings, made on first use.
    [[nodiscard]] SystemSampler &systemSampler();
    /// Makes the loops, connects what reschedules them and starts them (AppModel+Lifecycle.cpp).
    void startLoops();
    /// Connects what the system loop's and the module loop's next wakes depend on.
    void followForSystemLoop();
    void followForModuleLoop();
    /// Makes the refreshes outside the loops' passes and the clipboard poll, over the features.
    void createRefreshDispatch();

    // Creation, in its four phases (AppModel.cpp, AppModel+Settings.cpp).
    void createOwnedObjects();
    /// What every feature is handed: the store, the clocks, the secrets, the requests and the trace.
    [[nodiscard]] FeatureContext featureContext();
    /// Makes the features, answers their common requests and connects the flows between them.
    void createFeatures();
    /// Makes the module catalogue and connects what follows its changes (AppModel+Catalogue.cpp).
    void createModuleCatalogue();
    /// Makes the deck layout feature over the visible modules; its edits carry the module order.
    void createDeckLayout();
    /// Makes the prayer feature and wires its banner, media pause and place requests.
    void createPrayer();
    void takeInitialValues();
    void readInitialSettings();
    void readSettings();
    void restoreAndCorrect();
    void handOver();

    // Declared first: the factory keeps what the services lean on, so it goes last.
    std::unique_ptr<AppModelFactory> m_factory;
    SleepClock &m_clock;
    /// What the features ask of the rest of the application; connected once in createFeatures().
    FeatureRequests m_requests;

    std::unique_ptr<AgentSession> m_agentSession;
    std::unique_ptr<AgentHookCenter> m_agentHooks;
    std::unique_ptr<LiveTranscriber> m_liveTranscriber;
    std::unique_ptr<DeliveryService> m_deliveryService;
    std::unique_ptr<ClickUpService> m_clickUpService;
    ClickUpFeature *m_clickUp = nullptr;
    std::unique_ptr<SystemMonitorService> m_systemMonitorService;
    std::unique_ptr<KeepAwakeService> m_keepAwakeService;
    std::unique_ptr<MediaService> m_mediaService;
    std::unique_ptr<AudioRecorderService> m_audioRecorder;
    std::unique_ptr<LyricsService> m_lyricsService;
    std::unique_ptr<ArtworkService> m_artworkService;
    std::unique_ptr<CalendarService> m_calendarService;
    std::unique_ptr<WeatherService> m_weatherService;
    WeatherFeature *m_weather = nullptr;
    LocationFeature *m_location = nullptr;
    TodoFeature *m_todo = nullptr;
    NotesFeature *m_notes = nullptr;
    BooksFeature *m_books = nullptr;
    ReminderFeature *m_reminder = nullptr;
    CalendarFeature *m_calendar = nullptr;
    std::unique_ptr<FootballService> m_footballService;
    FootballFeature *m_football = nullptr;
    NewsFeedFeature *m_newsFeed = nullptr;
    FeedbackFeature *m_feedback = nullptr;
    AudioOutputsFeature *m_audioOutputs = nullptr;
    LinkShortcutsFeature *m_linkShortcuts = nullptr;
    QuickLaunchFeature *m_quickLaunch = nullptr;
    ColorPickerFeature *m_colorPicker = nullptr;
    AirDropFeature *m_airDrop = nullptr;
    HotKeysFeature *m_hotKeys = nullptr;
    UpdatesFeature *m_updates = nullptr;
    TranslateFeature *m_translate = nullptr;
    FocusFeature *m_focusTimer = nullptr;
    NotchAppearanceFeature *m_notchAppearance = nullptr;
    CompactWaveFeature *m_compactWave = nullptr;
    KeyboardLockFeature *m_keyboardLock = nullptr;
    KnockFeature *m_knock = nullptr;
    OnboardingFeature *m_onboarding = nullptr;
    GeneralSettingsFeature *m_generalSettings = nullptr;
    PanelBehaviorFeature *m_panelBehavior = nullptr;
    ClockFeature *m_clockSettings = nullptr;
    ScreenTimeFeature *m_screenTime = nullptr;
    CameraFeature *m_camera = nullptr;
    SystemBannersFeature *m_systemBanners = nullptr;
    LockScreenFeature *m_lockScreen = nullptr;
    std::unique_ptr<LockScreenContent> m_lockScreenContent;
    std::unique_ptr<StockService> m_stockService;
    std::unique_ptr<CryptoService> m_cryptoService;
    std::unique_ptr<DictionaryService> m_dictionaryService;
    std::unique_ptr<LinkPreviewService> m_linkPreviewService; ///< made in creation order, handed to m_linkShortcuts
    std::unique_ptr<PrayerService> m_prayerService;
    PrayerFeature *m_prayer = nullptr;
    QuranFeature *m_quran = nullptr;
    MarketsFeature *m_markets = nullptr;
    RevenueFeature *m_revenue = nullptr;
    std::unique_ptr<TVRemoteService> m_tvRemoteService;
    TVRemoteFeature *m_tvRemote = nullptr;
    PDFQuickEditFeature *m_pdfQuickEdit = nullptr;
    SmartHomeFeature *m_smartHome = nullptr;
    AnalyticsFeature *m_analytics = nullptr;
    UptimeFeature *m_uptime = nullptr;
    CloudflareFeature *m_cloudflare = nullptr;
    DeliveryFeature *m_delivery = nullptr;
    AgentFeature *m_agent = nullptr;
    AIUsageFeature *m_aiUsage = nullptr;
    LyricsFeature *m_lyrics = nullptr;
    MediaFeature *m_media = nullptr;
    PanelPresentationFeature *m_panelPresentation = nullptr;
    AudioSpectrumFeature *m_audioSpectrum = nullptr;
    SpeedTestFeature *m_speedTest = nullptr;
    KeepAwakeFeature *m_keepAwake = nullptr;
    DeckLayoutFeature *m_deckLayout = nullptr;
    SystemStatusFeature *m_systemStatus = nullptr;
    QuickTogglesFeature *m_quickToggles = nullptr;
    BluetoothFeature *m_bluetooth = nullptr;
    ModuleCatalogueFeature *m_moduleCatalogue = nullptr;
    DashboardNavigationFeature *m_dashboardNavigation = nullptr;
    ClipboardFeature *m_clipboard = nullptr;
    FileShelfFeature *m_fileShelf = nullptr;
    StoresFeature *m_stores = nullptr;
    TranscriptFeature *m_transcript = nullptr;
    DictionaryFeature *m_dictionary = nullptr;
    OCRFeature *m_ocr = nullptr;
    ImageConverterFeature *m_imageConverter = nullptr;
    M3UFeature *m_m3u = nullptr;
    VoiceMemoFeature *m_voiceMemo = nullptr;
    std::unique_ptr<AIUsageService> m_aiUsageService;
    std::unique_ptr<CurrencyService> m_currencyService;
    std::unique_ptr<KeyboardLockService> m_keyboardLockService;
    std::unique_ptr<AudioSpectrumService> m_audioSpectrumService; ///< made in creation order, handed to m_audioSpectrum
    std::unique_ptr<ScreenTimeService> m_screenTimeService;
    std::unique_ptr<RemoteFeatureFlagService> m_remoteFeatureFlagService;
    std::unique_ptr<FirebaseInstallationService> m_firebaseInstallationService;
    std::unique_ptr<KnockDetectionService> m_knockDetectionService;
    SettingsStore *m_defaults = nullptr;
    std::unique_ptr<BookService> m_bookService;

    std::unique_ptr<SystemEventService> m_systemEventService;
    std::unique_ptr<MenuBarWallpaperService> m_menuBarWallpaperService;
    std::unique_ptr<LockWallpaperService> m_lockWallpaperService;
    std::unique_ptr<DesktopFiles> m_desktopFiles;

    std::unique_ptr<SystemSampler> m_systemSampler;
    std::unique_ptr<MediaKeySource> m_mediaKeySource;

    // The reminder's services, made on first use.
    [[nodiscard]] DesktopNotifications &notifications();
    [[nodiscard]] AlertSound &alertSound();
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<AlertSound> m_alertSound;
    std::unique_ptr<WidgetSnapshotPublisher> m_widgetSnapshot;

    // The refresh schedule; the loops end before the features they drive.
    std::unique_ptr<RefreshDispatch> m_refresh;
    std::unique_ptr<ClipboardPoll> m_clipboardPoll;
    std::unique_ptr<SystemLoop> m_systemLoop;
    std::unique_ptr<NetworkReachability> m_reachability;
    std::unique_ptr<ModuleLoop> m_moduleLoop;
    std::unique_ptr<StoreLoop> m_storeLoop;


    // System tools.
    LivenessGuard m_liveness; ///< last: ends first
};

