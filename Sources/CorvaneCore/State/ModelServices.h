/*
 * Declares the AppServices implementation that holds services in unique_ptr members and lends them
 * out by reference. The inline getters dereference members the constructor has filled; the others
 * are defined in the source file because they create on first use, give ownership away or ask the
 * factory. A lent reference is valid only while this object, or the factory behind it, still keeps
 * the service.
 */
#pragma once

#include "CorvaneFeatures/Kit/AppServices.h"

#include <QtCore/QObject>

#include <functional>
#include <memory>
#include <vector>

class AppModelFactory;
// Forward declarations are enough here because the header only stores and returns pointers or
// references to these types; code that calls or destroys them needs the full headers.
class FirebaseInstallationService;
class RemoteFeatureFlagService;
class SettingsStore;

/// The application's services as the model owns them: those made at creation, made in the
/// factory's order as this object is made, and those made on first use, each once; the rest
/// the factory keeps. The features reach them through AppServices.
class ModelServices final : public AppServices
{
public:
    /// Makes every service of creation through `factory`, which outlives this object.
    explicit ModelServices(AppModelFactory &factory);
    ~ModelServices();
    // Callers hold references to objects owned here, so there must be one owner. Deleting the copy
    // operations also keeps the compiler from supplying moves.
    ModelServices(const ModelServices &) = delete;
    ModelServices &operator=(const ModelServices &) = delete;

    /// The store of every setting, as the factory handed it over in its order.
    [[nodiscard]] SettingsStore &defaults() const { return *m_defaults; }

    // No null check in this and the following inline getters: the constructor has filled each
    // member before anyone can call, and nothing empties it later. The two services that can be
    // emptied have take methods instead.
    AgentSession &agentSession() override { return *m_agentSession; }
    AgentHookCenter &agentHooks() override { return *m_agentHooks; }
    LiveTranscriber &liveTranscriber() override { return *m_liveTranscriber; }
    DeliveryService &deliveryService() override { return *m_deliveryService; }
    ClickUpService &clickUpService() override { return *m_clickUpService; }
    SystemMonitorService &systemMonitorService() override { return *m_systemMonitorService; }
    KeepAwakeService &keepAwakeService() override { return *m_keepAwakeService; }
    MediaService &mediaService() override { return *m_mediaService; }
    AudioRecorderService &audioRecorder() override { return *m_audioRecorder; }
    LyricsService &lyricsService() override { return *m_lyricsService; }
    ArtworkService &artworkService() override { return *m_artworkService; }
    CalendarService &calendarService() override { return *m_calendarService; }
    WeatherService &weatherService() override { return *m_weatherService; }
    FootballService &footballService() override { return *m_footballService; }
    StockService &stockService() override { return *m_stockService; }
    CryptoService &cryptoService() override { return *m_cryptoService; }
    DictionaryService &dictionaryService() override { return *m_dictionaryService; }
    // Transfers ownership where its neighbours lend a reference, so the caller must store the
    // result; dropping it destroys the service.
    std::unique_ptr<LinkPreviewService> takeLinkPreviewService() override;
    PrayerService &prayerService() override { return *m_prayerService; }
    AIUsageService &aiUsageService() override { return *m_aiUsageService; }
    CurrencyService &currencyService() override { return *m_currencyService; }
    KeyboardLockService &keyboardLockService() override { return *m_keyboardLockService; }
    std::unique_ptr<AudioSpectrumService> takeAudioSpectrumService() override;
    ScreenTimeService &screenTimeService() override { return *m_screenTimeService; }
    KnockDetectionService &knockDetectionService() override { return *m_knockDetectionService; }
    BookService &bookService() override { return *m_bookService; }

    // Creates the service if need be. Code that only wants to listen can use followSystemEvents(),
    // which does not.
    SystemEventService &systemEventService() override;
    // `follow` may run during this call or much later, so whatever it captures has to stay valid
    // until then.
    void followSystemEvents(std::function<void(SystemEventService &)> follow) override;
    LocationService &locationService() override;
    DesktopFiles &desktopFiles() override;
    DesktopNotifications &notifications() override;
    AlertSound &alertSound() override;
    LockWallpaperService &lockWallpaperService() override;
    MenuBarWallpaperService &menuBarWallpaperService() override;
    TVRemoteService &tvRemoteService() override;
    RSSService &rssService() override;
    TranslationService &translationService() override;
    NDT7Service &speedTestService() override;
    QuickToggleService &quickToggleService() override;
    AudioOutputService &audioOutputService() override;
    QuranService &quranService() override;
    QuranOfflineStore &quranOfflineStore() override;
    const StoreClients &storeClients() override;
    ReadinessProvider &readinessProvider() override;
    UpdateNoticeSource &updateNoticeSource() override;
    const LinkOpener &linkOpener() override;
    ClipboardChangeCounter &clipboardCounter() override;
    // This and the next two return owning pointers; unlike the lazy getters, no member here keeps
    // the result.
    std::unique_ptr<MediaKeySource> mediaKeySource() override;
    std::unique_ptr<WidgetReloader> widgetReloader() override;
    std::unique_ptr<StreamPlayer> streamPlayer(const char *name) override;

    bool launchProgram(const QString &program, const QStringList &arguments) override;
    void afterFirstFrame(QObject *context, std::function<void()> action) override;
    QCoro::Task<M3ULoader::Result> loadPlaylist(QString source) override;
    void useCalendarSources(const QList<QUrl> &sources) override;
    BusinessEndpoints businessEndpoints() override;
    QUrl tuyaBaseAddress(TuyaRegion region) override;
    QVariant feedbackEndpoint() override;
    std::optional<WhatsNewRelease> whatsNewRelease() override;
    bool launchAtLoginEnabled() override;
    QString clipboardHistoryPath() override;
    QString widgetDirectory() override;
    CameraSnapshot cameraSnapshot() override;
    qint64 pasteboardChangeCount() override;

private:
    // Needed well after construction, since lazy creation and the forwarding calls go back to it.
    // It is borrowed, not owned.
    AppModelFactory &m_factory;

    // Services made at creation, declared in the order the constructor makes them. Members are
    // destroyed in reverse, so the lazy ones further down go before these, and a later service
    // goes before an earlier one.
    std::unique_ptr<AgentSession> m_agentSession;
    std::unique_ptr<AgentHookCenter> m_agentHooks;
    std::unique_ptr<LiveTranscriber> m_liveTranscriber;
    std::unique_ptr<DeliveryService> m_deliveryService;
    std::unique_ptr<ClickUpService> m_clickUpService;
    std::unique_ptr<SystemMonitorService> m_systemMonitorService;
    std::unique_ptr<KeepAwakeService> m_keepAwakeService;
    std::unique_ptr<MediaService> m_mediaService;
    std::unique_ptr<AudioRecorderService> m_audioRecorder;
    std::unique_ptr<LyricsService> m_lyricsService;
    std::unique_ptr<ArtworkService> m_artworkService;
    std::unique_ptr<CalendarService> m_calendarService;
    std::unique_ptr<WeatherService> m_weatherService;
    std::unique_ptr<FootballService> m_footballService;
    std::unique_ptr<StockService> m_stockService;
    std::unique_ptr<CryptoService> m_cryptoService;
    std::unique_ptr<DictionaryService> m_dictionaryService;
    // Empty once takeLinkPreviewService() has been called.
    std::unique_ptr<LinkPreviewService> m_linkPreviewService;
    std::unique_ptr<PrayerService> m_prayerService;
    std::unique_ptr<AIUsageService> m_aiUsageService;
    std::unique_ptr<CurrencyService> m_currencyService;
    std::unique_ptr<KeyboardLockService> m_keyboardLockService;
    // Empty once takeAudioSpectrumService() has been called.
    std::unique_ptr<AudioSpectrumService> m_audioSpectrumService;
    std::unique_ptr<ScreenTimeService> m_screenTimeService;
    // This and the next have no getter: updateNoticeSource() passes them to the factory.
    std::unique_ptr<RemoteFeatureFlagService> m_remoteFeatureFlagService;
    std::unique_ptr<FirebaseInstallationService> m_firebaseInstallationService;
    std::unique_ptr<KnockDetectionService> m_knockDetectionService;
    // Not owned; null only until the constructor reaches adoptDefaults(). defaults() dereferences
    // it without a check.
    SettingsStore *m_defaults = nullptr;
    std::unique_ptr<BookService> m_bookService;

    // Null until the first systemEventService() call, and that null is what tells
    // followSystemEvents() to queue instead of run.
    std::unique_ptr<SystemEventService> m_systemEventService;
    // Holds entries only until m_systemEventService is made; after that, followers run directly
    // and it stays empty.
    std::vector<std::function<void(SystemEventService &)>> m_systemEventFollowers;
    // Made on first use, as the members after it are: null means nobody has asked yet.
    std::unique_ptr<DesktopFiles> m_desktopFiles;
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<AlertSound> m_alertSound;
    std::unique_ptr<LockWallpaperService> m_lockWallpaperService;
    std::unique_ptr<MenuBarWallpaperService> m_menuBarWallpaperService;
    std::unique_ptr<TVRemoteService> m_tvRemoteService;
};
