/*
 * Hands the model its services and desktop helpers and decides which concrete class stands behind
 * them. A typical request takes two steps: a public method reports a name to made(), then a
 * matching make function builds the object. A unique_ptr result is a fresh object that the caller
 * owns, while a reference points to something shared, usually built on first request by madeOnce()
 * and kept in a slot. Slotted objects live as long as the factory, which AppModel declares first
 * so that it is destroyed last. Many of the defaults built here are Null classes, so a caller
 * holds an object rather than a null pointer.
 */
#include "AppModelFactory.h"

#include "CorvaneServices/Desktop/LaunchAtLogin.h"
#include "CorvaneServices/Desktop/SystemDesktopFiles.h"
#include "CorvaneServices/Media/MediaKeySource.h"
#include "CorvaneServices/Monitor/SystemSampler.h"
#include "CorvaneServices/Networking/NetworkReachability.h"
#include "CorvaneServices/Desktop/WidgetReloader.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Home/TuyaRegions.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/NullClickUpService.h"
#include "CorvaneServices/Business/NullDeliveryService.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Clipboard/ClipboardHistoryStore.h"
#include "CorvaneModels/App/WhatsNewContent.h"
#include "CorvaneModels/Widget/WidgetSnapshotStore.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"
#include "CorvaneServices/Audio/AudioOutputService.h"
#include "CorvaneServices/Desktop/DesktopReadinessChecks.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Desktop/SoundEffectAlertSound.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/HookMonitor/NullAIUsageService.h"
#include "CorvaneServices/HookMonitor/NullAgentHookCenter.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Identity/FirebaseUpdateNoticeSource.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"
#include "CorvaneServices/Information/Books/NullBookService.h"
#include "CorvaneServices/Information/Markets/NullCryptoService.h"
#include "CorvaneServices/Information/Markets/NullCurrencyService.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"
#include "CorvaneServices/Information/Football/NullFootballService.h"
#include "CorvaneServices/Information/Previews/NullLinkPreviewService.h"
#include "CorvaneServices/Information/Feeds/NullRSSService.h"
#include "CorvaneServices/Information/Translation/NullTranslationService.h"
#include "CorvaneServices/SpeedTest/NullNDT7Service.h"
#include "CorvaneServices/Information/Markets/NullStockService.h"
#include "CorvaneServices/Information/Weather/NullWeatherService.h"
#include "CorvaneServices/Input/KeyboardLockService.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Media/NullArtworkService.h"
#include "CorvaneServices/Media/NullAudioRecorderService.h"
#include "CorvaneServices/Media/NullLiveTranscriber.h"
#include "CorvaneServices/Media/NullLyricsService.h"
#include "CorvaneServices/Media/NullMediaService.h"
#include "CorvaneServices/Media/NullStreamPlayer.h"
#include "CorvaneServices/Quran/QuranCache.h"
#include "CorvaneServices/Quran/QuranOfflineStore.h"
#include "CorvaneServices/Quran/QuranService.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"
#include "CorvaneServices/Prayer/NullPrayerService.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"
#include "CorvaneServices/Stores/StoreClients.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

// The unique_ptr slots start out empty, so creating a factory builds none of the slotted services;
// the first request for one does.
AppModelFactory::AppModelFactory() = default;

// Builds the object for a slot on the first call and returns that same object on later ones, so
// the name is reported once however often the service is asked for. The make callable must return
// a non-null pointer, because the slot is dereferenced without another check. There is no lock:
// the calls belong on one thread, as the model itself lives on the GUI thread. As the template is
// defined in this source file, only code here can use it for new slot types.
template <typename T, typename Make>
T &AppModelFactory::madeOnce(std::unique_ptr<T> &slot, const char *name, Make make)
{
    if (!slot) {
        // Reported before the object is made, so when building one service requests another, the
        // outer name comes first. The slot is still empty while make runs, so make must not ask
        // for the same service again: that would start a second build inside the first.
        made(name);
        slot = make();
    }
    return *slot;
}

// Defined here, where the included headers make the slotted types complete: a unique_ptr needs the
// full type to delete its object. References handed out from the slots end with the factory, so
// their users must be gone by then.
AppModelFactory::~AppModelFactory() = default;

// Called with a service's name just before that service is built. Here the name is dropped, so the
// calls elsewhere cost nothing and have no effect on what is built.
void AppModelFactory::made(const char *)
{
}

bool AppModelFactory::launchAtLoginEnabled()
{
    // GenericConfigLocation is the configuration folder shared by all of the user's applications,
    // without the application's own subfolder that AppConfigLocation would add.
    return LaunchAtLogin::isEnabled(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// The list of sources is ignored here, so passing one changes nothing in the services this factory
// builds.
void AppModelFactory::useCalendarSources(const QList<QUrl> &)
{
}

std::unique_ptr<SystemSampler> AppModelFactory::systemSampler()
{
    made("systemSampler");
    return makeSystemSampler();
}

std::unique_ptr<NetworkReachability> AppModelFactory::networkReachability()
{
    made("networkReachability");
    return makeNetworkReachability();
}

std::unique_ptr<MediaKeySource> AppModelFactory::mediaKeySource()
{
    made("mediaKeySource");
    return makeMediaKeySource();
}

QString AppModelFactory::clipboardHistoryPath()
{
    return ClipboardHistoryStore::defaultFilePath();
}

bool AppModelFactory::launchProgram(const QString &program, const QStringList &arguments)
{
    // The program runs on its own and outlives the application. The result only says whether it
    // could be started, not how it ended. The arguments go over as a list without a shell, so one
    // containing spaces stays a single argument and needs no quoting.
    return QProcess::startDetached(program, arguments);
}

void AppModelFactory::afterFirstFrame(QObject *, std::function<void()> action)
{
    // Runs at once, before the call returns, and without using the context object. A caller must
    // therefore have finished whatever the action relies on before calling, and must not count on
    // a later turn of the event loop. The action must not be empty, since calling an empty
    // std::function throws.
    action();
}

std::unique_ptr<MediaKeySource> AppModelFactory::makeMediaKeySource()
{
    return std::make_unique<MediaKeySource>();
}

// The caller chooses the name, so several players can be told apart in the reports. Nothing is
// kept: two calls give two independent players, even with the same name.
std::unique_ptr<StreamPlayer> AppModelFactory::streamPlayer(const char *name)
{
    made(name);
    return makeStreamPlayer();
}

QCoro::Task<M3ULoader::Result> AppModelFactory::loadPlaylist(QString source)
{
    // This is not a coroutine itself: it passes on the loader's own task, so the caller awaits the
    // loader directly. The text is taken by value and moved along, which leaves the caller's
    // string untouched.
    return M3ULoader::load(std::move(source));
}

std::unique_ptr<StreamPlayer> AppModelFactory::makeStreamPlayer()
{
    return std::make_unique<NullStreamPlayer>();
}

std::unique_ptr<AgentSession> AppModelFactory::agentSession()
{
    // The reported name is "agent", not the method's name; code that matches on reported names has
    // to use this one.
    made("agent");
    return makeAgent(defaults());
}

std::unique_ptr<AgentHookCenter> AppModelFactory::agentHooks()
{
    made("agentHooks");
    return makeAgentHooks();
}

std::unique_ptr<LiveTranscriber> AppModelFactory::liveTranscriber()
{
    made("liveTranscriber");
    return makeLiveTranscriber();
}

std::unique_ptr<DeliveryService> AppModelFactory::deliveryService()
{
    made("deliveryService");
    return makeDeliveryService();
}

std::unique_ptr<ClickUpService> AppModelFactory::clickUpService()
{
    made("clickUpService");
    return makeClickUpService();
}

std::unique_ptr<SystemMonitorService> AppModelFactory::systemMonitorService()
{
    made("systemMonitorService");
    return makeSystemMonitorService();
}

std::unique_ptr<KeepAwakeService> AppModelFactory::keepAwakeService()
{
    made("keepAwakeService");
    return makeKeepAwakeService();
}

std::unique_ptr<MediaService> AppModelFactory::mediaService()
{
    made("mediaService");
    return makeMediaService();
}

std::unique_ptr<AudioRecorderService> AppModelFactory::audioRecorder()
{
    made("audioRecorder");
    return makeAudioRecorder();
}

std::unique_ptr<LyricsService> AppModelFactory::lyricsService()
{
    made("lyricsService");
    return makeLyricsService();
}

std::unique_ptr<ArtworkService> AppModelFactory::artworkService()
{
    made("artworkService");
    return makeArtworkService();
}

std::unique_ptr<CalendarService> AppModelFactory::calendarService()
{
    made("calendarService");
    return makeCalendarService();
}

std::unique_ptr<WeatherService> AppModelFactory::weatherService()
{
    made("weatherService");
    return makeWeatherService();
}

std::unique_ptr<FootballService> AppModelFactory::footballService()
{
    made("footballService");
    return makeFootballService();
}

std::unique_ptr<StockService> AppModelFactory::stockService()
{
    made("stockService");
    return makeStockService();
}

std::unique_ptr<CryptoService> AppModelFactory::cryptoService()
{
    made("cryptoService");
    return makeCryptoService();
}

std::unique_ptr<DictionaryService> AppModelFactory::dictionaryService()
{
    made("dictionaryService");
    // Built directly, with no make function in between as most of its neighbours have.
    return std::make_unique<DictionaryService>();
}

std::unique_ptr<LinkPreviewService> AppModelFactory::linkPreviewService()
{
    made("linkPreviewService");
    return makeLinkPreviewService();
}

std::unique_ptr<PrayerService> AppModelFactory::prayerService()
{
    made("prayerService");
    return makePrayerService();
}

std::unique_ptr<AIUsageService> AppModelFactory::aiUsageService()
{
    made("aiUsageService");
    return makeAIUsageService();
}

std::unique_ptr<CurrencyService> AppModelFactory::currencyService()
{
    made("currencyService");
    return makeCurrencyService();
}

std::unique_ptr<KeyboardLockService> AppModelFactory::keyboardLockService()
{
    made("keyboardLockService");
    return makeKeyboardLockService();
}

std::unique_ptr<AudioSpectrumService> AppModelFactory::audioSpectrumService()
{
    made("audioSpectrumService");
    return makeAudioSpectrumService();
}

std::unique_ptr<ScreenTimeService> AppModelFactory::screenTimeService()
{
    made("screenTimeService");
    return makeScreenTimeService(defaults());
}

std::unique_ptr<RemoteFeatureFlagService> AppModelFactory::remoteFeatureFlagService()
{
    made("remoteFeatureFlagService");
    return makeRemoteFeatureFlagService();
}

std::unique_ptr<FirebaseInstallationService> AppModelFactory::firebaseInstallationService()
{
    made("firebaseInstallationService");
    return makeFirebaseInstallationService(defaults());
}

std::unique_ptr<KnockDetectionService> AppModelFactory::knockDetectionService()
{
    made("knockDetectionService");
    return makeKnockDetectionService();
}

// Reports the settings store and returns the very one defaults() gives: nothing is built and
// ownership does not move. Other methods here call defaults() directly, so using the store through
// them adds no report. A second call would report it again.
SettingsStore &AppModelFactory::adoptDefaults()
{
    made("defaults");
    return defaults();
}

std::unique_ptr<BookService> AppModelFactory::bookService()
{
    made("bookService");
    return makeBookService();
}

std::unique_ptr<SystemEventService> AppModelFactory::systemEventService()
{
    made("systemEventService");
    return makeSystemEventService();
}

std::unique_ptr<MenuBarWallpaperService> AppModelFactory::menuBarWallpaperService()
{
    made("menuBarWallpaperService");
    return makeMenuBarWallpaperService(defaults());
}

std::unique_ptr<LockWallpaperService> AppModelFactory::lockWallpaperService()
{
    made("lockWallpaperService");
    return makeLockWallpaperService(defaults());
}

LocationService &AppModelFactory::locationService()
{
    // Written out rather than using madeOnce(), because makeLocationService() returns a reference
    // and the factory keeps only its address. The factory does not own this object, so whoever
    // does must keep it alive as long as the returned reference is in use.
    if (!m_locationService) {
        made("locationService");
        m_locationService = &makeLocationService();
    }
    return *m_locationService;
}

RSSService &AppModelFactory::rssService()
{
    return madeOnce(m_rss, "rssService", [this] { return makeRSSService(); });
}

TranslationService &AppModelFactory::translationService()
{
    return madeOnce(m_translation, "translationService", [this] { return makeTranslationService(); });
}

NDT7Service &AppModelFactory::speedTestService()
{
    return madeOnce(m_speedTestService, "speedTestService", [this] { return makeSpeedTestService(); });
}

QuickToggleService &AppModelFactory::quickToggleService()
{
    return madeOnce(m_quickToggleService, "quickToggleService", [this] { return makeQuickToggleService(); });
}

AudioOutputService &AppModelFactory::audioOutputService()
{
    return madeOnce(m_audioOutputService, "audioOutputService", [this] { return makeAudioOutputService(); });
}

QuranService &AppModelFactory::quranService()
{
    return madeOnce(m_quranService, "quranService", [this] { return makeQuranService(); });
}

const StoreClients &AppModelFactory::storeClients()
{
    // makeStoreClients() returns the clients by value, so they are moved to the heap here to fit
    // the slot. Callers get a const reference to the one shared set.
    return madeOnce(m_storeClients, "storeClients", [this] { return std::make_unique<StoreClients>(makeStoreClients()); });
}

StoreClients AppModelFactory::makeStoreClients()
{
    // The five values are matched by position, so their order has to follow the one StoreClients
    // expects.
    return StoreClients{ASCService(), GPService(), HWService(), FBService(), GoogleServiceAccountAuth()};
}

QuranOfflineStore &AppModelFactory::quranOfflineStore()
{
    // The directory is read only when the store is first made. A different answer from
    // quranCacheDirectory() after that does not move the existing store.
    return madeOnce(m_quranOfflineStore, "quranOfflineStore",
                    [this] { return std::make_unique<QuranOfflineStore>(quranCacheDirectory()); });
}

QString AppModelFactory::quranCacheDirectory()
{
    return QuranCache::defaultDirectory();
}

std::unique_ptr<AgentSession> AppModelFactory::makeAgent(SettingsStore &defaults)
{
    // The session is built on the same settings, secret backend and secret cache that the features
    // receive through AppModel::context(), so both sides work with one set of credentials.
    return std::make_unique<AgentSession>(defaults, secretBackend(), secretCache());
}

std::unique_ptr<AgentHookCenter> AppModelFactory::makeAgentHooks()
{
    return std::make_unique<NullAgentHookCenter>();
}

std::unique_ptr<LiveTranscriber> AppModelFactory::makeLiveTranscriber()
{
    return std::make_unique<NullLiveTranscriber>();
}

std::unique_ptr<DeliveryService> AppModelFactory::makeDeliveryService()
{
    return std::make_unique<NullDeliveryService>();
}

std::unique_ptr<ClickUpService> AppModelFactory::makeClickUpService()
{
    return std::make_unique<NullClickUpService>();
}

BusinessEndpoints AppModelFactory::businessEndpoints()
{
    // A value-initialised set of endpoints: no address is filled in here.
    return {};
}

QUrl AppModelFactory::tuyaBaseAddress(TuyaRegion region)
{
    return TuyaRegions::baseURL(region);
}

std::unique_ptr<MediaService> AppModelFactory::makeMediaService()
{
    return std::make_unique<NullMediaService>();
}

std::unique_ptr<AudioRecorderService> AppModelFactory::makeAudioRecorder()
{
    return std::make_unique<NullAudioRecorderService>();
}

std::unique_ptr<LyricsService> AppModelFactory::makeLyricsService()
{
    return std::make_unique<NullLyricsService>();
}

std::unique_ptr<ArtworkService> AppModelFactory::makeArtworkService()
{
    return std::make_unique<NullArtworkService>();
}

std::unique_ptr<WeatherService> AppModelFactory::makeWeatherService()
{
    return std::make_unique<NullWeatherService>();
}

std::unique_ptr<FootballService> AppModelFactory::makeFootballService()
{
    return std::make_unique<NullFootballService>();
}

std::unique_ptr<StockService> AppModelFactory::makeStockService()
{
    return std::make_unique<NullStockService>();
}

std::unique_ptr<CryptoService> AppModelFactory::makeCryptoService()
{
    return std::make_unique<NullCryptoService>();
}

std::unique_ptr<LinkPreviewService> AppModelFactory::makeLinkPreviewService()
{
    return std::make_unique<NullLinkPreviewService>();
}

std::unique_ptr<PrayerService> AppModelFactory::makePrayerService()
{
    return std::make_unique<NullPrayerService>();
}

std::unique_ptr<AIUsageService> AppModelFactory::makeAIUsageService()
{
    return std::make_unique<NullAIUsageService>();
}

std::unique_ptr<CurrencyService> AppModelFactory::makeCurrencyService()
{
    return std::make_unique<NullCurrencyService>();
}

std::unique_ptr<RSSService> AppModelFactory::makeRSSService()
{
    return std::make_unique<NullRSSService>();
}

std::unique_ptr<TranslationService> AppModelFactory::makeTranslationService()
{
    return std::make_unique<NullTranslationService>();
}

std::unique_ptr<NDT7Service> AppModelFactory::makeSpeedTestService()
{
    return std::make_unique<NullNDT7Service>();
}

namespace {

/// A computer without an input device to mute.
class NoMicrophone final : public MicrophoneControl
{
public:
    // An empty optional says there is no state to report, which differs from false, a device that
    // is present and not muted.
    QCoro::Task<std::optional<bool>> isMuted() override { co_return std::nullopt; }
    // False tells the caller that the change did not take place, whichever state was asked for.
    QCoro::Task<bool> setMuted(bool) override { co_return false; }
};

/// A computer without a sound server: no outputs, and every write refused.
class NoSoundServer final : public AudioOutputBackend
{
public:
    void start() override {}
    // The empty list goes with the empty default name below: there is no sink for that name to
    // refer to.
    [[nodiscard]] QList<AudioSink> sinks() const override { return {}; }
    [[nodiscard]] QString defaultSinkName() const override { return {}; }
    // The future is already finished when it is returned, so a caller waiting for the answer gets
    // the refusal without a sound server having to reply. setVolume() works the same way.
    [[nodiscard]] QFuture<bool> setDefaultSink(const AudioSink &) override { return QtFuture::makeReadyFuture(false); }
    [[nodiscard]] QFuture<bool> setVolume(const AudioSink &, float) override { return QtFuture::makeReadyFuture(false); }
};

} // namespace

std::unique_ptr<QuickToggleService> AppModelFactory::makeQuickToggleService()
{
    // Constructing a QDBusConnection from a name opens nothing; it only refers to a connection
    // already opened under that name. As long as none is, the object is disconnected and calls
    // through it fail instead of reaching the user's session or system bus. The name must
    // therefore not be given to a real connection anywhere.
    return std::make_unique<QuickToggleService>(std::make_unique<NoMicrophone>(),
                                                QDBusConnection(QStringLiteral("corvane-no-bus")));
}

std::unique_ptr<AudioOutputService> AppModelFactory::makeAudioOutputService()
{
    return std::make_unique<AudioOutputService>(std::make_unique<NoSoundServer>());
}

std::unique_ptr<QuranService> AppModelFactory::makeQuranService()
{
    // The service receives neither the offline store nor the cache directory from this factory;
    // quranOfflineStore() provides the store separately.
    return std::make_unique<QuranService>();
}

std::unique_ptr<BookService> AppModelFactory::makeBookService()
{
    return std::make_unique<NullBookService>();
}

std::unique_ptr<DesktopFiles> AppModelFactory::desktopFiles()
{
    made("desktopFiles");
    return makeDesktopFiles();
}

std::unique_ptr<DesktopFiles> AppModelFactory::makeDesktopFiles()
{
    return std::make_unique<SystemDesktopFiles>();
}

namespace {

/// corvane-widgets notices the new snapshot by watching its folder: nothing to tell.
class WatchedFolderReloader final : public WidgetReloader
{
public:
    // AppModel::publishWidgetSnapshot() still calls this for each of its three widget kinds after
    // a successful write. As the calls do nothing here, the replaced snapshot file is itself the
    // signal, which is why the artwork has to be in place before it.
    void reloadTimelines(const QString &) override { }
};

} // namespace

std::unique_ptr<DesktopNotifications> AppModelFactory::notifications()
{
    made("notifications");
    return makeNotifications();
}

std::unique_ptr<AlertSound> AppModelFactory::alertSound()
{
    made("alertSound");
    return makeAlertSound();
}

std::unique_ptr<WidgetReloader> AppModelFactory::widgetReloader()
{
    made("widgetReloader");
    return makeWidgetReloader();
}

QString AppModelFactory::widgetDirectory()
{
    // Worked out again on each call. AppModel::widgetDirectory() keeps the first non-empty answer,
    // so the model does not follow a later change.
    return WidgetSnapshotStore::directory();
}

UpdateNoticeSource &AppModelFactory::updateNoticeSource(FirebaseInstallationService &installation,
                                                        RemoteFeatureFlagService &flags)
{
    // The two services count only on the first call; later calls return the existing source even
    // when given others. Capturing the parameters by reference is fine because madeOnce() runs the
    // lambda before it returns and does not keep it.
    return madeOnce(m_updateNotices, "updateNoticeSource", [&] { return makeUpdateNoticeSource(installation, flags); });
}

std::unique_ptr<UpdateNoticeSource> AppModelFactory::makeUpdateNoticeSource(FirebaseInstallationService &installation,
                                                                            RemoteFeatureFlagService &flags)
{
    return std::make_unique<FirebaseUpdateNoticeSource>(installation, flags);
}

const LinkOpener &AppModelFactory::linkOpener()
{
    return madeOnce(m_linkOpener, "linkOpener", [this] { return makeLinkOpener(); });
}

std::unique_ptr<LinkOpener> AppModelFactory::makeLinkOpener()
{
    return std::make_unique<LinkOpener>();
}

ClipboardChangeCounter &AppModelFactory::clipboardCounter()
{
    // Shared like the slotted services, but made without a report to made(), so this counter does
    // not appear among the reported names.
    if (!m_clipboardCounter)
        m_clipboardCounter = std::make_unique<ClipboardChangeCounter>();
    return *m_clipboardCounter;
}

std::optional<WhatsNewRelease> AppModelFactory::whatsNewRelease()
{
    // The build's own marketing version selects the release. The result is optional, so a caller
    // has to handle having nothing to show.
    return WhatsNewContent::current(AppVersion::marketing);
}

ReadinessProvider &AppModelFactory::readinessProvider()
{
    return madeOnce(m_readiness, "readinessProvider", [this] { return makeReadinessProvider(); });
}

std::unique_ptr<ReadinessProvider> AppModelFactory::makeReadinessProvider()
{
    // The same unopened connection name as in makeQuickToggleService(). One disconnected object
    // serves for both bus arguments, so the checks reach neither of the real buses.
    const QDBusConnection noBus(QStringLiteral("corvane-no-bus"));
    return std::make_unique<DesktopReadinessChecks>(noBus, noBus, false);
}

QVariant AppModelFactory::feedbackEndpoint()
{
    // An invalid QVariant, which a caller can tell from a set value with isValid().
    return {};
}

std::unique_ptr<DesktopNotifications> AppModelFactory::makeNotifications()
{
    return std::make_unique<DesktopNotifications>();
}

std::unique_ptr<AlertSound> AppModelFactory::makeAlertSound()
{
    return std::make_unique<SoundEffectAlertSound>();
}

std::unique_ptr<WidgetReloader> AppModelFactory::makeWidgetReloader()
{
    return std::make_unique<WatchedFolderReloader>();
}
