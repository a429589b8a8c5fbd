#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "CorvaneModels/App/WhatsNewRelease.h"
#include "CorvaneModels/Home/TuyaRegion.h"
#include "CorvaneServices/Media/M3ULoader.h"

#include <QtCore/QVariant>

#include <functional>
#include <memory>
#include <optional>

class AIUsageService;
class AlertSound;
class AgentHookCenter;
class ArtworkService;
class AudioRecorderService;
class AudioSpectrumService;
class BookService;
class CalendarService;
class ClipboardChangeCounter;
class ClickUpService;
struct BusinessEndpoints;
class AgentSession;
class CryptoService;
class CurrencyService;
class DeliveryService;
class DesktopFiles;
class DesktopNotifications;
class DictionaryService;
class FirebaseInstallationService;
class FootballService;
class KeepAwakeService;
class KeyboardLockService;
class KnockDetectionService;
class LinkOpener;
class LinkPreviewService;
class LiveTranscriber;
class LocationService;
class LyricsService;
class NDT7Service;
class NetworkReachability;
class MediaKeySource;
class MediaService;
class MenuBarWallpaperService;
class LockWallpaperService;
class PrayerService;
class QObject;
class QuickToggleService;
class AudioOutputService;
class QuranOfflineStore;
class QuranService;
class RSSService;
class ReadinessProvider;
class RemoteFeatureFlagService;
class ScreenTimeService;
class SecretBackend;
class SecretCache;
class SettingsStore;
class SleepClock;
class StockService;
struct StoreClients;
class SystemEventService;
class SystemMonitorService;
class TranslationService;
class StreamPlayer;
class UpdateNoticeSource;
class SystemSampler;
class WeatherService;
class WidgetReloader;
struct CameraSnapshot;
struct SystemEvent;

/// Makes everything the model owns, one call per object, and keeps what those objects lean on
/// (the settings store, the clock, providers and trackers) for as long as the model lives.
///
/// The model calls the public operations in its creation order; each names the object it
/// makes through made() before making it, so a test factory can log the order. A service
/// whose feature is not built yet is a placeholder that answers nothing; subclasses replace
/// what they have for real.
class AppModelFactory
{
public:
    virtual ~AppModelFactory();
    AppModelFactory(const AppModelFactory &) = delete;
    AppModelFactory &operator=(const AppModelFactory &) = delete;

    // What the model reads time and settings through; the factory keeps them.

    /// The store of every setting; also what the agent session and screen time are given.
    [[nodiscard]] virtual SettingsStore &defaults() = 0;
    /// The clock that keeps counting through sleep, for the model's pauses and deadlines.
    [[nodiscard]] virtual SleepClock &clock() = 0;
    /// The current time, UTC.
    [[nodiscard]] virtual QDateTime now() = 0;

    // The owned objects, in the model's creation order.

    std::unique_ptr<AgentSession> agentSession();
    std::unique_ptr<AgentHookCenter> agentHooks();
    std::unique_ptr<LiveTranscriber> liveTranscriber();
    std::unique_ptr<DeliveryService> deliveryService();
    std::unique_ptr<ClickUpService> clickUpService();
    std::unique_ptr<SystemMonitorService> systemMonitorService();
    std::unique_ptr<KeepAwakeService> keepAwakeService();
    std::unique_ptr<MediaService> mediaService();
    std::unique_ptr<AudioRecorderService> audioRecorder();
    std::unique_ptr<LyricsService> lyricsService();
    std::unique_ptr<ArtworkService> artworkService();
    std::unique_ptr<CalendarService> calendarService();
    std::unique_ptr<WeatherService> weatherService();
    std::unique_ptr<FootballService> footballService();
    std::unique_ptr<StockService> stockService();
    std::unique_ptr<CryptoService> cryptoService();
    std::unique_ptr<DictionaryService> dictionaryService();
    std::unique_ptr<LinkPreviewService> linkPreviewService();
    std::unique_ptr<PrayerService> prayerService();
    std::unique_ptr<AIUsageService> aiUsageService();
    std::unique_ptr<CurrencyService> currencyService();
    std::unique_ptr<KeyboardLockService> keyboardLockService();
    std::unique_ptr<AudioSpectrumService> audioSpectrumService();
    std::unique_ptr<ScreenTimeService> screenTimeService();
    std::unique_ptr<RemoteFeatureFlagService> remoteFeatureFlagService();
    std::unique_ptr<FirebaseInstallationService> firebaseInstallationService();
    std::unique_ptr<KnockDetectionService> knockDetectionService();
    /// The settings store again, at its place in the order, as the model's `defaults`.
    SettingsStore &adoptDefaults();
    std::unique_ptr<BookService> bookService();

    // Made when first needed, not at creation.

    /// The system-events feed.
    std::unique_ptr<SystemEventService> systemEventService();
    std::unique_ptr<MenuBarWallpaperService> menuBarWallpaperService();
    /// Shows album art as the desktop picture and puts the user's back.
    std::unique_ptr<LockWallpaperService> lockWallpaperService();
    /// The location service; the factory keeps it.
    LocationService &locationService();
    /// The news feed reader; the factory keeps it.
    RSSService &rssService();
    /// The translation client; the factory keeps it.
    TranslationService &translationService();
    /// The speed test; the factory keeps it.
    NDT7Service &speedTestService();
    /// The quick toggles' switches; the factory keeps it.
    QuickToggleService &quickToggleService();
    /// The sound outputs and the default one's volume; the factory keeps it.
    AudioOutputService &audioOutputService();
    /// The Quran text and recitation client; the factory keeps it.
    QuranService &quranService();
    /// The app-store clients and Google's token exchange; the factory keeps them.
    const StoreClients &storeClients();
    /// The offline copy of the downloaded Quran text, in quranCacheDirectory(); the factory keeps it.
    QuranOfflineStore &quranOfflineStore();
    /// The folder of the offline Quran text; by default in the user's cache folder.
    [[nodiscard]] virtual QString quranCacheDirectory();
    /// Opens and shows the user's files through the desktop.
    std::unique_ptr<DesktopFiles> desktopFiles();
    /// Where the revenue, ad-spend, deploys and analytics services answer and how long an
    /// uptime check may stay silent; by default addresses that answer nothing.
    [[nodiscard]] virtual BusinessEndpoints businessEndpoints();
    /// The origin of the smart-home cloud's endpoint for `region`; by default the region's own.
    [[nodiscard]] virtual QUrl tuyaBaseAddress(TuyaRegion region);

    // Banners, widgets and the reminder: made when first needed.

    /// The desktop's notification server client (the reminder's notification).
    std::unique_ptr<DesktopNotifications> notifications();
    /// The reminder's beep.
    std::unique_ptr<AlertSound> alertSound();
    /// Tells the desktop widgets the snapshot changed.
    std::unique_ptr<WidgetReloader> widgetReloader();
    /// The folder of the widget snapshot and artwork; by default in the user's data folder.
    [[nodiscard]] virtual QString widgetDirectory();
    /// The notes of the running version; none when it has none.
    [[nodiscard]] virtual std::optional<WhatsNewRelease> whatsNewRelease();
    /// What the desktop offers the panel, read by the welcome view; the factory keeps it.
    ReadinessProvider &readinessProvider();
    /// The deployment setting "FeedbackEndpoint" as it stands now (read afresh at each call):
    /// the feedback service's address as text, or anything else when the build has none.
    [[nodiscard]] virtual QVariant feedbackEndpoint();

    // Update checks, links from outside data and the clipboard's changes; the factory keeps each.

    /// Where update checks learn of the newest release, through the two services the model owns.
    UpdateNoticeSource &updateNoticeSource(FirebaseInstallationService &installation, RemoteFeatureFlagService &flags);
    /// Opens links that came from outside data (server replies, feeds): web and mail only.
    const LinkOpener &linkOpener();
    /// Counts the clipboard's changes from its first use on.
    ClipboardChangeCounter &clipboardCounter();

    // Values read from outside while the model takes its initial values.

    /// Whether a camera is there and may be shown.
    [[nodiscard]] virtual CameraSnapshot cameraSnapshot() = 0;
    /// The clipboard's change count now.
    [[nodiscard]] virtual qint64 pasteboardChangeCount() = 0;
    /// Whether the application opens at login; by default, from the desktop's autostart entry.
    [[nodiscard]] virtual bool launchAtLoginEnabled();

    /// Hands the calendars to read to the calendar service, once the settings name them.
    virtual void useCalendarSources(const QList<QUrl> &sources);

    // Start-up, the system refresh and the credentials load.

    /// The machine's readings for the system refresh; made on the first refresh.
    std::unique_ptr<SystemSampler> systemSampler();
    /// Whether the machine is offline, which failed feeds wait on before they are tried again;
    /// made when the loops start.
    std::unique_ptr<NetworkReachability> networkReachability();
    /// A number from -1 to 1 for each pass of the feeds, spreading their retries.
    [[nodiscard]] virtual double retryJitter() = 0;
    /// The source of media-key presses; made when start-up binds the keys.
    std::unique_ptr<MediaKeySource> mediaKeySource();

    // Media players and playlists, made when a feature first plays.

    /// A player of its own for the use `name` ("m3uPlayer", "adhanSound", "quranAudioPlayer").
    std::unique_ptr<StreamPlayer> streamPlayer(const char *name);
    /// The channels of the playlist at `source` (a web address or a file), or why none.
    [[nodiscard]] virtual QCoro::Task<M3ULoader::Result> loadPlaylist(QString source);
    /// The store every credential is read from and the cache in front of it; the factory
    /// keeps both.
    [[nodiscard]] virtual SecretBackend &secretBackend() = 0;
    [[nodiscard]] virtual SecretCache &secretCache() = 0;
    /// The file of the saved clipboard history.
    [[nodiscard]] virtual QString clipboardHistoryPath();
    /// Starts `program` with `arguments` (never through a shell), detached; false when it
    /// could not be started.
    virtual bool launchProgram(const QString &program, const QStringList &arguments);
    /// Runs `action` once the notch has drawn its first frame (by default at once); nothing
    /// when `context` is gone by then.
    virtual void afterFirstFrame(QObject *context, std::function<void()> action);

protected:
    AppModelFactory();

    /// Called with each owned object's name just before it is made.
    virtual void made(const char *name);

    // Each has a placeholder by default where the feature is not built yet.
    virtual std::unique_ptr<AgentSession> makeAgent(SettingsStore &defaults);
    virtual std::unique_ptr<AgentHookCenter> makeAgentHooks();
    virtual std::unique_ptr<LiveTranscriber> makeLiveTranscriber();
    virtual std::unique_ptr<DeliveryService> makeDeliveryService();
    virtual std::unique_ptr<ClickUpService> makeClickUpService();
    virtual std::unique_ptr<MediaService> makeMediaService();
    virtual std::unique_ptr<AudioRecorderService> makeAudioRecorder();
    virtual std::unique_ptr<LyricsService> makeLyricsService();
    virtual std::unique_ptr<ArtworkService> makeArtworkService();
    virtual std::unique_ptr<WeatherService> makeWeatherService();
    virtual std::unique_ptr<FootballService> makeFootballService();
    virtual std::unique_ptr<StockService> makeStockService();
    virtual std::unique_ptr<CryptoService> makeCryptoService();
    virtual std::unique_ptr<LinkPreviewService> makeLinkPreviewService();
    virtual std::unique_ptr<PrayerService> makePrayerService();
    virtual std::unique_ptr<AIUsageService> makeAIUsageService();
    virtual std::unique_ptr<CurrencyService> makeCurrencyService();
    virtual std::unique_ptr<BookService> makeBookService();
    virtual std::unique_ptr<RSSService> makeRSSService();
    virtual std::unique_ptr<TranslationService> makeTranslationService();
    virtual std::unique_ptr<NDT7Service> makeSpeedTestService();
    /// By default switches that reach no desktop and no microphone.
    virtual std::unique_ptr<QuickToggleService> makeQuickToggleService();
    /// By default a service that reaches no sound server and so lists no outputs.
    virtual std::unique_ptr<AudioOutputService> makeAudioOutputService();
    /// By default the real text and audio services.
    virtual std::unique_ptr<QuranService> makeQuranService();
    /// By default the stores' own addresses.
    virtual StoreClients makeStoreClients();
    /// By default the freedesktop file manager and the desktop's handlers.
    virtual std::unique_ptr<DesktopFiles> makeDesktopFiles();
    /// By default the notification server on the session bus, the resource beep and a
    /// reloader that does nothing (corvane-widgets watches the folder).
    virtual std::unique_ptr<DesktopNotifications> makeNotifications();
    virtual std::unique_ptr<AlertSound> makeAlertSound();
    virtual std::unique_ptr<WidgetReloader> makeWidgetReloader();

    // Services that exist: each factory says how it makes them.
    virtual std::unique_ptr<SystemMonitorService> makeSystemMonitorService() = 0;
    virtual std::unique_ptr<KeepAwakeService> makeKeepAwakeService() = 0;
    virtual std::unique_ptr<CalendarService> makeCalendarService() = 0;
    virtual std::unique_ptr<KeyboardLockService> makeKeyboardLockService() = 0;
    virtual std::unique_ptr<ScreenTimeService> makeScreenTimeService(SettingsStore &defaults) = 0;
    virtual std::unique_ptr<RemoteFeatureFlagService> makeRemoteFeatureFlagService() = 0;
    virtual std::unique_ptr<FirebaseInstallationService> makeFirebaseInstallationService(SettingsStore &defaults) = 0;
    virtual std::unique_ptr<KnockDetectionService> makeKnockDetectionService() = 0;
    virtual std::unique_ptr<AudioSpectrumService> makeAudioSpectrumService() = 0;
    virtual std::unique_ptr<SystemEventService> makeSystemEventService() = 0;
    virtual std::unique_ptr<MenuBarWallpaperService> makeMenuBarWallpaperService(SettingsStore &defaults) = 0;
    virtual std::unique_ptr<LockWallpaperService> makeLockWallpaperService(SettingsStore &defaults) = 0;
    virtual LocationService &makeLocationService() = 0;
    virtual std::unique_ptr<SystemSampler> makeSystemSampler() = 0;
    virtual std::unique_ptr<NetworkReachability> makeNetworkReachability() = 0;
    virtual std::unique_ptr<MediaKeySource> makeMediaKeySource();
    /// By default a player that never sounds.
    virtual std::unique_ptr<StreamPlayer> makeStreamPlayer();
    // Update checks and links: the real services and the desktop's handlers by default.
    virtual std::unique_ptr<UpdateNoticeSource> makeUpdateNoticeSource(FirebaseInstallationService &installation,
                                                                       RemoteFeatureFlagService &flags);
    virtual std::unique_ptr<LinkOpener> makeLinkOpener();
    /// By default checks that reach no bus and see no X11 session.
    virtual std::unique_ptr<ReadinessProvider> makeReadinessProvider();

private:
    /// What `slot` holds, made by `make` and logged as `name` on the first call.
    template <typename T, typename Make>
    T &madeOnce(std::unique_ptr<T> &slot, const char *name, Make make);

    LocationService *m_locationService = nullptr;
    std::unique_ptr<RSSService> m_rss;
    std::unique_ptr<TranslationService> m_translation;
    std::unique_ptr<UpdateNoticeSource> m_updateNotices;
    std::unique_ptr<LinkOpener> m_linkOpener;
    std::unique_ptr<NDT7Service> m_speedTestService;
    std::unique_ptr<QuickToggleService> m_quickToggleService;
    std::unique_ptr<AudioOutputService> m_audioOutputService;
    std::unique_ptr<ReadinessProvider> m_readiness;
    std::unique_ptr<QuranService> m_quranService;
    std::unique_ptr<StoreClients> m_storeClients;
    std::unique_ptr<QuranOfflineStore> m_quranOfflineStore;
    std::unique_ptr<ClipboardChangeCounter> m_clipboardCounter;
};
