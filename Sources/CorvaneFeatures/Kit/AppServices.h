#pragma once

#include "CorvaneModels/App/WhatsNewRelease.h"
#include "CorvaneModels/Home/TuyaRegion.h"
#include "CorvaneServices/Media/M3ULoader.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <functional>
#include <memory>
#include <optional>

class AIUsageService;
class AgentHookCenter;
class AgentSession;
class AlertSound;
class ArtworkService;
class AudioOutputService;
class AudioRecorderService;
class AudioSpectrumService;
class BookService;
struct BusinessEndpoints;
class CalendarService;
struct CameraSnapshot;
class ClickUpService;
class ClipboardChangeCounter;
class CryptoService;
class CurrencyService;
class DeliveryService;
class DesktopFiles;
class DesktopNotifications;
class DictionaryService;
class FootballService;
class KeepAwakeService;
class KeyboardLockService;
class KnockDetectionService;
class LinkOpener;
class LinkPreviewService;
class LiveTranscriber;
class LocationService;
class LockWallpaperService;
class LyricsService;
class MediaKeySource;
class MediaService;
class MenuBarWallpaperService;
class NDT7Service;
class PrayerService;
class QObject;
class QuickToggleService;
class QuranOfflineStore;
class QuranService;
class RSSService;
class ReadinessProvider;
class ScreenTimeService;
class StockService;
struct StoreClients;
class StreamPlayer;
class SystemEventService;
class SystemMonitorService;
class TVRemoteService;
class TranslationService;
class UpdateNoticeSource;
class WeatherService;
class WidgetReloader;

/// The application's services, as a feature's make function asks for them (each feature's
/// constructor says which it takes). The application owns every one for the whole run; a
/// reference stays valid as long as the features. Those made at creation come first, in
/// the order they are made; the rest are made on first use.
class AppServices
{
public:
    // Made at creation, before any feature.
    [[nodiscard]] virtual AgentSession &agentSession() = 0;
    [[nodiscard]] virtual AgentHookCenter &agentHooks() = 0;
    [[nodiscard]] virtual LiveTranscriber &liveTranscriber() = 0;
    [[nodiscard]] virtual DeliveryService &deliveryService() = 0;
    [[nodiscard]] virtual ClickUpService &clickUpService() = 0;
    [[nodiscard]] virtual SystemMonitorService &systemMonitorService() = 0;
    [[nodiscard]] virtual KeepAwakeService &keepAwakeService() = 0;
    [[nodiscard]] virtual MediaService &mediaService() = 0;
    [[nodiscard]] virtual AudioRecorderService &audioRecorder() = 0;
    [[nodiscard]] virtual LyricsService &lyricsService() = 0;
    [[nodiscard]] virtual ArtworkService &artworkService() = 0;
    [[nodiscard]] virtual CalendarService &calendarService() = 0;
    [[nodiscard]] virtual WeatherService &weatherService() = 0;
    [[nodiscard]] virtual FootballService &footballService() = 0;
    [[nodiscard]] virtual StockService &stockService() = 0;
    [[nodiscard]] virtual CryptoService &cryptoService() = 0;
    [[nodiscard]] virtual DictionaryService &dictionaryService() = 0;
    /// The link previews, handed over to the one feature that keeps them.
    [[nodiscard]] virtual std::unique_ptr<LinkPreviewService> takeLinkPreviewService() = 0;
    [[nodiscard]] virtual PrayerService &prayerService() = 0;
    [[nodiscard]] virtual AIUsageService &aiUsageService() = 0;
    [[nodiscard]] virtual CurrencyService &currencyService() = 0;
    [[nodiscard]] virtual KeyboardLockService &keyboardLockService() = 0;
    /// The spectrum analyser, handed over to the one feature that keeps it.
    [[nodiscard]] virtual std::unique_ptr<AudioSpectrumService> takeAudioSpectrumService() = 0;
    [[nodiscard]] virtual ScreenTimeService &screenTimeService() = 0;
    [[nodiscard]] virtual KnockDetectionService &knockDetectionService() = 0;
    [[nodiscard]] virtual BookService &bookService() = 0;

    // Made on first use.
    /// The system-events feed. A feature that only follows it calls followSystemEvents(), so
    /// the feed is still made on its first read.
    [[nodiscard]] virtual SystemEventService &systemEventService() = 0;
    /// Runs `follow` with the system-events feed once it is made (at once when it is).
    virtual void followSystemEvents(std::function<void(SystemEventService &)> follow) = 0;
    [[nodiscard]] virtual LocationService &locationService() = 0;
    [[nodiscard]] virtual DesktopFiles &desktopFiles() = 0;
    [[nodiscard]] virtual DesktopNotifications &notifications() = 0;
    [[nodiscard]] virtual AlertSound &alertSound() = 0;
    [[nodiscard]] virtual LockWallpaperService &lockWallpaperService() = 0;
    [[nodiscard]] virtual MenuBarWallpaperService &menuBarWallpaperService() = 0;
    [[nodiscard]] virtual TVRemoteService &tvRemoteService() = 0;
    [[nodiscard]] virtual RSSService &rssService() = 0;
    [[nodiscard]] virtual TranslationService &translationService() = 0;
    [[nodiscard]] virtual NDT7Service &speedTestService() = 0;
    [[nodiscard]] virtual QuickToggleService &quickToggleService() = 0;
    [[nodiscard]] virtual AudioOutputService &audioOutputService() = 0;
    [[nodiscard]] virtual QuranService &quranService() = 0;
    [[nodiscard]] virtual QuranOfflineStore &quranOfflineStore() = 0;
    [[nodiscard]] virtual const StoreClients &storeClients() = 0;
    [[nodiscard]] virtual ReadinessProvider &readinessProvider() = 0;
    [[nodiscard]] virtual UpdateNoticeSource &updateNoticeSource() = 0;
    /// Opens links that came from outside data (server replies, feeds): web and mail only.
    [[nodiscard]] virtual const LinkOpener &linkOpener() = 0;
    [[nodiscard]] virtual ClipboardChangeCounter &clipboardCounter() = 0;
    /// The source of media-key presses, made when a feature first listens.
    [[nodiscard]] virtual std::unique_ptr<MediaKeySource> mediaKeySource() = 0;
    /// Tells the desktop widgets their snapshot changed.
    [[nodiscard]] virtual std::unique_ptr<WidgetReloader> widgetReloader() = 0;
    /// A player of its own for the use `name` ("m3uPlayer", "adhanSound", "quranAudioPlayer").
    [[nodiscard]] virtual std::unique_ptr<StreamPlayer> streamPlayer(const char *name) = 0;

    // Values and actions of the desktop and the deployment.
    /// Starts `program` with `arguments` (never through a shell), detached; false when it could
    /// not be started.
    virtual bool launchProgram(const QString &program, const QStringList &arguments) = 0;
    /// Runs `action` once the notch has drawn its first frame, for work nothing on it needs;
    /// nothing when `context` is gone by then.
    virtual void afterFirstFrame(QObject *context, std::function<void()> action) = 0;
    /// The channels of the playlist at `source` (a web address or a file), or why none.
    [[nodiscard]] virtual QCoro::Task<M3ULoader::Result> loadPlaylist(QString source) = 0;
    /// Hands the calendars to read to the calendar service, once the settings name them.
    virtual void useCalendarSources(const QList<QUrl> &sources) = 0;
    /// Where the revenue, ad-spend, deploys and analytics services answer.
    [[nodiscard]] virtual BusinessEndpoints businessEndpoints() = 0;
    /// The origin of the smart-home cloud's endpoint for `region`.
    [[nodiscard]] virtual QUrl tuyaBaseAddress(TuyaRegion region) = 0;
    /// The deployment setting "FeedbackEndpoint" as it stands now (read afresh at each call).
    [[nodiscard]] virtual QVariant feedbackEndpoint() = 0;
    /// The notes of the running version; none when it has none.
    [[nodiscard]] virtual std::optional<WhatsNewRelease> whatsNewRelease() = 0;
    [[nodiscard]] virtual bool launchAtLoginEnabled() = 0;
    [[nodiscard]] virtual QString clipboardHistoryPath() = 0;
    /// The folder of the widget snapshot and artwork.
    [[nodiscard]] virtual QString widgetDirectory() = 0;
    /// Whether a camera is there and may be shown, as creation found it.
    [[nodiscard]] virtual CameraSnapshot cameraSnapshot() = 0;
    /// The clipboard's change count at creation: what was copied before is not new.
    [[nodiscard]] virtual qint64 pasteboardChangeCount() = 0;

protected:
    ~AppServices() = default;
};
