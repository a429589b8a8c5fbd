#pragma once

#include "AppModelFactory.h"

#include <memory>

class DesktopWallpaper;
class FirstFrameGate;
class FrontmostAppTracker;
class IcsCalendarStore;
class PositionProvider;
class PulseConnection;
class PulseSinkClient;
class ReverseGeocoder;
class SecretBackend;
class SecretCache;

/// The application's factory: the settings file, the sleep-counting clock, the services of
/// this desktop (X11 keyboard grab and frontmost window, the session bus, the accelerometer,
/// GeoClue) and placeholders for the features still to come.
class PlatformAppModelFactory final : public AppModelFactory
{
public:
    /// Nothing waits for a first frame: the keyring and the network are asked at once.
    PlatformAppModelFactory();
    /// The keyring's first call and the network's first question wait for `firstFrame`, which
    /// the application opens once the notch is on screen.
    explicit PlatformAppModelFactory(FirstFrameGate &firstFrame);
    ~PlatformAppModelFactory() override;

    [[nodiscard]] SettingsStore &defaults() override;
    [[nodiscard]] SleepClock &clock() override;
    [[nodiscard]] QDateTime now() override;
    [[nodiscard]] CameraSnapshot cameraSnapshot() override;
    [[nodiscard]] qint64 pasteboardChangeCount() override;
    void useCalendarSources(const QList<QUrl> &sources) override;
    [[nodiscard]] SecretBackend &secretBackend() override;
    [[nodiscard]] SecretCache &secretCache() override;
    /// The public revenue, ad-spend, Cloudflare and Google addresses.
    [[nodiscard]] BusinessEndpoints businessEndpoints() override;

protected:
    std::unique_ptr<AgentHookCenter> makeAgentHooks() override;
    std::unique_ptr<SystemMonitorService> makeSystemMonitorService() override;
    std::unique_ptr<KeepAwakeService> makeKeepAwakeService() override;
    std::unique_ptr<MediaService> makeMediaService() override;
    std::unique_ptr<AudioRecorderService> makeAudioRecorder() override;
    // Live transcription: pocketsphinx listening to the default input.
    std::unique_ptr<LiveTranscriber> makeLiveTranscriber() override;
    std::unique_ptr<DeliveryService> makeDeliveryService() override;
    std::unique_ptr<ClickUpService> makeClickUpService() override;
    std::unique_ptr<LyricsService> makeLyricsService() override;
    std::unique_ptr<ArtworkService> makeArtworkService() override;
    std::unique_ptr<StreamPlayer> makeStreamPlayer() override;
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
    std::unique_ptr<SystemSampler> makeSystemSampler() override;
    std::unique_ptr<NetworkReachability> makeNetworkReachability() override;
    [[nodiscard]] double retryJitter() override;
    std::unique_ptr<FootballService> makeFootballService() override;
    std::unique_ptr<StockService> makeStockService() override;
    std::unique_ptr<CryptoService> makeCryptoService() override;
    std::unique_ptr<CurrencyService> makeCurrencyService() override;
    std::unique_ptr<WeatherService> makeWeatherService() override;
    std::unique_ptr<PrayerService> makePrayerService() override;
    std::unique_ptr<BookService> makeBookService() override;
    std::unique_ptr<LinkPreviewService> makeLinkPreviewService() override;
    std::unique_ptr<RSSService> makeRSSService() override;
    std::unique_ptr<TranslationService> makeTranslationService() override;
    std::unique_ptr<NDT7Service> makeSpeedTestService() override;
    std::unique_ptr<QuickToggleService> makeQuickToggleService() override;
    std::unique_ptr<AudioOutputService> makeAudioOutputService() override;
    std::unique_ptr<ReadinessProvider> makeReadinessProvider() override;
    [[nodiscard]] QVariant feedbackEndpoint() override;
    void afterFirstFrame(QObject *context, std::function<void()> action) override;
    std::unique_ptr<AIUsageService> makeAIUsageService() override;
    std::unique_ptr<AudioSpectrumService> makeAudioSpectrumService() override;

private:
    /// `firstFrame`, or a gate of its own, open from the start, when there is none.
    explicit PlatformAppModelFactory(FirstFrameGate *firstFrame);

    /// The one connection to the sound server and the one client of its outputs, made on
    /// first use and shared by every audio adapter.
    [[nodiscard]] std::shared_ptr<PulseConnection> pulseConnection();
    [[nodiscard]] std::shared_ptr<PulseSinkClient> pulseSinks();

    std::unique_ptr<FirstFrameGate> m_ownFirstFrame;
    FirstFrameGate &m_firstFrame;
    // Destroyed after the model's services (the model owns the factory and drops it last).
    std::unique_ptr<SettingsStore> m_defaults;
    std::unique_ptr<SecretBackend> m_secretBackend;
    std::unique_ptr<SecretCache> m_secretCache;
    std::unique_ptr<FrontmostAppTracker> m_frontmostAppTracker;
    std::unique_ptr<DesktopWallpaper> m_desktopWallpaper;
    std::unique_ptr<PositionProvider> m_positionProvider;
    std::unique_ptr<ReverseGeocoder> m_reverseGeocoder;
    std::unique_ptr<LocationService> m_locationService;
    /// The calendar service's store, which the system-events feed follows for changes.
    std::shared_ptr<IcsCalendarStore> m_calendarStore;
    std::shared_ptr<PulseConnection> m_pulseConnection;
    std::shared_ptr<PulseSinkClient> m_pulseSinks;
};
