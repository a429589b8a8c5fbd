#pragma once

#include "CorvaneCore/State/AppModelFactory.h"
#include "FakeDesktopFiles.h"
#include "CorvaneServices/Media/MediaKeySource.h"
#include "CorvaneServices/Monitor/SystemSampler.h"
#include "ManualNetworkReachability.h"
#include "CorvaneServices/ScreenTime/FrontmostApp.h"
#include "CorvaneServices/Desktop/WidgetReloader.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/ClickUpService.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Desktop/AlertSound.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"
#include "CorvaneServices/Audio/AudioOutputService.h"
#include "CorvaneServices/Desktop/ReadinessProvider.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Books/BookService.h"
#include "ScriptedLocation.h"
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"
#include "CorvaneServices/Media/LiveTranscriber.h"
#include "CorvaneServices/Media/LyricsService.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/StreamPlayer.h"
#include "CorvaneServices/Prayer/PrayerService.h"
#include "CorvaneServices/Quran/QuranService.h"
#include "CorvaneServices/Identity/UpdateNoticeSource.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"
#include "CorvaneServices/Information/Feeds/RSSService.h"
#include "CorvaneServices/Information/Football/FootballService.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"
#include "CorvaneServices/Input/KeyboardGrab.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"
#include "CorvaneServices/Stores/StoreClients.h"
#include "CorvaneServices/Wallpaper/InMemoryDesktopWallpaper.h"
// Panel actions' services.
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/StockService.h"
#include "CorvaneServices/Information/Translation/TranslationService.h"
#include "CorvaneServices/Media/AudioRecorderService.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <QtDBus/QDBusConnection>

#include <functional>
#include <memory>
#include <optional>

class CalendarStore;
class FrontmostAppTracker;

/// Counts what the model asks of the spectrum; publishes the levels a test hands it.
class FakeAudioSpectrumService final : public AudioSpectrumService
{
public:
    void setPlaying(bool playing) override { playingCalls.append(playing); }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    void pulse() override { ++pulses; }
    [[nodiscard]] SpectrumSnapshot snapshot() const override { return published; }

    /// Publishes `bands` as a sounding spectrum does, to the waves that follow it.
    void publish(const QList<double> &bands)
    {
        published = {bands, !bands.isEmpty()};
        Q_EMIT bandsChanged(bands);
    }

    SpectrumSnapshot published;

    QList<bool> playingCalls;
    int starts = 0;
    int stops = 0;
    int pulses = 0;
};

/// Readings scripted by the test; each battery read takes the next of `batteries` (the last
/// one stays), and every call is counted.
class FakeSystemSampler final : public SystemSampler
{
public:
    std::optional<BatterySnapshot> battery() override
    {
        ++reads;
        if (batteries.size() > 1)
            return batteries.takeFirst();
        return batteries.isEmpty() ? std::nullopt : batteries.first();
    }
    std::optional<qint64> availableStorage() override { return storage; }
    std::optional<qint64> appMemory() override { return memory; }
    QList<BluetoothDevice> devices(qsizetype limit) override
    {
        deviceLimit = limit;
        return bluetooth;
    }
    CameraSnapshot camera() override { return cameraReading; }
    bool followsBattery() const override { return tellsBatteryChanges; }

    QList<std::optional<BatterySnapshot>> batteries;
    std::optional<qint64> storage;
    std::optional<qint64> memory;
    QList<BluetoothDevice> bluetooth;
    CameraSnapshot cameraReading{.available = true, .authorized = true, .inUse = false};
    int reads = 0;
    qsizetype deviceLimit = 0;
    /// Whether the battery's changes are told (a power daemon), or must be read again.
    bool tellsBatteryChanges = true;
};

/// Counts the beeps instead of playing them.
class CountingAlertSound final : public AlertSound
{
public:
    explicit CountingAlertSound(int &plays) : m_plays(plays) { }
    void play() override { ++m_plays; }

private:
    int &m_plays;
};

/// Records the widget kinds told to reload.
class RecordingWidgetReloader final : public WidgetReloader
{
public:
    explicit RecordingWidgetReloader(QStringList &kinds) : m_kinds(kinds) { }
    void reloadTimelines(const QString &kind) override { m_kinds.append(kind); }

private:
    QStringList &m_kinds;
};

/// A factory for tests: the settings in memory, a manual clock with "now" tied to it, every
/// existing service on fakes that touch nothing of the machine, and a log of the objects made.
class FakeAppModelFactory final : public AppModelFactory
{
public:
    /// The time the manual clock's origin stands for.
    static QDateTime origin() { return QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC); }

    /// Settings in `defaults`, or in memory when none is given.
    explicit FakeAppModelFactory(std::unique_ptr<SettingsStore> defaults = nullptr);
    ~FakeAppModelFactory() override;

    [[nodiscard]] SettingsStore &defaults() override { return *m_defaults; }
    [[nodiscard]] SleepClock &clock() override { return clockInUse ? *clockInUse : manualClock; }
    [[nodiscard]] QDateTime now() override;
    [[nodiscard]] CameraSnapshot cameraSnapshot() override;
    [[nodiscard]] qint64 pasteboardChangeCount() override { return 7; }
    [[nodiscard]] bool launchAtLoginEnabled() override { return launchAtLogin; }
    void useCalendarSources(const QList<QUrl> &sources) override { calendarSources = sources; }
    [[nodiscard]] SecretBackend &secretBackend() override { return keyring ? *keyring : secrets; }
    [[nodiscard]] SecretCache &secretCache() override { return m_secretCache; }
    [[nodiscard]] QString clipboardHistoryPath() override { return clipboardHistoryFile; }
    bool launchProgram(const QString &program, const QStringList &arguments) override
    {
        launches.append(QStringList{program} + arguments);
        if (launchForReal)
            return AppModelFactory::launchProgram(program, arguments);
        return launchSucceeds;
    }

    /// Where the agent's model and risk classifier answer: nowhere unless a test says.
    AgentEndpoints agentEndpoints{QUrl(), QUrl()};
    /// The agent's desktop driver, set as its path at creation when given.
    std::optional<QString> agentDriverPath;
    /// The names of the objects made, in order.
    QStringList log;
    /// What the desktop says of the application's autostart entry.
    bool launchAtLogin = false;
    /// The calendars handed over by creation; none until then.
    std::optional<QList<QUrl>> calendarSources;
    ManualClock manualClock;
    /// Handed out in place of the manual clock when set before creation (a clock that wraps
    /// it, to count the wakes); "now" still follows the manual clock.
    SleepClock *clockInUse = nullptr;
    /// The spectrum handed to the model, while the model has it.
    FakeAudioSpectrumService *spectrum = nullptr;
    /// The desktop the top-bar band is drawn on: one screen showing a picture of a folder of
    /// its own. Made on first use, so a model that never draws the band costs no files.
    InMemoryDesktopWallpaper &desktop();
    /// The credential store, in memory; fill it before the model's first turn of the event loop.
    InMemorySecretBackend secrets;
    /// A real secret store in place of `secrets`, when a test sets one.
    SecretBackend *keyring = nullptr;
    /// Where the clipboard history is read from; nowhere by default.
    QString clipboardHistoryFile = QStringLiteral("/nonexistent-corvane-root/clipboard-history.json");
    /// The folder the system monitor reads proc/ and sys/ under; one without them by default.
    QString monitorRoot = QStringLiteral("/nonexistent-corvane-root");
    /// Where keep-awake looks for the screen saver; a bus that is not there by default.
    QDBusConnection screenSaverBus{QStringLiteral("corvane-no-bus")};
    /// Given to the model in place of the switches that reach nothing when set before first use.
    std::unique_ptr<QuickToggleService> quickToggles;
    /// The sound server the output service follows when set before first use; none by default.
    std::unique_ptr<AudioOutputBackend> audioOutputs;
    /// Given to the model as the welcome view's desktop checks when set before first use.
    std::unique_ptr<ReadinessProvider> readiness;
    /// The deployment setting "FeedbackEndpoint"; none by default.
    QVariant feedbackEndpointSetting;
    /// The programs started, each with its arguments.
    QList<QStringList> launches;
    bool launchSucceeds = true;
    /// Whether a launch also starts the program, as the application does.
    bool launchForReal = false;
    /// The readings, once the model made them (the model owns them).
    FakeSystemSampler *sampler = nullptr;
    /// The model's reachability, unknown until a test sets it.
    ManualNetworkReachability *reachability = nullptr;
    /// What the first refresh's readings start from.
    FakeSystemSampler samplerSeed;
    /// The machine's own readings instead of scripted ones (benchmarks).
    bool machineSampler = false;
    /// The media-key source, once start-up made it.
    MediaKeySource *mediaKeys = nullptr;
    /// The location service's source and namer.
    ScriptedPositionProvider positions;
    ScriptedReverseGeocoder places;
    /// Given to the model in place of the placeholders when set before creation (the speed
    /// test when it is first used).
    std::unique_ptr<CurrencyService> currency;
    std::unique_ptr<AIUsageService> aiUsage;
    /// The coding-assistant hook centre, in place of the one that listens nowhere, when set.
    std::unique_ptr<AgentHookCenter> agentHooks;
    // Update checks, links and weather: given to the model in place of the real ones when set.
    std::unique_ptr<UpdateNoticeSource> updateNotices;
    std::unique_ptr<WeatherService> weather;
    // Feeds and calendars: given to the model in place of the empty ones when set.
    std::unique_ptr<FootballService> football;
    std::unique_ptr<RSSService> feeds;
    std::shared_ptr<CalendarStore> calendarStore;
    /// Prayer times: given to the model in place of the one that finds nothing when set.
    std::unique_ptr<PrayerService> prayers;

    /// The desktop's file actions, once the model has made them.
    FakeDesktopFiles *fileActions = nullptr;

    // media: given to the model in place of the placeholders when set before creation.
    std::unique_ptr<MediaService> media;
    std::unique_ptr<LyricsService> lyrics;
    std::unique_ptr<ArtworkService> artwork;
    /// Answers the playlist loads when set; the real loader otherwise.
    std::function<QCoro::Task<M3ULoader::Result>(QString)> playlists;
    /// Makes the players the model asks for when set; players that never sound otherwise.
    std::function<std::unique_ptr<StreamPlayer>()> players;
    QCoro::Task<M3ULoader::Result> loadPlaylist(QString source) override;
    /// Beeps played and widget kinds told to reload.
    int beeps = 0;
    QStringList widgetReloads;
    /// The widget folder; nowhere writable by default, so no test touches the real one.
    QString widgetFolder = QStringLiteral("/nonexistent-corvane-root/CorvaneWidget");
    /// Where the notification server is looked for; by default a bus that is not there.
    QDBusConnection notificationBus{QStringLiteral("corvane-no-notification-bus")};
    /// The links handed to the desktop (only those the opener allows), and whether it takes them.
    QList<QUrl> openedLinks;
    bool linksOpen = true;
    /// The running version has no What's New notes.
    bool noWhatsNewNotes = false;
    /// The application in front, as the screen-time service reads it; with none, the window
    /// system cannot tell.
    std::optional<FrontmostApp> frontmostApp;

    // The user's actions: given to the model in place of the placeholders when set before
    // creation (link previews answered by the test, a keyboard that can be taken).
    std::unique_ptr<LinkPreviewService> linkPreviews;
    std::unique_ptr<KeyboardGrab> keyboardGrab;

    // Panel actions: given to the model in place of the placeholders when set before creation.
    std::unique_ptr<StockService> stocks;
    std::unique_ptr<CryptoService> coins;
    std::unique_ptr<TranslationService> translation;
    std::unique_ptr<AudioRecorderService> recorder;

    // Live transcript: given to the model in place of the one without models when set.
    std::unique_ptr<LiveTranscriber> transcriber;

    // Delivery: given to the model in place of the client that sends nothing when set.
    std::unique_ptr<DeliveryService> delivery;

    // ClickUp: given to the model in place of the client that sends nothing when set.
    std::unique_ptr<ClickUpService> clickUp;

    // Revenue, ad spend, deploys and analytics: addresses that answer nothing unless set.
    BusinessEndpoints business;
    /// The smart-home cloud of every data centre: an address that answers nothing unless set.
    QUrl tuya;

    // App stores: given to the model in place of clients without addresses (every request
    // fails at once) when set.
    std::optional<StoreClients> stores;

    // Quran reader: given to the model in place of a client without addresses (every request
    // fails at once) when set; the offline copy goes nowhere writable unless a folder is set.
    std::unique_ptr<QuranService> quran;
    // Books page: given to the model in place of the search that finds nothing when set.
    std::unique_ptr<BookService> books;
    QString quranFolder = QStringLiteral("/nonexistent-corvane-root/quran");

protected:
    void made(const char *name) override { log.append(QString::fromLatin1(name)); }

    std::unique_ptr<AudioSpectrumService> makeAudioSpectrumService() override;
    std::unique_ptr<SystemMonitorService> makeSystemMonitorService() override;
    std::unique_ptr<KeepAwakeService> makeKeepAwakeService() override;
    std::unique_ptr<CalendarService> makeCalendarService() override;
    std::unique_ptr<KeyboardLockService> makeKeyboardLockService() override;
    std::unique_ptr<ScreenTimeService> makeScreenTimeService(SettingsStore &defaults) override;
    std::unique_ptr<RemoteFeatureFlagService> makeRemoteFeatureFlagService() override;
    std::unique_ptr<FirebaseInstallationService> makeFirebaseInstallationService(SettingsStore &defaults) override;
    std::unique_ptr<KnockDetectionService> makeKnockDetectionService() override;
    std::unique_ptr<SystemEventService> makeSystemEventService() override;
    std::unique_ptr<MenuBarWallpaperService> makeMenuBarWallpaperService(SettingsStore &defaults) override;
    std::unique_ptr<LockWallpaperService> makeLockWallpaperService(SettingsStore &defaults) override;
    LocationService &makeLocationService() override;
    std::unique_ptr<DesktopFiles> makeDesktopFiles() override;
    std::unique_ptr<SystemSampler> makeSystemSampler() override;
    std::unique_ptr<NetworkReachability> makeNetworkReachability() override;
    double retryJitter() override { return 0; }
    std::unique_ptr<CurrencyService> makeCurrencyService() override;
    std::unique_ptr<AIUsageService> makeAIUsageService() override;
    std::unique_ptr<AgentHookCenter> makeAgentHooks() override
    {
        return agentHooks ? std::move(agentHooks) : AppModelFactory::makeAgentHooks();
    }
    std::unique_ptr<QuickToggleService> makeQuickToggleService() override
    {
        return quickToggles ? std::move(quickToggles) : AppModelFactory::makeQuickToggleService();
    }
    std::unique_ptr<AudioOutputService> makeAudioOutputService() override
    {
        return audioOutputs ? std::make_unique<AudioOutputService>(std::move(audioOutputs))
                            : AppModelFactory::makeAudioOutputService();
    }
    std::unique_ptr<ReadinessProvider> makeReadinessProvider() override
    {
        return readiness ? std::move(readiness) : AppModelFactory::makeReadinessProvider();
    }
    [[nodiscard]] QVariant feedbackEndpoint() override { return feedbackEndpointSetting; }
    std::unique_ptr<MediaKeySource> makeMediaKeySource() override;
    std::unique_ptr<MediaService> makeMediaService() override;
    std::unique_ptr<LyricsService> makeLyricsService() override;
    std::unique_ptr<ArtworkService> makeArtworkService() override;
    std::unique_ptr<StreamPlayer> makeStreamPlayer() override;
    std::unique_ptr<PrayerService> makePrayerService() override;
    std::unique_ptr<DesktopNotifications> makeNotifications() override;
    std::unique_ptr<AlertSound> makeAlertSound() override;
    std::unique_ptr<WidgetReloader> makeWidgetReloader() override;
    std::unique_ptr<UpdateNoticeSource> makeUpdateNoticeSource(FirebaseInstallationService &installation,
                                                               RemoteFeatureFlagService &flags) override;
    std::unique_ptr<WeatherService> makeWeatherService() override;
    std::unique_ptr<LinkOpener> makeLinkOpener() override;
    std::unique_ptr<FootballService> makeFootballService() override;
    std::unique_ptr<RSSService> makeRSSService() override;
    // The user's actions.
    std::unique_ptr<LinkPreviewService> makeLinkPreviewService() override;

    // Panel actions.
    std::unique_ptr<StockService> makeStockService() override;
    std::unique_ptr<CryptoService> makeCryptoService() override;
    std::unique_ptr<TranslationService> makeTranslationService() override;
    std::unique_ptr<AudioRecorderService> makeAudioRecorder() override;

    // Computer agent: a real session whose model, classifier and driver are the test's.
    std::unique_ptr<AgentSession> makeAgent(SettingsStore &defaults) override
    {
        auto session = std::make_unique<AgentSession>(defaults, secretBackend(), secretCache(), agentEndpoints);
        if (agentDriverPath)
            session->setDriverPath(*agentDriverPath);
        return session;
    }

    // Live transcript.
    std::unique_ptr<LiveTranscriber> makeLiveTranscriber() override
    {
        return transcriber ? std::move(transcriber) : AppModelFactory::makeLiveTranscriber();
    }
    std::unique_ptr<QuranService> makeQuranService() override
    {
        return quran ? std::move(quran) : std::make_unique<QuranService>(QUrl(), QUrl());
    }

    std::unique_ptr<BookService> makeBookService() override
    {
        return books ? std::move(books) : AppModelFactory::makeBookService();
    }

    // App stores.
    StoreClients makeStoreClients() override
    {
        if (stores)
            return *stores;
        return StoreClients{ASCService(QUrl()), GPService(QUrl(), QUrl()), HWService(QUrl()),
                            FBService(QUrl(), QUrl(), GoogleServiceAccountAuth(QUrl())),
                            GoogleServiceAccountAuth(QUrl())};
    }

    // Delivery.
    std::unique_ptr<DeliveryService> makeDeliveryService() override
    {
        return delivery ? std::move(delivery) : AppModelFactory::makeDeliveryService();
    }

    // ClickUp.
    std::unique_ptr<ClickUpService> makeClickUpService() override
    {
        return clickUp ? std::move(clickUp) : AppModelFactory::makeClickUpService();
    }

public:
    [[nodiscard]] QString widgetDirectory() override { return widgetFolder; }
    [[nodiscard]] QString quranCacheDirectory() override { return quranFolder; }
    [[nodiscard]] BusinessEndpoints businessEndpoints() override { return business; }
    [[nodiscard]] QUrl tuyaBaseAddress(TuyaRegion) override { return tuya; }
    [[nodiscard]] std::optional<WhatsNewRelease> whatsNewRelease() override
    {
        return noWhatsNewNotes ? std::nullopt : AppModelFactory::whatsNewRelease();
    }

private:
    std::unique_ptr<SettingsStore> m_defaults;
    SecretCache m_secretCache;
    std::unique_ptr<FrontmostAppTracker> m_tracker;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<InMemoryDesktopWallpaper> m_desktop;
    std::unique_ptr<LocationService> m_location;
};
