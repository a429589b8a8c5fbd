/*
 * Fills one object with the application's services and answers the features' requests for them.
 * Services needed from the start are assigned in the constructor and lent out by the header's
 * inline getters. Others are created by the first accessor call and kept in a member, so later
 * calls return the same object. The remaining calls, apart from the two that give a service away,
 * go straight to the factory, which must stay alive as long as this object is used. System events
 * also have a waiting list: callbacks registered before that service exists run once, when it is
 * created.
 */
#include "ModelServices.h"

#include "AppModelFactory.h"

#include "CorvaneServices/Media/MediaKeySource.h"
#include "CorvaneServices/Desktop/WidgetReloader.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/ClickUpService.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Desktop/AlertSound.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/Home/BraviaTVRemoteService.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"
#include "CorvaneServices/Information/Books/BookService.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"
#include "CorvaneServices/Information/Football/FootballService.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Markets/StockService.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"
#include "CorvaneServices/Input/KeyboardLockService.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/AudioRecorderService.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"
#include "CorvaneServices/Media/LiveTranscriber.h"
#include "CorvaneServices/Media/LyricsService.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/StreamPlayer.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"
#include "CorvaneServices/Prayer/PrayerService.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

// The statements in the body decide the creation order. The header declares the members in the
// same order, so destruction runs the other way round: the book service goes before the agent
// session. Keep both lists in step when adding a service.
ModelServices::ModelServices(AppModelFactory &make)
    : m_factory(make)
{
    // The factory logs each as it makes it: this order is the creation order.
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
    // Only the address of the returned reference is kept, so the store is not destroyed with this
    // object.
    m_defaults = &make.adoptDefaults();
    m_bookService = make.bookService();
}

// Defaulted here because destroying a unique_ptr needs the complete type, and the service headers
// are included in this file.
ModelServices::~ModelServices() = default;

// Gives the service away: the caller owns it from then on. Nothing refills the member, so a second
// call returns null.
std::unique_ptr<LinkPreviewService> ModelServices::takeLinkPreviewService()
{
    return std::move(m_linkPreviewService);
}

// Works once, like takeLinkPreviewService(): the first caller gets the service made in the
// constructor, the next one gets null.
std::unique_ptr<AudioSpectrumService> ModelServices::takeAudioSpectrumService()
{
    return std::move(m_audioSpectrumService);
}

SystemEventService &ModelServices::systemEventService()
{
    if (!m_systemEventService) {
        // The member is set before the followers run. A follower that calls systemEventService()
        // gets this same object instead of starting a second creation, and one that calls
        // followSystemEvents() is served at once, so the list does not grow while the loop walks
        // it.
        m_systemEventService = m_factory.systemEventService();
        // Followers connect with contexts of their own, so an event still queued when one goes
        // reaches nobody.
        for (const auto &follow : m_systemEventFollowers)
            follow(*m_systemEventService);
        // The callbacks have done their work; clearing also frees whatever they captured.
        m_systemEventFollowers.clear();
    }
    return *m_systemEventService;
}

// Lets a caller attach to system events without forcing the service into being. With two followers
// registered early, nothing runs until the first systemEventService() call, which runs both in the
// order they came; a third registered afterwards runs before this method returns.
void ModelServices::followSystemEvents(std::function<void(SystemEventService &)> follow)
{
    if (m_systemEventService)
        follow(*m_systemEventService);
    else
        m_systemEventFollowers.push_back(std::move(follow));
}

// No pointer is kept here: the object belongs to the factory's side, as with the other reference
// getters that have no member behind them.
LocationService &ModelServices::locationService()
{
    return m_factory.locationService();
}

DesktopFiles &ModelServices::desktopFiles()
{
    // Created by the first call and reused after that. The member is the owner, so callers must
    // not keep the reference past this object's life.
    if (!m_desktopFiles)
        m_desktopFiles = m_factory.desktopFiles();
    return *m_desktopFiles;
}

DesktopNotifications &ModelServices::notifications()
{
    if (!m_notifications)
        m_notifications = m_factory.notifications();
    return *m_notifications;
}

AlertSound &ModelServices::alertSound()
{
    if (!m_alertSound)
        m_alertSound = m_factory.alertSound();
    return *m_alertSound;
}

LockWallpaperService &ModelServices::lockWallpaperService()
{
    if (!m_lockWallpaperService)
        m_lockWallpaperService = m_factory.lockWallpaperService();
    return *m_lockWallpaperService;
}

MenuBarWallpaperService &ModelServices::menuBarWallpaperService()
{
    if (!m_menuBarWallpaperService)
        m_menuBarWallpaperService = m_factory.menuBarWallpaperService();
    return *m_menuBarWallpaperService;
}

TVRemoteService &ModelServices::tvRemoteService()
{
    // The one service kept here that is built directly and not through the factory, so a different
    // factory does not change which remote is used.
    if (!m_tvRemoteService)
        m_tvRemoteService = std::make_unique<BraviaTVRemoteService>();
    return *m_tvRemoteService;
}

RSSService &ModelServices::rssService()
{
    return m_factory.rssService();
}

TranslationService &ModelServices::translationService()
{
    return m_factory.translationService();
}

NDT7Service &ModelServices::speedTestService()
{
    return m_factory.speedTestService();
}

QuickToggleService &ModelServices::quickToggleService()
{
    return m_factory.quickToggleService();
}

AudioOutputService &ModelServices::audioOutputService()
{
    return m_factory.audioOutputService();
}

QuranService &ModelServices::quranService()
{
    return m_factory.quranService();
}

QuranOfflineStore &ModelServices::quranOfflineStore()
{
    return m_factory.quranOfflineStore();
}

const StoreClients &ModelServices::storeClients()
{
    return m_factory.storeClients();
}


ReadinessProvider &ModelServices::readinessProvider()
{
    return m_factory.readinessProvider();
}

UpdateNoticeSource &ModelServices::updateNoticeSource()
{
    // Both arguments were made by the constructor and have no getter. They are dereferenced
    // unchecked, which holds because nothing moves them out, unlike the two services with take
    // methods.
    return m_factory.updateNoticeSource(*m_firebaseInstallationService, *m_remoteFeatureFlagService);
}

const LinkOpener &ModelServices::linkOpener()
{
    return m_factory.linkOpener();
}

ClipboardChangeCounter &ModelServices::clipboardCounter()
{
    return m_factory.clipboardCounter();
}

std::unique_ptr<MediaKeySource> ModelServices::mediaKeySource()
{
    // Ownership passes to the caller and nothing is remembered here; the widget reloader and the
    // stream player are handed over the same way.
    return m_factory.mediaKeySource();
}

std::unique_ptr<WidgetReloader> ModelServices::widgetReloader()
{
    return m_factory.widgetReloader();
}

std::unique_ptr<StreamPlayer> ModelServices::streamPlayer(const char *name)
{
    return m_factory.streamPlayer(name);
}

bool ModelServices::launchProgram(const QString &program, const QStringList &arguments)
{
    return m_factory.launchProgram(program, arguments);
}

void ModelServices::afterFirstFrame(QObject *context, std::function<void()> action)
{
    m_factory.afterFirstFrame(context, std::move(action));
}

QCoro::Task<M3ULoader::Result> ModelServices::loadPlaylist(QString source)
{
    // Not a coroutine itself: it moves the string on and returns the factory's task, so the caller
    // awaits that task directly.
    return m_factory.loadPlaylist(std::move(source));
}

void ModelServices::useCalendarSources(const QList<QUrl> &sources)
{
    m_factory.useCalendarSources(sources);
}

BusinessEndpoints ModelServices::businessEndpoints()
{
    return m_factory.businessEndpoints();
}

QUrl ModelServices::tuyaBaseAddress(TuyaRegion region)
{
    return m_factory.tuyaBaseAddress(region);
}

QVariant ModelServices::feedbackEndpoint()
{
    return m_factory.feedbackEndpoint();
}

std::optional<WhatsNewRelease> ModelServices::whatsNewRelease()
{
    return m_factory.whatsNewRelease();
}

bool ModelServices::launchAtLoginEnabled()
{
    return m_factory.launchAtLoginEnabled();
}

QString ModelServices::clipboardHistoryPath()
{
    return m_factory.clipboardHistoryPath();
}

QString ModelServices::widgetDirectory()
{
    return m_factory.widgetDirectory();
}

CameraSnapshot ModelServices::cameraSnapshot()
{
    return m_factory.cameraSnapshot();
}

qint64 ModelServices::pasteboardChangeCount()
{
    return m_factory.pasteboardChangeCount();
}
