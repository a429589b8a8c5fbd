/*
 * Builds the services for a real desktop session, pairing them with the D-Bus, PulseAudio, X11,
 * file or web backends they run on. The make methods hand a new object to the caller, except for
 * location, while parts that services share, such as the secret cache, the wallpaper and the
 * PulseAudio connection, stay in the factory's members. The factory must therefore outlive the
 * services it makes. Work tied to the first frame goes through one gate, m_firstFrame. Order
 * matters for the calendar: its store exists only after makeCalendarService(), and
 * useCalendarSources() and makeSystemEventService() pass over it until then.
 */
#include "PlatformAppModelFactory.h"

#include "CorvaneServices/Monitor/PlatformSystemSampler.h"
#include "CorvaneServices/Networking/SystemNetworkReachability.h"

#include <QtCore/QRandomGenerator>

#include "CorvanePlatform/Concurrency/FirstFrameGate.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/ClickUpClient.h"
#include "CorvaneServices/Business/CloudflareClient.h"
#include "CorvaneServices/Business/GAService.h"
#include "CorvaneServices/Business/MetaAdsService.h"
#include "CorvaneServices/Business/PolarService.h"
#include "CorvaneServices/Business/UptimeService.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Calendar/IcsCalendarStore.h"
#include "CorvaneServices/Audio/AudioOutputService.h"
#include "CorvaneServices/Audio/PulseAudioOutputBackend.h"
#include "CorvaneServices/Audio/PulseConnection.h"
#include "CorvaneServices/Audio/PulseMicrophoneControl.h"
#include "CorvaneServices/Audio/PulseSinkClient.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"
#include "CorvaneServices/Devices/CameraService.h"
#include "CorvaneServices/Events/ClockChangeSource.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Identity/FirebaseOptions.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"
#include "CorvaneServices/Information/Books/BookService.h"
#include "CorvaneServices/Information/Feeds/RSSService.h"
#include "CorvaneServices/Information/Football/FootballService.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Markets/StockService.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"
#include "CorvaneServices/Information/Translation/TranslationService.h"
#include "CorvaneServices/SpeedTest/NDT7Service.h"
#include "CorvaneServices/Stores/GoogleServiceAccountAuth.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"
#include "CorvaneServices/Input/KeyboardLockService.h"
#include "CorvaneServices/Input/XcbKeyboardGrab.h"
#include "CorvaneServices/Integrations/LocalAIUsageService.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Knock/KnockHardwareProvider.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Location/QtPositionProvider.h"
#include "CorvaneServices/Location/WebForwardGeocoder.h"
#include "CorvaneServices/Location/WebReverseGeocoder.h"
#include "CorvaneServices/Desktop/DesktopReadinessChecks.h"
#include "CorvanePlatform/Settings/DeploymentSettings.h"

#include <QtGui/QGuiApplication>
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/AudioRecorderService.h"
#include "CorvaneServices/Media/LiveTranscriber.h"
#include "CorvaneServices/Media/MicrophoneSpeechSource.h"
#include "CorvaneServices/Media/PocketSphinxRecognizer.h"
#include "CorvaneServices/Media/LyricsService.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/MprisPlayerBackend.h"
#include "CorvaneServices/Media/MultimediaStreamPlayer.h"
#include "CorvaneServices/Media/MultimediaVoiceMemoBackend.h"
#include "CorvaneServices/Media/ProceduralSpectrumService.h"
#include "CorvaneServices/Media/VoiceMemoFiles.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"
#include "CorvaneServices/Prayer/OfflinePrayerGeocoder.h"
#include "CorvaneServices/Prayer/PrayerService.h"
#include "CorvaneServices/Prayer/WebPrayerSources.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"
#include "CorvaneServices/ScreenTime/X11FrontmostAppTracker.h"
#include "CorvaneServices/Secrets/KeychainSecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"
#include "CorvaneServices/Wallpaper/GnomeDesktopWallpaper.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

namespace {

// Makes a gate that is open from the start, for a factory that was given none. Nothing here would
// open it later, so open() has to be called before it is returned.
std::unique_ptr<FirstFrameGate> openGate()
{
    auto gate = std::make_unique<FirstFrameGate>();
    gate->open();
    return gate;
}

} // namespace

// For use without a gate from outside: nullptr selects the pointer constructor, which then
// supplies an open one.
PlatformAppModelFactory::PlatformAppModelFactory()
    : PlatformAppModelFactory(nullptr)
{
}

// The gate is borrowed: it has to outlive the factory and the services that were given it.
PlatformAppModelFactory::PlatformAppModelFactory(FirstFrameGate &firstFrame)
    : PlatformAppModelFactory(&firstFrame)
{
}

// Settles on exactly one gate. With null, openGate() fills m_ownFirstFrame and m_firstFrame refers
// to that; otherwise m_ownFirstFrame stays null and the reference goes to the caller's gate.
// Initialisers run in the order the members are declared, so m_ownFirstFrame must be declared
// before m_firstFrame, and m_firstFrame before m_secretBackend, which takes it.
PlatformAppModelFactory::PlatformAppModelFactory(FirstFrameGate *firstFrame)
    : m_ownFirstFrame(firstFrame ? nullptr : openGate())
    , m_firstFrame(firstFrame ? *firstFrame : *m_ownFirstFrame)
    , m_defaults(std::make_unique<SettingsStore>(SettingsStore::defaultFilePath()))
    , m_secretBackend(std::make_unique<KeychainSecretBackend>(m_firstFrame))
    , m_secretCache(std::make_unique<SecretCache>())
    , m_frontmostAppTracker(std::make_unique<X11FrontmostAppTracker>())
{
}

PlatformAppModelFactory::~PlatformAppModelFactory() = default;

SettingsStore &PlatformAppModelFactory::defaults()
{
    return *m_defaults;
}

SleepClock &PlatformAppModelFactory::clock()
{
    return SleepClock::system();
}

QDateTime PlatformAppModelFactory::now()
{
    // UTC, so the time handed to services does not jump with daylight saving or a change of time
    // zone.
    return QDateTime::currentDateTimeUtc();
}

CameraSnapshot PlatformAppModelFactory::cameraSnapshot()
{
    // The CameraService is a temporary that ends with this statement; only the snapshot, returned
    // by value, is left.
    return CameraService().snapshot();
}

qint64 PlatformAppModelFactory::pasteboardChangeCount()
{
    // The counter starts here, at creation: whatever was copied before launch is not new.
    return clipboardCounter().changeCount();
}

SecretBackend &PlatformAppModelFactory::secretBackend()
{
    return *m_secretBackend;
}

SecretCache &PlatformAppModelFactory::secretCache()
{
    return *m_secretCache;
}

std::unique_ptr<SystemSampler> PlatformAppModelFactory::makeSystemSampler()
{
    return std::make_unique<PlatformSystemSampler>();
}

std::unique_ptr<NetworkReachability> PlatformAppModelFactory::makeNetworkReachability()
{
    return std::make_unique<SystemNetworkReachability>(m_firstFrame);
}

double PlatformAppModelFactory::retryJitter()
{
    // Gives a factor on either side of zero. generateDouble() runs from 0 up to but not including
    // 1, so the result runs from -1 up to but not including 1: 0 becomes -1, 0.5 becomes 0 and
    // 0.75 becomes 0.5.
    return QRandomGenerator::global()->generateDouble() * 2 - 1;
}

std::unique_ptr<AgentHookCenter> PlatformAppModelFactory::makeAgentHooks()
{
    // The lambda captures `this` and asks for the time on each call, so the hook center must not
    // use it after the factory is gone. The secret backend and cache are the same two objects the
    // Firebase installation service gets.
    return std::make_unique<AgentHookCenter>(*m_secretBackend, *m_secretCache, clock(), [this] { return now(); },
                                             AgentHookCenter::defaultHeaderFile());
}

std::unique_ptr<SystemMonitorService> PlatformAppModelFactory::makeSystemMonitorService()
{
    return std::make_unique<SystemMonitorService>();
}

std::unique_ptr<KeepAwakeService> PlatformAppModelFactory::makeKeepAwakeService()
{
    // A QDBusConnection is a handle to a shared connection, so passing sessionBus() to several
    // services does not open several connections.
    return std::make_unique<KeepAwakeService>(QDBusConnection::sessionBus());
}

std::unique_ptr<MediaService> PlatformAppModelFactory::makeMediaService()
{
    return std::make_unique<MediaService>(std::make_unique<MprisPlayerBackend>(QDBusConnection::sessionBus(), clock()),
                                          clock());
}

std::unique_ptr<AudioRecorderService> PlatformAppModelFactory::makeAudioRecorder()
{
    return std::make_unique<AudioRecorderService>(std::make_unique<MultimediaVoiceMemoBackend>(),
                                                  VoiceMemoFiles::defaultFolder());
}

std::unique_ptr<LiveTranscriber> PlatformAppModelFactory::makeLiveTranscriber()
{
    return std::make_unique<LiveTranscriber>(std::make_unique<PocketSphinxRecognizer>(),
                                             std::make_unique<MicrophoneSpeechSource>(), clock());
}

std::unique_ptr<StreamPlayer> PlatformAppModelFactory::makeStreamPlayer()
{
    return std::make_unique<MultimediaStreamPlayer>();
}

std::unique_ptr<LyricsService> PlatformAppModelFactory::makeLyricsService()
{
    return std::make_unique<LyricsService>();
}

std::unique_ptr<ArtworkService> PlatformAppModelFactory::makeArtworkService()
{
    return std::make_unique<ArtworkService>();
}

void PlatformAppModelFactory::useCalendarSources(const QList<QUrl> &sources)
{
    // Has no effect until makeCalendarService() has run: a list given before then is not stored
    // for later.
    if (m_calendarStore)
        m_calendarStore->setSources(sources);
}

std::unique_ptr<CalendarService> PlatformAppModelFactory::makeCalendarService()
{
    // Kept in a member as well as given to the service, because useCalendarSources() and
    // makeSystemEventService() need to reach the same store afterwards.
    m_calendarStore = std::make_shared<IcsCalendarStore>();
    return std::make_unique<CalendarService>(m_calendarStore);
}

std::unique_ptr<KeyboardLockService> PlatformAppModelFactory::makeKeyboardLockService()
{
    return std::make_unique<KeyboardLockService>(std::make_unique<XcbKeyboardGrab>(), clock());
}

std::unique_ptr<ScreenTimeService> PlatformAppModelFactory::makeScreenTimeService(SettingsStore &defaults)
{
    // `defaults` is the parameter here and hides the method of the same name. The tracker is lent
    // from the factory's member, where it has existed since construction.
    return std::make_unique<ScreenTimeService>(defaults, *m_frontmostAppTracker);
}

std::unique_ptr<RemoteFeatureFlagService> PlatformAppModelFactory::makeRemoteFeatureFlagService()
{
    return std::make_unique<RemoteFeatureFlagService>();
}

std::unique_ptr<FirebaseInstallationService>
PlatformAppModelFactory::makeFirebaseInstallationService(SettingsStore &defaults)
{
    return std::make_unique<FirebaseInstallationService>(
        defaults, FirebaseOptions::load(FirebaseOptions::defaultFilePath()), *m_secretBackend, *m_secretCache);
}

std::unique_ptr<KnockDetectionService> PlatformAppModelFactory::makeKnockDetectionService()
{
    return std::make_unique<KnockDetectionService>(std::make_unique<KnockHardwareProvider>());
}

std::unique_ptr<SystemEventService> PlatformAppModelFactory::makeSystemEventService()
{
    // The calendar source is hooked to the store before the bundle is moved into the service,
    // since `sources` must not be relied on after the move. qobject_cast yields null when that
    // source is absent or of another class; then, or when no calendar store exists, the hookup is
    // skipped. ModelServices asks for the calendar in its constructor and for system events on
    // first use, so the calendar request comes first.
    SystemEventSources sources =
        SystemEventSources::platform(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), pulseSinks(),
                                     m_firstFrame);
    // Changed calendar files and addresses make dated content stale, like a new day does.
    if (auto *clock = qobject_cast<ClockChangeSource *>(sources.calendar.get()); clock && m_calendarStore)
        clock->followCalendarStore(m_calendarStore.get());
    return std::make_unique<SystemEventService>(std::move(sources));
}

std::unique_ptr<MenuBarWallpaperService> PlatformAppModelFactory::makeMenuBarWallpaperService(SettingsStore &defaults)
{
    // Shared with makeLockWallpaperService(): whichever runs first creates the wallpaper object
    // and the other reuses it, so both services act on the same one.
    if (!m_desktopWallpaper)
        m_desktopWallpaper = std::make_unique<GnomeDesktopWallpaper>();
    return std::make_unique<MenuBarWallpaperService>(*m_desktopWallpaper, defaults);
}

std::unique_ptr<LockWallpaperService> PlatformAppModelFactory::makeLockWallpaperService(SettingsStore &defaults)
{
    if (!m_desktopWallpaper)
        m_desktopWallpaper = std::make_unique<GnomeDesktopWallpaper>();
    return std::make_unique<LockWallpaperService>(*m_desktopWallpaper, defaults);
}

// Ownership of the service stays with the factory and the caller gets a reference. The provider
// and geocoder are made first because the service is built on them. Call it once: a further call
// replaces all three objects, and references handed out earlier no longer point to anything.
LocationService &PlatformAppModelFactory::makeLocationService()
{
    m_positionProvider = std::make_unique<QtPositionProvider>();
    m_reverseGeocoder = std::make_unique<WebReverseGeocoder>();
    m_locationService = std::make_unique<LocationService>(*m_positionProvider, *m_reverseGeocoder);
    return *m_locationService;
}

std::unique_ptr<FootballService> PlatformAppModelFactory::makeFootballService()
{
    return std::make_unique<FootballService>();
}

std::unique_ptr<StockService> PlatformAppModelFactory::makeStockService()
{
    return std::make_unique<StockService>();
}

std::unique_ptr<CryptoService> PlatformAppModelFactory::makeCryptoService()
{
    return std::make_unique<CryptoService>();
}

std::unique_ptr<CurrencyService> PlatformAppModelFactory::makeCurrencyService()
{
    return std::make_unique<CurrencyService>();
}

std::unique_ptr<DeliveryService> PlatformAppModelFactory::makeDeliveryService()
{
    return std::make_unique<DeliveryService>();
}

std::unique_ptr<ClickUpService> PlatformAppModelFactory::makeClickUpService()
{
    return std::make_unique<ClickUpClient>();
}

BusinessEndpoints PlatformAppModelFactory::businessEndpoints()
{
    // Designated initialisers have to follow the declaration order of BusinessEndpoints, so a new
    // entry goes where the struct has it. The last entry is a time limit, not an address.
    return {.cloudflare = QUrl(CloudflareClient::publicAPI),
            .polar = PolarService::defaultBase(),
            .metaAds = MetaAdsService::defaultBase(),
            .analytics = GAService::defaultBase(),
            .analyticsToken = GoogleServiceAccountAuth::defaultTokenEndpoint(),
            .uptimeTimeout = UptimeService::idleTimeout};
}

std::unique_ptr<WeatherService> PlatformAppModelFactory::makeWeatherService()
{
    // The time is read through now() whenever the lambda is called, not once at creation;
    // capturing `this` ties the service to the factory's life.
    return std::make_unique<WeatherService>(std::make_unique<WebForwardGeocoder>(), [this] { return now(); });
}

std::unique_ptr<PrayerService> PlatformAppModelFactory::makePrayerService()
{
    // The system's clock and time, which the service uses when given none.
    PrayerService::Parts parts{.geocoder = std::make_unique<OfflinePrayerGeocoder>(),
                               .sources = std::make_unique<WebPrayerSources>()};
    return std::make_unique<PrayerService>(std::move(parts));
}

std::unique_ptr<BookService> PlatformAppModelFactory::makeBookService()
{
    return std::make_unique<BookService>();
}

std::unique_ptr<LinkPreviewService> PlatformAppModelFactory::makeLinkPreviewService()
{
    return std::make_unique<LinkPreviewService>(LinkPreviewService::defaultDirectory(), [this] { return now(); });
}

std::unique_ptr<RSSService> PlatformAppModelFactory::makeRSSService()
{
    return std::make_unique<RSSService>();
}

std::unique_ptr<TranslationService> PlatformAppModelFactory::makeTranslationService()
{
    return std::make_unique<TranslationService>();
}

std::unique_ptr<NDT7Service> PlatformAppModelFactory::makeSpeedTestService()
{
    // Default options throughout; only the clock is supplied.
    return std::make_unique<NDT7Service>(NDT7ServiceOptions{}, clock());
}

std::unique_ptr<AIUsageService> PlatformAppModelFactory::makeAIUsageService()
{
    return std::make_unique<LocalAIUsageService>(AIUsagePlaces::standard());
}

std::unique_ptr<AudioSpectrumService> PlatformAppModelFactory::makeAudioSpectrumService()
{
    // Its levels are only ever seen in a wave: while none shows them, it does not step.
    auto spectrum = std::make_unique<ProceduralSpectrumService>();
    // Set before the service is handed out, while the pointer still has its concrete type; the
    // return then converts it to the base type by moving it.
    spectrum->setRestsUnwatched(true);
    return spectrum;
}

std::unique_ptr<QuickToggleService> PlatformAppModelFactory::makeQuickToggleService()
{
    // The microphone control takes the connection that the sink client is built on too, so the
    // toggles and the audio output share one.
    return std::make_unique<QuickToggleService>(
        std::make_unique<PulseMicrophoneControl>(pulseConnection()), QDBusConnection::systemBus());
}

std::unique_ptr<AudioOutputService> PlatformAppModelFactory::makeAudioOutputService()
{
    return std::make_unique<AudioOutputService>(
        std::make_unique<PulseAudioOutputBackend>(pulseSinks()));
}

std::shared_ptr<PulseConnection> PlatformAppModelFactory::pulseConnection()
{
    // Made on first demand, then shared: callers get a copy of the pointer, so the connection
    // lasts until the factory and the other holders have let go. Without the check, each user
    // would get a connection of its own.
    if (!m_pulseConnection)
        m_pulseConnection = std::make_shared<PulseConnection>();
    return m_pulseConnection;
}

std::shared_ptr<PulseSinkClient> PlatformAppModelFactory::pulseSinks()
{
    // Asking for the sinks creates the connection as well if the microphone control has not done
    // so already. One client serves both the audio output backend and the system events.
    if (!m_pulseSinks)
        m_pulseSinks = std::make_shared<PulseSinkClient>(pulseConnection());
    return m_pulseSinks;
}

std::unique_ptr<ReadinessProvider> PlatformAppModelFactory::makeReadinessProvider()
{
    // Worked out once, when the provider is made. platformName() is meaningful only after the
    // QGuiApplication exists; an unset XDG_SESSION_TYPE arrives as an empty byte array.
    const bool x11 = DesktopReadinessChecks::isX11Session(QGuiApplication::platformName(),
                                                          qgetenv("XDG_SESSION_TYPE"));
    return std::make_unique<DesktopReadinessChecks>(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), x11);
}

QVariant PlatformAppModelFactory::feedbackEndpoint()
{
    // Passed on as the deployment settings give it, without conversion to an address, so the
    // caller has to interpret the QVariant.
    return DeploymentSettings::value(QStringLiteral("FeedbackEndpoint"));
}

void PlatformAppModelFactory::afterFirstFrame(QObject *context, std::function<void()> action)
{
    // With a gate from outside, the action is held until that gate opens; with the factory's own
    // gate, opened at construction, there is no frame to wait for.
    m_firstFrame.whenOpen(context, std::move(action));
}
