#include "FakeAppModelFactory.h"

#include "CorvaneServices/Monitor/PlatformSystemSampler.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Calendar/CalendarStore.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Identity/FirebaseInstallationService.h"
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"
#include "CorvaneServices/Input/KeyboardGrab.h"
#include "CorvaneServices/Input/KeyboardLockService.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Knock/KnockReplayProvider.h"
#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Location/PositionProvider.h"
#include "CorvaneServices/Location/ReverseGeocoder.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"
#include "CorvaneServices/ScreenTime/FrontmostAppTracker.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

#include <QtDBus/QDBusConnection>
#include <QtGui/QImage>

using namespace Qt::StringLiterals;

namespace {

// Answers at once without suspending: access is undecided until asked for, then refused, and there
// are no events in any range.
class NoCalendars final : public CalendarStore
{
public:
    QCoro::Task<CalendarAuthorization> authorization() override { co_return CalendarAuthorization::notDetermined; }
    QCoro::Task<CalendarAccess> requestFullAccess() override { co_return CalendarAccess::refused; }
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime, QDateTime) override
    {
        co_return QList<CalendarStoreEvent>();
    }
};

// Refuses both the support query and the grab itself, so release() has nothing to undo.
class NoKeyboard final : public KeyboardGrab
{
public:
    bool isSupported() const override { return false; }
    bool grab(Duration) override { return false; }
    void release() override { }
};

/// The application the test put in front; unavailable while there is none.
class ScriptedFrontmostApp final : public FrontmostAppTracker
{
public:
    explicit ScriptedFrontmostApp(const std::optional<FrontmostApp> &front) : m_front(front) { }
    bool isAvailable() const override { return m_front.has_value(); }
    std::optional<FrontmostApp> frontmostApp() override { return m_front; }

private:
    // A reference to the factory's own field, not a copy: an application the test sets later is
    // seen at the next read. The tracker must therefore not outlive that field.
    const std::optional<FrontmostApp> &m_front;
};

} // namespace

// The tracker is bound to frontmostApp, which is declared before m_tracker and so is built earlier
// and destroyed later.
FakeAppModelFactory::FakeAppModelFactory(std::unique_ptr<SettingsStore> defaults)
    : m_defaults(defaults ? std::move(defaults) : SettingsStore::inMemory())
    , m_tracker(std::make_unique<ScriptedFrontmostApp>(frontmostApp))
{
}

InMemoryDesktopWallpaper &FakeAppModelFactory::desktop()
{
    // Later calls return the same desktop, so both wallpaper services and the test act on one
    // object.
    if (m_desktop)
        return *m_desktop;
    m_folder = std::make_unique<QTemporaryDir>();
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString picturePath = m_folder->filePath(u"desktop.png"_s);
    picture.save(picturePath);
    const QRect frame(0, 0, 64, 48);
    // The second rectangle starts 8 pixels lower: from 64x48 at y = 0, adjusted() makes 64x40 at y
    // = 8, leaving a strip of 8 pixels at the top outside it.
    m_desktop = std::make_unique<InMemoryDesktopWallpaper>(QList<InMemoryDesktopWallpaper::Screen>{
        {.screen = {u"screen-1"_s, frame, frame.adjusted(0, 8, 0, 0)}, .picture = QUrl::fromLocalFile(picturePath)}});
    return *m_desktop;
}

// Defined here because the header only forward-declares FrontmostAppTracker, and destroying the
// unique_ptr to it needs the complete type.
FakeAppModelFactory::~FakeAppModelFactory() = default;

// Adds the manual clock's reading to origin(), cut to whole milliseconds. A reading of 90 seconds
// gives 09:31:30 UTC on 1 March 2026.
QDateTime FakeAppModelFactory::now()
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(manualClock.now());
    return origin().addMSecs(elapsed.count());
}

// Fixed, and separate from the sampler's cameraReading: changing samplerSeed does not change this
// answer.
CameraSnapshot FakeAppModelFactory::cameraSnapshot()
{
    return {.available = true, .authorized = true, .inUse = false};
}

std::unique_ptr<AudioSpectrumService> FakeAppModelFactory::makeAudioSpectrumService()
{
    auto made = std::make_unique<FakeAudioSpectrumService>();
    // The pointer is taken before ownership leaves with the return. It is usable only while the
    // model keeps the service, and another call replaces it.
    spectrum = made.get();
    return made;
}

std::unique_ptr<SystemMonitorService> FakeAppModelFactory::makeSystemMonitorService()
{
    // By default a root without /proc: every reading is none.
    return std::make_unique<SystemMonitorService>(monitorRoot);
}

std::unique_ptr<KeepAwakeService> FakeAppModelFactory::makeKeepAwakeService()
{
    // By default a bus nobody connected: the service never reaches a screen saver.
    return std::make_unique<KeepAwakeService>(screenSaverBus);
}

std::unique_ptr<CalendarService> FakeAppModelFactory::makeCalendarService()
{
    // The store is shared rather than moved out, so the test keeps its handle and a second service
    // would get the same store.
    if (calendarStore)
        return std::make_unique<CalendarService>(calendarStore);
    return std::make_unique<CalendarService>(std::make_shared<NoCalendars>());
}

std::unique_ptr<KeyboardLockService> FakeAppModelFactory::makeKeyboardLockService()
{
    // The grab is moved out, so a further call finds none and falls back to NoKeyboard. Both
    // variants run on clock(), which honours clockInUse.
    if (keyboardGrab)
        return std::make_unique<KeyboardLockService>(std::move(keyboardGrab), clock());
    return std::make_unique<KeyboardLockService>(std::make_unique<NoKeyboard>(), clock());
}

std::unique_ptr<ScreenTimeService> FakeAppModelFactory::makeScreenTimeService(SettingsStore &defaults)
{
    // The tracker stays owned by the factory and is lent by reference; the start time is the
    // manual one, not the machine's.
    return std::make_unique<ScreenTimeService>(defaults, *m_tracker, now());
}

std::unique_ptr<RemoteFeatureFlagService> FakeAppModelFactory::makeRemoteFeatureFlagService()
{
    return std::make_unique<RemoteFeatureFlagService>([] { return FirebaseOptions(); });
}

std::unique_ptr<FirebaseInstallationService> FakeAppModelFactory::makeFirebaseInstallationService(SettingsStore &defaults)
{
    // Uses the in-memory secrets directly, even when a test has set keyring for secretBackend().
    return std::make_unique<FirebaseInstallationService>(defaults, FirebaseOptions(), secrets, m_secretCache);
}

std::unique_ptr<KnockDetectionService> FakeAppModelFactory::makeKnockDetectionService()
{
    // An empty recording: the provider has no motion samples to replay.
    return std::make_unique<KnockDetectionService>(std::make_unique<KnockReplayProvider>(QList<MotionSample>()));
}

std::unique_ptr<SystemEventService> FakeAppModelFactory::makeSystemEventService()
{
    return std::make_unique<SystemEventService>(SystemEventSources{});
}

std::unique_ptr<MenuBarWallpaperService> FakeAppModelFactory::makeMenuBarWallpaperService(SettingsStore &defaults)
{
    // desktop() has to come first, because it also creates m_folder, which the next line
    // dereferences.
    InMemoryDesktopWallpaper &wallpaper = desktop();
    return std::make_unique<MenuBarWallpaperService>(wallpaper, defaults, m_folder->filePath(u"generated"_s));
}

std::unique_ptr<LockWallpaperService> FakeAppModelFactory::makeLockWallpaperService(SettingsStore &defaults)
{
    InMemoryDesktopWallpaper &wallpaper = desktop();
    // A subfolder different from the menu bar service's keeps the pictures of the two apart.
    return std::make_unique<LockWallpaperService>(wallpaper, defaults, m_folder->filePath(u"album-art"_s));
}

LocationService &FakeAppModelFactory::makeLocationService()
{
    // Unlike the others, this service stays with the factory, and repeated calls return the same
    // one. It runs on manualClock itself, so clockInUse has no effect on it. Being the last
    // member, it is destroyed before the position source, the namer and the clock it was given.
    if (!m_location)
        m_location = std::make_unique<LocationService>(positions, places, manualClock);
    return *m_location;
}

std::unique_ptr<CurrencyService> FakeAppModelFactory::makeCurrencyService()
{
    // The move leaves currency null, so the test's service is handed out once: a second call gets
    // the base factory's. The other members handed over with std::move here behave the same way.
    return currency ? std::move(currency) : AppModelFactory::makeCurrencyService();
}

std::unique_ptr<AIUsageService> FakeAppModelFactory::makeAIUsageService()
{
    return aiUsage ? std::move(aiUsage) : AppModelFactory::makeAIUsageService();
}

std::unique_ptr<MediaService> FakeAppModelFactory::makeMediaService()
{
    return media ? std::move(media) : AppModelFactory::makeMediaService();
}

std::unique_ptr<LyricsService> FakeAppModelFactory::makeLyricsService()
{
    return lyrics ? std::move(lyrics) : AppModelFactory::makeLyricsService();
}

std::unique_ptr<ArtworkService> FakeAppModelFactory::makeArtworkService()
{
    return artwork ? std::move(artwork) : AppModelFactory::makeArtworkService();
}

std::unique_ptr<StreamPlayer> FakeAppModelFactory::makeStreamPlayer()
{
    // The function is called anew for each player and is not used up, so a test can supply any
    // number of them.
    return players ? players() : AppModelFactory::makeStreamPlayer();
}

QCoro::Task<M3ULoader::Result> FakeAppModelFactory::loadPlaylist(QString source)
{
    // Not a coroutine itself: it passes on the task of whichever loader is chosen, and only that
    // branch moves source.
    return playlists ? playlists(std::move(source)) : AppModelFactory::loadPlaylist(std::move(source));
}

std::unique_ptr<NetworkReachability> FakeAppModelFactory::makeNetworkReachability()
{
    auto made = std::make_unique<ManualNetworkReachability>();
    reachability = made.get();
    return made;
}

std::unique_ptr<SystemSampler> FakeAppModelFactory::makeSystemSampler()
{
    // On this path sampler is left as it was, since there is no scripted sampler to point to.
    if (machineSampler)
        return std::make_unique<PlatformSystemSampler>();
    auto made = std::make_unique<FakeSystemSampler>();
    // Copies the seed's readings before the model can ask for one. Later changes must go through
    // sampler, not samplerSeed. With two batteries seeded, the first read removes and returns the
    // first, and further reads keep returning the second, while the seed still holds both. The
    // read count and tellsBatteryChanges are not copied and start at their defaults.
    made->batteries = samplerSeed.batteries;
    made->storage = samplerSeed.storage;
    made->memory = samplerSeed.memory;
    made->bluetooth = samplerSeed.bluetooth;
    made->cameraReading = samplerSeed.cameraReading;
    sampler = made.get();
    return made;
}

std::unique_ptr<MediaKeySource> FakeAppModelFactory::makeMediaKeySource()
{
    auto made = std::make_unique<MediaKeySource>();
    // Kept so that a test can reach the very source the model listens to.
    mediaKeys = made.get();
    return made;
}

std::unique_ptr<DesktopFiles> FakeAppModelFactory::makeDesktopFiles()
{
    auto files = std::make_unique<FakeDesktopFiles>();
    fileActions = files.get();
    return files;
}

std::unique_ptr<DesktopNotifications> FakeAppModelFactory::makeNotifications()
{
    return std::make_unique<DesktopNotifications>(notificationBus);
}

std::unique_ptr<AlertSound> FakeAppModelFactory::makeAlertSound()
{
    // The count lives in the factory, so it outlasts the sound object and adds up over several of
    // them.
    return std::make_unique<CountingAlertSound>(beeps);
}

std::unique_ptr<WidgetReloader> FakeAppModelFactory::makeWidgetReloader()
{
    return std::make_unique<RecordingWidgetReloader>(widgetReloads);
}

std::unique_ptr<UpdateNoticeSource> FakeAppModelFactory::makeUpdateNoticeSource(FirebaseInstallationService &installation,
                                                                                RemoteFeatureFlagService &flags)
{
    // With a test's source set, neither installation nor flags is used.
    return updateNotices ? std::move(updateNotices) : AppModelFactory::makeUpdateNoticeSource(installation, flags);
}

std::unique_ptr<WeatherService> FakeAppModelFactory::makeWeatherService()
{
    return weather ? std::move(weather) : AppModelFactory::makeWeatherService();
}

std::unique_ptr<PrayerService> FakeAppModelFactory::makePrayerService()
{
    return prayers ? std::move(prayers) : AppModelFactory::makePrayerService();
}

std::unique_ptr<LinkOpener> FakeAppModelFactory::makeLinkOpener()
{
    // The link is recorded before the answer is given, so one refused through linksOpen = false
    // still appears in openedLinks. The lambda holds this, so the opener must not be used after
    // the factory is gone.
    return std::make_unique<LinkOpener>([this](const QUrl &url) {
        openedLinks.append(url);
        return linksOpen;
    });
}

// The user's actions.
std::unique_ptr<LinkPreviewService> FakeAppModelFactory::makeLinkPreviewService()
{
    return linkPreviews ? std::move(linkPreviews) : AppModelFactory::makeLinkPreviewService();
}

// Panel actions.

std::unique_ptr<FootballService> FakeAppModelFactory::makeFootballService()
{
    return football ? std::move(football) : AppModelFactory::makeFootballService();
}

std::unique_ptr<RSSService> FakeAppModelFactory::makeRSSService()
{
    // A test that wants to reach its service later must take a raw pointer before this call,
    // because feeds is empty afterwards.
    return feeds ? std::move(feeds) : AppModelFactory::makeRSSService();
}

std::unique_ptr<StockService> FakeAppModelFactory::makeStockService()
{
    return stocks ? std::move(stocks) : AppModelFactory::makeStockService();
}

std::unique_ptr<CryptoService> FakeAppModelFactory::makeCryptoService()
{
    return coins ? std::move(coins) : AppModelFactory::makeCryptoService();
}

std::unique_ptr<TranslationService> FakeAppModelFactory::makeTranslationService()
{
    return translation ? std::move(translation) : AppModelFactory::makeTranslationService();
}

std::unique_ptr<AudioRecorderService> FakeAppModelFactory::makeAudioRecorder()
{
    // The member is looked at only when this is called: a recorder set later does not replace the
    // one the model already has.
    return recorder ? std::move(recorder) : AppModelFactory::makeAudioRecorder();
}
