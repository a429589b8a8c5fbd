#include "AppModel.h"

#include "AppModelFactory.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"
#include "MediaKeySource.h"
#include "CorvaneCore/Schedule/ClipboardPoll.h"
#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneCore/Schedule/RefreshDispatch.h"
#include "CorvaneCore/Schedule/StoreLoop.h"
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "SettingsSaveNotice.h"
#include "CorvaneServices/Monitor/SystemSampler.h"
#include "CorvaneFeatures/LockScreen/LockScreenContent.h"
#include "CorvaneFeatures/WidgetSnapshot/WidgetReloader.h"
#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Events/FollowSystemSleep.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/ClickUpService.h"
#include "CorvaneServices/Home/BraviaTVRemoteService.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Business/UptimeService.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Desktop/AlertSound.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"
#include "CorvaneServices/Devices/CameraService.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Desktop/ColorPickerPortal.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"
#include "CorvaneServices/Identity/UpdateNoticeSource.h"
#include "CorvaneServices/Desktop/ReadinessProvider.h"

#include <QtDBus/QDBusConnection>
#include "CorvaneServices/Information/Books/BookService.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"
#include "CorvaneServices/Information/Football/FootballService.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"
#include "CorvaneServices/Information/Markets/StockService.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"
#include "CorvaneServices/Input/KeyboardLockService.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/AudioRecorderService.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"
#include "CorvaneServices/Media/LiveTranscriber.h"
#include "CorvaneServices/Media/LyricsService.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Files/SupportFolder.h"
#include "CorvaneServices/Prayer/PrayerService.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtNetwork/QNetworkAccessManager>
#include <QtQml/QQmlEngine>

AppModel::AppModel(std::unique_ptr<AppModelFactory> factory, QObject *parent)
    : QObject(parent)
    , m_factory(std::move(factory))
    , m_clock(m_factory->clock())
{
    // Phase 1: the owned objects in their order, then the initial values read from outside.
    createOwnedObjects();
    takeInitialValues();
    readInitialSettings();
    // Phase 2: every setting, in its fixed order.
    readSettings();
    // Phase 3: the feed caches and the corrections that follow them.
    restoreAndCorrect();
    // Phase 4: hand-over; nothing else runs until start().
    handOver();
    m_features = new FeatureStates(*this, this);
}

AppModel::~AppModel()
{
    m_liveness.end();
    // The store saves once more as the factory ends it, after this object's state is gone.
    if (m_defaults)
        disconnect(m_defaults, nullptr, this, nullptr);
    // Cancelled tasks see their token on their next step; their frames end by themselves.
    m_secretsLoad.cancel();
    // The loops end first, before what their passes call.
    m_storeLoop.reset();
    m_moduleLoop.reset();
    m_systemLoop.reset();
}

QDateTime AppModel::now() const
{
    return m_factory->now();
}

SleepClock &AppModel::clock() const
{
    return m_clock;
}

void AppModel::createOwnedObjects()
{
    AppModelFactory &make = *m_factory;
    m_agentSession = make.agentSession();
    m_agentHooks = make.agentHooks();
    m_liveTranscriber = make.liveTranscriber();
    m_deliveryService = make.deliveryService();
    m_clickUpService = make.clickUpService();
    m_systemMonitorService = make.systemMonitorService();
    m_keepAwakeService = make.keepAwakeService();
    m_mediaService = make.mediaService();
    m_audioRecorder = make.audioRecorder();
    m_lyricsService = make.lyricsService();
    m_artworkService = make.artworkService();
    m_calendarService = make.calendarService();
    m_weatherService = make.weatherService();
    m_footballService = make.footballService();
    m_stockService = make.stockService();
    m_cryptoService = make.cryptoService();
    m_dictionaryService = make.dictionaryService();
    m_linkPreviewService = make.linkPreviewService();
    m_prayerService = make.prayerService();
    m_aiUsageService = make.aiUsageService();
    m_currencyService = make.currencyService();
    m_keyboardLockService = make.keyboardLockService();
    m_audioSpectrumService = make.audioSpectrumService();
    m_screenTimeService = make.screenTimeService();
    m_remoteFeatureFlagService = make.remoteFeatureFlagService();
    m_firebaseInstallationService = make.firebaseInstallationService();
    m_knockDetectionService = make.knockDetectionService();
    m_defaults = &make.adoptDefaults();
    m_bookService = make.bookService();
    createFeatures();
    SettingsSaveNotice::follow(*m_defaults, *m_generalSettings);
}

namespace {

/// The file the user chooses in an open panel offering `mimeTypes`; none when cancelled.
QCoro::Task<std::optional<QUrl>> chooseFileToOpen(QStringList mimeTypes)
{
    // Made before the co_await: GCC 12 destroys a braced temporary inside one twice.
    const FilePanel panel{FilePanel::Kind::open, false, std::move(mimeTypes), QString()};
    std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
    co_return chosen;
}

} // namespace

std::unique_ptr<StreamPlayer> AppModel::makeStreamPlayer(const char *use)
{
    return m_factory->streamPlayer(use);
}

QString AppModel::dictionariesFolder()
{
    const QString support = supportFolder();
    return support.isEmpty() ? QString() : QDir(support).filePath(QStringLiteral("Dictionaries"));
}

FeatureContext AppModel::featureContext()
{
    AppModelFactory &make = *m_factory;
    return FeatureContext{
        .settings = *m_defaults,
        .clock = m_clock,
        .secrets = make.secretBackend(),
        .secretCache = make.secretCache(),
        .requests = m_requests,
        .now = [this] { return now(); },
        .trace = [this](QLatin1StringView operation) { trace(operation); },
    };
}

void AppModel::createFeatures()
{
    // First: every other feature reports to it and asks it for the Dashboard. The deck layout
    // feature, made last, keeps the module editor it asks for.
    m_dashboardNavigation = new DashboardNavigationFeature(featureContext(), DashboardNavigationServices{
        .pendModuleEditor = [this](ModuleID module) { m_deckLayout->setPendingModuleEditor(module); },
        .launch = [this](const QString &program, const QStringList &arguments) {
            return m_factory->launchProgram(program, arguments);
        },
    }, this);
    // Then: every other feature asks it which modules are on.
    createModuleCatalogue();
    // Every feature's banners go through here; while an adhan plays only the prayer's shows.
    m_systemBanners = new SystemBannersFeature(featureContext(),
        [this] { return m_prayer->state()->adhanActivePrayer().has_value(); },
        [this] { return m_prayer->state()->prayerUses24Hour(); }, this);
    // What any feature asks of the rest of the application, answered here once for all.
    const FeatureRequests *requests = &m_requests;
    connect(requests, &FeatureRequests::dashboardPageRequested, m_dashboardNavigation,
            &DashboardNavigationFeature::openDashboardPage);
    connect(requests, &FeatureRequests::moduleSettingsRequested, m_dashboardNavigation,
            qOverload<const QString &>(&DashboardNavigationFeature::openModuleSettings));
    connect(requests, &FeatureRequests::privacySettingsRequested, m_dashboardNavigation,
            &DashboardNavigationFeature::openPrivacySettings);
    connect(requests, &FeatureRequests::workspaceMessageRequested, m_dashboardNavigation,
            &DashboardNavigationFeature::showWorkspaceMessage);
    connect(requests, &FeatureRequests::webPageRequested, this, &AppModel::openWebPage);
    connect(requests, &FeatureRequests::bannerRequested, m_systemBanners, &SystemBannersFeature::showSystemEvent);
    connect(requests, &FeatureRequests::layoutChangeRequested, this, &AppModel::layoutChanged);
    connect(requests, &FeatureRequests::permissionRequestWillBegin, this, &AppModel::permissionRequestWillBegin);
    connect(requests, &FeatureRequests::permissionRequestDidEnd, this, &AppModel::permissionRequestDidEnd);
    m_generalSettings = new GeneralSettingsFeature(featureContext(), GeneralSettingsServices{
        .configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        .launchAtLoginEnabled = [this] { return m_factory->launchAtLoginEnabled(); },
    }, this);
    // The band is drawn on every assignment of its switch, equal ones too, and the panels follow.
    connect(m_generalSettings, &GeneralSettingsFeature::blackBandRequested, this, [this] {
        applyBlackBand();
        Q_EMIT layoutChanged();
    });
    m_panelBehavior = new PanelBehaviorFeature(featureContext(), this);
    m_panelPresentation = new PanelPresentationFeature(featureContext(), this);
    // A collapsed panel has no room for the enlarged camera preview.
    connect(m_panelPresentation, &PanelPresentationFeature::collapsed, this,
            [this] { m_deckLayout->setCameraPreviewExpanded(false); });
    // The panels' windows move to the display chosen.
    connect(m_panelBehavior, &PanelBehaviorFeature::displayChanged, this, &AppModel::layoutChanged);
    m_notchAppearance = new NotchAppearanceFeature(featureContext(), this);
    connect(m_notchAppearance, &NotchAppearanceFeature::hoverBeamChanged, this, &AppModel::hoverBeamChanged);
    m_audioSpectrum = new AudioSpectrumFeature(featureContext(), std::move(m_audioSpectrumService), this);
    m_compactWave = new CompactWaveFeature(featureContext(), CompactWaveServices{
        .spectrum = m_audioSpectrum->service(),
        .mediaPlaying = [this] { return m_media->state()->media().isPlaying; },
        .choose = &ImageConverterService::presentModal,
        .supportFolder = &AppModel::supportFolder,
    }, this);
    m_clickUp = new ClickUpFeature(featureContext(), *m_clickUpService, this);
    // The place that prayer times, the weather and the Qibla share.
    m_location = new LocationFeature(featureContext(), [this]() -> LocationService & { return locationService(); }, this);
    m_weather = new WeatherFeature(featureContext(), *m_weatherService, [this] {
        const LocationState &place = *m_location->state();
        return WeatherPlace{
            .useCurrentLocation = place.useCurrentLocation(),
            .latitude = place.currentLatitude(),
            .longitude = place.currentLongitude(),
            .locationName = place.locationPlaceName(),
            .city = place.city(),
            .country = place.country(),
        };
    }, this);
    connect(m_weather, &WeatherFeature::currentLocationNeeded, m_location, &LocationFeature::requestCurrentLocation);
    m_todo = new TodoFeature(featureContext(), this);
    m_notes = new NotesFeature(featureContext(), this);
    m_books = new BooksFeature(featureContext(), *m_bookService, this);
    m_reminder = new ReminderFeature(featureContext(), ReminderServices{
        .notifications = [this]() -> DesktopNotifications & { return notifications(); },
        .alertSound = [this]() -> AlertSound & { return alertSound(); },
    }, this);
    m_calendar = new CalendarFeature(featureContext(), CalendarServices{
        .reader = *m_calendarService,
        .links = [this]() -> const LinkOpener & { return m_factory->linkOpener(); },
        .launch = [this](const QString &program, const QStringList &arguments) {
            return m_factory->launchProgram(program, arguments);
        },
        .useSources = [this](const QList<QUrl> &sources) { m_factory->useCalendarSources(sources); },
        .bigCalendarShown = [this] { return m_moduleCatalogue->isModuleVisible(ModuleID::bigCalendar); },
        .chooseFile = [] { return chooseFileToOpen({QStringLiteral("text/calendar")}); },
    }, this);
    // Without a calendar application, the Dashboard's Overview shows the calendar.
    connect(m_calendar, &CalendarFeature::overviewRequested, m_dashboardNavigation,
            [this] { m_dashboardNavigation->openDashboard(DashboardSection::overview); });
    createPrayer();
    // A focus period may end at the next prayer of the schedule shown.
    m_focusTimer = new FocusFeature(featureContext(), [this](const QDateTime &date) -> std::optional<QDateTime> {
        if (const std::optional<UpcomingPrayer> next = m_prayer->nextPrayer(date))
            return next->date;
        return std::nullopt;
    }, this);
    m_clockSettings = new ClockFeature(featureContext(), this);
    m_screenTime = new ScreenTimeFeature(featureContext(), *m_screenTimeService,
                                         [this] { return m_moduleCatalogue->isModuleVisible(ModuleID::screenTime); }, this);
    m_camera = new CameraFeature(featureContext(), [] { return CameraService().requestAccess(); }, this);
    connect(m_camera, &CameraFeature::refreshRequested, this, [this] { m_refresh->refreshSystem(); });
    const auto launch = [this](const QString &program, const QStringList &arguments) {
        return m_factory->launchProgram(program, arguments);
    };
    m_systemStatus = new SystemStatusFeature(featureContext(), SystemStatusServices{
        .monitor = *m_systemMonitorService,
        .launch = launch,
        .openFolder = [this](const QUrl &folder) { return desktopFiles().open(folder); },
    }, this);
    // The desktop's switches are reached only once the card first reads them.
    m_quickToggles = new QuickTogglesFeature(featureContext(), [this]() -> QuickToggleService & {
        return m_factory->quickToggleService();
    }, this);
    m_bluetooth = new BluetoothFeature(featureContext(), launch, this);
    connect(m_bluetooth, &BluetoothFeature::refreshRequested, this, [this] { m_refresh->refreshSystem(); });
    // The reader's text service and offline copy are made when it first asks for them.
    m_quran = new QuranFeature(featureContext(), QuranServices{
        .text = [this]() -> QuranService & { return m_factory->quranService(); },
        .offline = [this]() -> QuranOfflineStore & { return m_factory->quranOfflineStore(); },
        .makePlayer = [this] { return makeStreamPlayer("quranAudioPlayer"); },
    }, this);
    // The open reader sizes the panel.
    connect(m_quran, &QuranFeature::quranExpandedWritten, this, &AppModel::layoutChanged);
    connect(m_quran, &QuranFeature::panelExpansionRequested, this,
            [this] { m_panelPresentation->requestExpand(std::optional<bool>(true)); });
    m_markets = new MarketsFeature(featureContext(),
                                   MarketsServices{*m_stockService, *m_cryptoService, *m_currencyService}, this);
    const BusinessEndpoints business = m_factory->businessEndpoints();
    m_revenue = new RevenueFeature(featureContext(), RevenueEndpoints{.polar = business.polar, .metaAds = business.metaAds},
                                   m_secretsReady, this);
    m_tvRemoteService = std::make_unique<BraviaTVRemoteService>();
    m_tvRemote = new TVRemoteFeature(featureContext(), *m_tvRemoteService, this);
    m_pdfQuickEdit = new PDFQuickEditFeature(featureContext(), PDFQuickEditServices::engine(
        &ImageConverterService::presentModal, [this]() -> DesktopNotifications & { return notifications(); }), this);
    m_smartHome = new SmartHomeFeature(featureContext(), SmartHomeServices{
        .cloudAddress = [this](TuyaRegion region) { return m_factory->tuyaBaseAddress(region); },
    }, this);
    m_analytics = new AnalyticsFeature(featureContext(), AnalyticsServices{
        .dataAPI = business.analytics,
        .token = business.analyticsToken,
        .chooseKeyFile = [] { return chooseFileToOpen({QStringLiteral("application/json")}); },
    }, m_secretsReady, this);
    m_uptime = new UptimeFeature(featureContext(), UptimeServices{
        .checkAll = [timeout = business.uptimeTimeout](QList<QString> addresses) {
            return UptimeService::checkAll(std::move(addresses), timeout);
        },
        .notifications = [this]() -> DesktopNotifications & { return notifications(); },
    }, this);
    m_cloudflare = new CloudflareFeature(featureContext(), CloudflareServices{
        .api = business.cloudflare,
        .cardShown = [this] { return m_moduleCatalogue->isModuleVisible(ModuleID::cloudflare); },
    }, m_secretsReady, this);
    m_delivery = new DeliveryFeature(featureContext(), DeliveryServices{
        .client = *m_deliveryService,
        .enabledModules = [this] { return m_moduleCatalogue->state()->enabledModules(); },
    }, this);
    m_agent = new AgentFeature(featureContext(), *m_agentSession, this);
    m_aiUsage = new AIUsageFeature(featureContext(), AIUsageServices{
        .usage = *m_aiUsageService,
        .hooks = *m_agentHooks,
    }, this);
    m_lyrics = new LyricsFeature(featureContext(), LyricsServices{
        .lyrics = *m_lyricsService,
        .position = [this](const QDateTime &date) { return m_media->currentPosition(date); },
        .mediaAvailable = [this] { return m_media->state()->media().isAvailable(); },
    }, this);
    connect(m_lyrics, &LyricsFeature::seekRequested, this,
            [this](double seconds) { m_media->send(PlayerCommand{PlayerCommand::Seek{seconds}}); });
    createMedia();
    createLockScreen();
    m_speedTest = new SpeedTestFeature(featureContext(), [this]() -> NDT7Service & {
        return m_factory->speedTestService();
    }, this);
    m_keepAwake = new KeepAwakeFeature(featureContext(), *m_keepAwakeService, this);
    m_keyboardLock = new KeyboardLockFeature(featureContext(), *m_keyboardLockService, this);
    // A gesture's action reaches the panel, the player or the deck.
    m_knock = new KnockFeature(featureContext(), *m_knockDetectionService, this);
    connect(m_knock, &KnockFeature::knockActionRequested, this, &AppModel::executeKnockAction);
    m_clipboard = new ClipboardFeature(featureContext(), ClipboardServices{
        .clipboard = m_factory->clipboardCounter(),
        .historyPath = m_factory->clipboardHistoryPath(),
        .recording = [this] { return m_moduleCatalogue->isModuleVisible(ModuleID::clipboardHistory); },
        .secretsLoaded = [this] { return m_secretsLoaded; },
    }, this);
    m_fileShelf = new FileShelfFeature(featureContext(), [this]() -> DesktopFiles & { return desktopFiles(); }, this);
    // The store clients are made on their first use.
    m_stores = new StoresFeature(featureContext(), StoresServices{
        .clients = [this]() -> const StoreClients & { return m_factory->storeClients(); },
        .enabledModules = [this] { return m_moduleCatalogue->state()->enabledModules(); },
        .awaitSecrets = [this] { return awaitSecrets(); },
    }, this);
    m_transcript = new TranscriptFeature(featureContext(), TranscriptServices{
        .transcriber = *m_liveTranscriber,
        .reveal = [this](const QUrl &file) { desktopFiles().reveal(file); },
    }, this);
    m_dictionary = new DictionaryFeature(featureContext(), DictionaryServices{
        .dictionary = *m_dictionaryService,
        .choose = &ImageConverterService::presentModal,
        .dictionariesFolder = &AppModel::dictionariesFolder,
    }, this);
    m_ocr = new OCRFeature(featureContext(), OCRServices::system(), this);
    m_voiceMemo = new VoiceMemoFeature(featureContext(), VoiceMemoServices{
        .recorder = *m_audioRecorder,
        .reveal = [this](const QUrl &file) { desktopFiles().reveal(file); },
    }, this);
    m_m3u = new M3UFeature(featureContext(), M3UServices{
        .loadPlaylist = [this](QString source) { return m_factory->loadPlaylist(std::move(source)); },
        .makePlayer = [this] { return makeStreamPlayer("m3uPlayer"); },
        .choose = &ImageConverterService::presentModal,
    }, this);
    m_football = new FootballFeature(featureContext(), *m_footballService, this);
    // The feed reader is made on the first load.
    m_newsFeed = new NewsFeedFeature(featureContext(), [this]() -> RSSService & { return m_factory->rssService(); }, this);
    m_feedback = new FeedbackFeature(featureContext(), [this] { return m_factory->feedbackEndpoint(); }, this);
    // The sound server is reached on the first read.
    m_audioOutputs = new AudioOutputsFeature(
        featureContext(), [this]() -> AudioOutputService & { return m_factory->audioOutputService(); }, this);
    m_linkShortcuts = new LinkShortcutsFeature(featureContext(), LinkShortcutsServices{
        .clipboard = m_factory->clipboardCounter(),
        .links = [this]() -> const LinkOpener & { return m_factory->linkOpener(); },
        .previews = std::move(m_linkPreviewService),
    }, this);
    m_quickLaunch = new QuickLaunchFeature(featureContext(), QuickLaunchServices{
        .launch = [this](const QString &program, const QStringList &arguments) {
            return m_factory->launchProgram(program, arguments);
        },
        .choose = &ImageConverterService::presentModal,
    }, this);
    m_colorPicker = new ColorPickerFeature(featureContext(), [] {
        return ColorPickerPortal::pick(QDBusConnection::sessionBus());
    }, this);
    m_airDrop = new AirDropFeature(featureContext(), &ImageConverterService::presentModal, this);
    m_hotKeys = new HotKeysFeature(featureContext(), HotKeysServices{
        .alertSound = [this]() -> AlertSound & { return alertSound(); },
    }, this);
    connect(m_hotKeys, &HotKeysFeature::settingsMessageRequested, m_generalSettings,
            &GeneralSettingsFeature::showSettingsMessage);
    // The shell registers both hot keys again from the feature's two combinations.
    connect(m_hotKeys, &HotKeysFeature::hotKeysChanged, this, &AppModel::hotKeysChanged);
    // The update notices are asked for on the first check.
    m_updates = new UpdatesFeature(featureContext(), UpdatesServices{
        .notices = [this]() -> UpdateNoticeSource & {
            return m_factory->updateNoticeSource(*m_firebaseInstallationService, *m_remoteFeatureFlagService);
        },
        .links = [this]() -> const LinkOpener & { return m_factory->linkOpener(); },
    }, this);
    m_onboarding = new OnboardingFeature(featureContext(), OnboardingServices{
        .readiness = [this]() -> ReadinessProvider & { return m_factory->readinessProvider(); },
        .whatsNewRelease = [this] { return m_factory->whatsNewRelease(); },
        .readPlayers = [this] { static_cast<void>(m_media->refreshMedia(true)); },
        .systemEvents = [this]() -> SystemEventService & { return systemEventService(); },
        .location = [this]() -> LocationService & { return locationService(); },
    }, this);
    m_translate = new TranslateFeature(featureContext(), [this]() -> TranslationService & {
        return m_factory->translationService();
    }, this);
    m_imageConverter = new ImageConverterFeature(featureContext(), ImageConverterServices::system(
        &ImageConverterService::presentModal, [this](const QUrl &file) { desktopFiles().reveal(file); }), this);
    createDeckLayout();
    createRefreshDispatch();
}

void AppModel::createRefreshDispatch()
{
    m_refresh = std::make_unique<RefreshDispatch>(RefreshFeatures{
        .catalogue = *m_moduleCatalogue,
        .media = *m_media,
        .calendar = *m_calendar,
        .prayer = *m_prayer,
        .location = *m_location,
        .weather = *m_weather,
        .football = *m_football,
        .markets = *m_markets,
        .newsFeed = *m_newsFeed,
        .clickUp = *m_clickUp,
        .aiUsage = *m_aiUsage,
        .delivery = *m_delivery,
        .voiceMemo = *m_voiceMemo,
        .stores = *m_stores,
        .revenue = *m_revenue,
        .cloudflare = *m_cloudflare,
        .m3u = *m_m3u,
        .uptime = *m_uptime,
        .smartHome = *m_smartHome,
        .tvRemote = *m_tvRemote,
        .systemStatus = *m_systemStatus,
        .bluetooth = *m_bluetooth,
        .camera = *m_camera,
        .systemSampler = [this]() -> SystemSampler & { return systemSampler(); },
    }, [this](QLatin1StringView operation) { trace(operation); });
}

SystemSampler &AppModel::systemSampler()
{
    if (!m_systemSampler) {
        m_systemSampler = m_factory->systemSampler();
        // Readings that arrive later are applied as a refresh of their own; whether the battery
        // is followed may change with them, and with it the module loop's pace.
        connect(m_systemSampler.get(), &SystemSampler::changed, this, [this] {
            m_refresh->refreshSystem();
            if (m_moduleLoop)
                m_moduleLoop->reschedule();
        });
    }
    return *m_systemSampler;
}

void AppModel::refreshAll()
{
    m_refresh->refreshAll();
}

void AppModel::createPrayer()
{
    // Prayer times ask for the place settings they share with the weather and the Qibla.
    m_prayer = new PrayerFeature(featureContext(), PrayerServices{
        .schedules = *m_prayerService,
        .location = [this] {
            const LocationState &place = *m_location->state();
            return PrayerLocation{
                .useCurrentLocation = place.useCurrentLocation(),
                .latitude = place.currentLatitude(),
                .longitude = place.currentLongitude(),
                .city = place.city(),
                .country = place.country(),
            };
        },
        .makeSound = [this] { return makeStreamPlayer("adhanSound"); },
        .prayerShown = [this] { return m_moduleCatalogue->isModuleVisible(ModuleID::prayer); },
        .checkPause = [this] { return SystemLoop::pollPause(m_media->state()->media().isPlaying); },
        .chooseAudioFile = &chooseFileToOpen,
    }, this);
    connect(m_prayer, &PrayerFeature::currentLocationNeeded, m_location, &LocationFeature::requestCurrentLocation);
    // A typed place replaces the current location.
    connect(m_prayer, &PrayerFeature::prayerLocationSaved, m_location, &LocationFeature::useTypedPlace);
    // No stale times for the place left behind; a new place refreshes prayer times, then the weather.
    connect(m_location, &LocationFeature::placeModeSwitched, m_prayer, [this] { m_prayer->forgetSchedule(); });
    connect(m_location, &LocationFeature::placeChanged, this, [this] {
        m_prayer->refreshPrayer();
        m_weather->refreshWeather();
    });
    // The media feature is made after the prayer feature.
    connect(m_prayer, &PrayerFeature::mediaPauseRequested, this, [this] { m_media->pausePlayback(); });
    connect(m_prayer, &PrayerFeature::prayerBannerRequested, m_systemBanners, [this](const PrayerTime &prayer) {
        m_systemBanners->showSystemEvent(m_systemBanners->makePrayerBanner(prayer));
    });
    connect(m_prayer, &PrayerFeature::prayerBannerWithdrawn, m_systemBanners, &SystemBannersFeature::withdrawPrayerBanner);
}

void AppModel::takeInitialValues()
{
    m_camera->showCamera(m_factory->cameraSnapshot());
    // What was copied before the start is not new.
    m_clipboardPoll = std::make_unique<ClipboardPoll>(ClipboardPollSources{
        .clipboard = m_factory->clipboardCounter(),
        .history = *m_clipboard,
        .shortcuts = *m_linkShortcuts,
        .catalogue = *m_moduleCatalogue,
    }, m_factory->pasteboardChangeCount(), [this](QLatin1StringView operation) { trace(operation); });
}

SystemEventService &AppModel::systemEventService()
{
    if (!m_systemEventService) {
        m_systemEventService = m_factory->systemEventService();
        SystemEventService &feed = *m_systemEventService;
        // Connections end with the model, so an event still queued when it goes reaches nobody.
        connect(&feed, &SystemEventService::systemEvent, m_systemBanners, &SystemBannersFeature::showSystemEvent);
        // Time away from the session is nobody's screen time.
        connect(&feed, &SystemEventService::userAwayChanged, m_screenTime, &ScreenTimeFeature::followUserAway);
        m_screenTimeService->setUserAway(feed.isUserAway());
        followSystemSleep(feed, m_knockDetectionService.get());
        followSystemSleep(feed, m_keyboardLockService.get());
    }
    return *m_systemEventService;
}

QString AppModel::supportFolder()
{
    return SupportFolder::path();
}

MenuBarWallpaperService &AppModel::menuBarWallpaperService()
{
    if (!m_menuBarWallpaperService)
        m_menuBarWallpaperService = m_factory->menuBarWallpaperService();
    return *m_menuBarWallpaperService;
}

LocationService &AppModel::locationService()
{
    return m_factory->locationService();
}

DesktopFiles &AppModel::desktopFiles()
{
    if (!m_desktopFiles)
        m_desktopFiles = m_factory->desktopFiles();
    return *m_desktopFiles;
}

void AppModel::trace(QLatin1StringView operation) const
{
    if (m_operationTrace)
        m_operationTrace(operation);
}

void AppModel::createMedia()
{
    m_media = new MediaFeature(featureContext(), MediaServices{
        .players = *m_mediaService,
        .artwork = *m_artworkService,
        .loadLyrics = [this](MediaSnapshot track) { return m_lyrics->loadLyrics(std::move(track)); },
        .clearLyrics = [this] { m_lyrics->clearLyrics(); },
    }, this);
    connect(m_media, &MediaFeature::nowPlayingStarted, m_systemBanners, &SystemBannersFeature::showNowPlayingBanner);
    connect(m_media, &MediaFeature::nowPlayingStopped, m_systemBanners, &SystemBannersFeature::clearNowPlayingBanner);
    // The widgets show the track, the next event and the next prayer; each media refresh
    // publishes them, and so does any change of them.
    m_widgetSnapshot = std::make_unique<WidgetSnapshotPublisher>(featureContext(), WidgetSnapshotSources{
        .media = *m_media->state(),
        .calendar = *m_calendar->state(),
        .prayer = *m_prayer->state(),
        .nextPrayer = [this](const QDateTime &date) { return m_prayer->nextPrayer(date); },
        .makeReloader = [this] { return m_factory->widgetReloader(); },
        .directory = [this] { return m_factory->widgetDirectory(); },
    });
    connect(m_media, &MediaFeature::mediaRefreshed, this, [this] { m_widgetSnapshot->publishWidgetSnapshot(); });
    // The spectrum follows what plays.
    m_audioSpectrum->setTrack(m_media->state()->media().identity());
    connect(m_media->state(), &MediaState::mediaChanged, this, [this] {
        const MediaSnapshot &shown = m_media->state()->media();
        m_audioSpectrum->followPlaying(shown.identity(), shown.isPlaying, m_compactWave->state()->pcmReactiveEnabled());
    });
}

void AppModel::refreshWidgetFallback()
{
    m_widgetSnapshot->publishWidgetSnapshot();
}

DesktopNotifications &AppModel::notifications()
{
    if (!m_notifications)
        m_notifications = m_factory->notifications();
    return *m_notifications;
}

AlertSound &AppModel::alertSound()
{
    if (!m_alertSound)
        m_alertSound = m_factory->alertSound();
    return *m_alertSound;
}
