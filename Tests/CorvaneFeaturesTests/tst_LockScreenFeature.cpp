// The lock screen on its feature: showing over the lock screen and the seven section choices,
// read and stored under their keys with a layout asked for, and the playing track's art as the
// desktop picture on a desktop in memory: fetched, shown (both styles' pictures) and the user's
// own pictures put back, with the failure sentences and the guards against a second request
// and a track change mid-fetch.
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"
#include "ScriptedMediaServices.h"

#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Wallpaper/InMemoryDesktopWallpaper.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LockScreenFeatureTest {

namespace {

using LockPreferences = LockScreenSections::Preferences;

/// Full-size art that arrives when the test says.
class HeldFullSizeArt final : public ArtworkService
{
public:
    // QCoro tasks start at once, so the request is in asked before the caller gets its task back;
    // the coroutine then waits until release() sets the event. The reply is shared between the
    // list and the waiting coroutine, so either can go first.
    QCoro::Task<std::optional<QByteArray>> fullResolutionData(MediaSnapshot media) override
    {
        asked.append(media.identity());
        auto reply = std::make_shared<HeldReply<std::optional<QByteArray>>>();
        held.append(reply);
        co_await reply->released.wait();
        co_return reply->value;
    }

    // Answers the request at index, counted from 0 in the order asked, which must already exist.
    // The value goes in before the event is set, because the woken coroutine reads it; settling
    // then lets the feature act on it.
    void release(qsizetype index, std::optional<QByteArray> data)
    {
        held.at(index)->value = std::move(data);
        held.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    QStringList asked;
    QList<std::shared_ptr<HeldReply<std::optional<QByteArray>>>> held;
};

// Encodes a small magenta square as PNG, a colour neither of the user's pictures has, so art and
// originals cannot be mistaken for each other.
QByteArray artBytes()
{
    QImage art(24, 24, QImage::Format_RGB32);
    art.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    art.save(&buffer, "PNG");
    return bytes;
}

// Tracks made here differ only in their title, which is enough for the feature to see a changed
// track in trackChangedMidFetchIsDropped().
MediaSnapshot wallpaperTrack(const QString &title)
{
    MediaSnapshot media;
    media.source = PlayerSource::spotify;
    media.title = title;
    media.artist = u"Miles Davis"_s;
    media.isPlaying = true;
    return media;
}

// One flat colour per file lets a test recognise a picture by a single pixel. The format follows
// from the extension in name.
QString pictureFile(QTemporaryDir &folder, const QString &name, Qt::GlobalColor colour)
{
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = folder.filePath(name);
    picture.save(path);
    return path;
}

/// The feature on settings in memory holding `stored`, over a desktop whose one screen keeps a
/// light and a dark picture of the user's, with a track playing.
struct LockScreenFlow {
    // Members are destroyed from the last up: the feature goes before the media, art and wallpaper
    // service it uses, the service before the desktop and settings, and the folder with the
    // picture files after the desktop.
    FeatureTestContext context;
    QTemporaryDir folder;
    std::unique_ptr<InMemoryDesktopWallpaper> desktop;
    std::unique_ptr<LockWallpaperService> wallpaper;
    int wallpaperMade = 0;
    HeldFullSizeArt art;
    MediaState media;
    std::unique_ptr<LockScreenFeature> feature;
    QList<InMemoryDesktopWallpaper::Screen> original;

    // Stored values go in before load() reads them. The track is set last, after the feature
    // exists, as the feature looks at the media when a picture is asked for.
    explicit LockScreenFlow(const QVariantMap &stored = {})
    {
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            context.settings->set(entry.key(), entry.value());
        const QRect frame(0, 0, 64, 48);
        desktop = std::make_unique<InMemoryDesktopWallpaper>(QList<InMemoryDesktopWallpaper::Screen>{
            {.screen = {u"screen-1"_s, frame, frame},
             .picture = QUrl::fromLocalFile(pictureFile(folder, u"day.png"_s, Qt::darkCyan)),
             .darkPicture = QUrl::fromLocalFile(pictureFile(folder, u"night.png"_s, Qt::darkBlue))}});
        original = desktop->state();
        feature = std::make_unique<LockScreenFeature>(context.context(), LockScreenServices{
            .wallpaper = [this]() -> LockWallpaperService & {
                // The first call builds the service and later ones return the same object, so
                // applying and restoring work on one service.
                if (!wallpaper) {
                    ++wallpaperMade;
                    wallpaper = std::make_unique<LockWallpaperService>(*desktop, *context.settings,
                                                                       folder.filePath(u"album-art"_s));
                }
                return *wallpaper;
            },
            .artwork = art,
            .media = media,
        });
        feature->load(SettingsReader(*context.settings));
        media.setMedia(wallpaperTrack(u"So What"_s));
    }

    // This body runs before any member is destroyed, so the events are set while the feature, the
    // media and the art still exist.
    ~LockScreenFlow()
    {
        // No fetch is left waiting once the feature goes.
        for (const auto &reply : std::as_const(art.held))
            reply->released.set();
    }

    [[nodiscard]] LockScreenState &state() const { return *feature->state(); }
    // A missing key gives an invalid QVariant, which does not equal a stored false.
    [[nodiscard]] QVariant stored(const QString &key) const { return context.settings->value(key).value_or(QVariant()); }
    [[nodiscard]] qsizetype storedChoices() const { return context.settings->keys().filter(u"lockScreenShows"_s).size(); }
};

} // namespace

// QtTest pairs a slot with the one of the same name ending in _data. Tests build their own flow,
// with its own settings, desktop and temporary folder, so they can run in any order.
class tst_LockScreenFeature : public QObject
{
    Q_OBJECT

private slots:
    void loadingTakesOnlyStoredBooleans_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("showOnLockScreen");
        QTest::addColumn<LockPreferences>("expected");
        QTest::addColumn<int>("storedChoices");

        // Both fields are turned from their defaults, media from on to off and calendar from off
        // to on, so a choice that was not read shows up.
        LockPreferences mixed = LockPreferences::defaults();
        mixed.media = false;
        mixed.calendar = true;
        QTest::newRow("fresh install") << QVariantMap{} << false << LockPreferences::defaults() << 0;
        QTest::newRow("stored and default mixed")
            << QVariantMap{{u"showOnLockScreen"_s, true}, {u"lockScreenShowsMedia"_s, false},
                           {u"lockScreenShowsCalendar"_s, true}}
            << true << mixed << 2;
        // Text and the number 0 would both convert to false, yet the defaults stay, and the two
        // keys are neither corrected nor removed, hence the count of 2.
        QTest::newRow("a text is no choice")
            << QVariantMap{{u"lockScreenShowsMedia"_s, u"false"_s}, {u"lockScreenShowsLyrics"_s, 0}} << false
            << LockPreferences::defaults() << 2;
    }

    void loadingTakesOnlyStoredBooleans()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, showOnLockScreen);
        QFETCH(LockPreferences, expected);
        LockScreenFlow flow(stored);

        QCOMPARE(flow.state().showOnLockScreen(), showOnLockScreen);
        QCOMPARE(flow.state().lockScreenPreferences(), expected);
        // The switch is written back; the choices are left as they were stored.
        QCOMPARE(flow.stored(u"showOnLockScreen"_s), QVariant(showOnLockScreen));
        QTEST(int(flow.storedChoices()), "storedChoices");
    }

    void showingOnTheLockScreenStoresAndLaysOutEveryTime()
    {
        LockScreenFlow flow;
        QSignalSpy layouts(&flow.context.requests, &FeatureRequests::layoutChangeRequested);
        flow.feature->setShowOnLockScreen(true);
        flow.feature->setShowOnLockScreen(true);
        QVERIFY(flow.state().showOnLockScreen());
        QCOMPARE(flow.stored(u"showOnLockScreen"_s), QVariant(true));
        // Setting the value it already has still asks for a layout, whereas
        // setLockScreenPreference() drops an unchanged value.
        QCOMPARE(layouts.count(), 2);
    }

    // Each row moves one choice away from its default; the default itself would store nothing.
    void changingOneChoiceStoresAllSevenAndLaysOut_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QString>("key");
        QTest::newRow("calendar row on") << u"calendar"_s << true << u"lockScreenShowsCalendar"_s;
        QTest::newRow("media row off") << u"media"_s << false << u"lockScreenShowsMedia"_s;
        QTest::newRow("lyrics off") << u"lyrics"_s << false << u"lockScreenShowsLyrics"_s;
        QTest::newRow("prayer card off") << u"prayerCard"_s << false << u"lockScreenShowsPrayerCard"_s;
    }

    void changingOneChoiceStoresAllSevenAndLaysOut()
    {
        QFETCH(QString, flag);
        QFETCH(bool, value);
        QFETCH(QString, key);
        LockScreenFlow flow;
        QSignalSpy layouts(&flow.context.requests, &FeatureRequests::layoutChangeRequested);

        flow.feature->setLockScreenPreference(flag, value);

        QCOMPARE(flow.stored(key), QVariant(value));
        // A fresh install has no choice stored, so one change takes the count from 0 to 7.
        QCOMPARE(flow.storedChoices(), qsizetype(7));
        QCOMPARE(layouts.count(), 1);
        QVERIFY(flow.state().lockScreenPreferences() != LockPreferences::defaults());
        QCOMPARE(flow.context.traced.filter(u"setLockScreenPreference"_s).size(), 1);
    }

    void aWholeSetIsStoredBeforeTheLayout()
    {
        LockScreenFlow flow;
        bool storedBeforeLayout = false;
        // The lambda runs inside the emit, in the same thread, so it sees the settings as they are
        // when the layout is asked for; a check after the call could not tell the order.
        connect(&flow.context.requests, &FeatureRequests::layoutChangeRequested, this,
                [&] { storedBeforeLayout = flow.context.settings->contains(u"lockScreenShowsLyrics"_s); });
        QSignalSpy changes(flow.feature->state(), &LockScreenState::lockScreenPreferencesChanged);

        LockPreferences preferences = LockPreferences::defaults();
        preferences.calendar = true;
        preferences.lyrics = false;
        flow.feature->setLockScreenPreferences(preferences);

        QCOMPARE(changes.count(), 1);
        QVERIFY(storedBeforeLayout);
        const QList<std::pair<QString, bool>> expected{
            {u"lockScreenShowsMedia"_s, true},      {u"lockScreenShowsPrayer"_s, true},
            {u"lockScreenShowsGlance"_s, true},     {u"lockScreenShowsCalendar"_s, true},
            {u"lockScreenShowsPrayerCard"_s, true}, {u"lockScreenShowsMediaCard"_s, true},
            {u"lockScreenShowsLyrics"_s, false},
        };
        for (const auto &[key, value] : expected)
            QCOMPARE(flow.stored(key), QVariant(value));
        // What was stored reads back as the same set.
        QVariantMap stored;
        for (const QString &key : flow.context.settings->keys())
            stored.insert(key, flow.stored(key));
        LockScreenFlow again(stored);
        QCOMPARE(again.state().lockScreenPreferences(), preferences);
    }

    void theSameValueOrAnUnknownNameChangesNothing_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("value");
        QTest::newRow("media already on") << u"media"_s << true;
        QTest::newRow("calendar already off") << u"calendar"_s << false;
        // No choice goes by this name, so it must not store the set or ask for a layout.
        QTest::newRow("unknown name") << u"wallpaper"_s << true;
    }

    void theSameValueOrAnUnknownNameChangesNothing()
    {
        QFETCH(QString, flag);
        QFETCH(bool, value);
        LockScreenFlow flow;
        QSignalSpy layouts(&flow.context.requests, &FeatureRequests::layoutChangeRequested);

        flow.feature->setLockScreenPreference(flag, value);

        QCOMPARE(flow.storedChoices(), qsizetype(0));
        QCOMPARE(layouts.count(), 0);
        QCOMPARE(flow.state().lockScreenPreferences(), LockPreferences::defaults());
    }

    void artShownThenBothPicturesPutBack()
    {
        LockScreenFlow flow;
        flow.feature->toggleLockWallpaper();
        QVERIFY(flow.state().lockWallpaperBusy());
        QCOMPARE(flow.art.asked, QStringList{flow.media.media().identity()});
        flow.art.release(0, artBytes());

        // Release settles the loop, but showing the art may take more turns of it, so this polls
        // until the state changes or the time runs out.
        QTRY_VERIFY(flow.state().lockWallpaperActive());
        QVERIFY(!flow.state().lockWallpaperBusy());
        QCOMPARE(flow.state().lockWallpaperMessage(), std::nullopt);
        const InMemoryDesktopWallpaper::Screen shown = flow.desktop->state().first();
        QVERIFY(shown.picture != flow.original.first().picture);
        QVERIFY(shown.picture.toLocalFile().contains(u"album-art"_s));
        // The art shows in the dark style too: one picture for both.
        QCOMPARE(shown.darkPicture.value_or(shown.picture), shown.picture);

        flow.feature->toggleLockWallpaper();
        QTRY_VERIFY(!flow.state().lockWallpaperActive());
        const InMemoryDesktopWallpaper::Screen back = flow.desktop->state().first();
        QVERIFY(back.picture.isLocalFile());
        // Compares a pixel and not the path, so the picture may come back from another file as
        // long as it is the same one.
        QCOMPARE(QImage(back.picture.toLocalFile()).pixelColor(0, 0), QColor(Qt::darkCyan));
        QVERIFY(back.darkPicture);
        QCOMPARE(QImage(back.darkPicture->toLocalFile()).pixelColor(0, 0), QColor(Qt::darkBlue));
        QVERIFY(!flow.wallpaper->isActive());
        QCOMPARE(flow.wallpaperMade, 1);
    }

    void failuresLeaveThePictureAndSaySo_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("no art for the track") << u"no art"_s << u"Album art isn't available for this track."_s;
        QTest::newRow("desktop refuses") << u"refused"_s << u"The desktop didn't accept the album art as wallpaper."_s;
        QTest::newRow("picture cannot be kept")
            << u"not a file"_s << u"Your current wallpaper can't be restored afterwards, so it wasn't changed."_s;
    }

    void failuresLeaveThePictureAndSaySo()
    {
        QFETCH(QString, failure);
        LockScreenFlow flow;
        if (failure == "refused"_L1)
            flow.desktop->setFailure(DesktopPictureError{DesktopPictureError::Kind::refused, u"no"_s});
        if (failure == "not a file"_L1) {
            QList<InMemoryDesktopWallpaper::Screen> screens = flow.desktop->state();
            // A web address is not a local file, so the service has nothing it can put back later
            // and must leave the desktop alone.
            screens.first().picture = QUrl(u"https://example.org/sky.jpg"_s);
            flow.desktop->setState(screens);
        }
        // Taken after the failure is set up, since that step may itself change the screen.
        const QList<InMemoryDesktopWallpaper::Screen> before = flow.desktop->state();

        flow.feature->toggleLockWallpaper();
        // Each failure, the refusals included, shows after the art has been fetched; release(0)
        // needs a request that is waiting.
        flow.art.release(0, failure == "no art"_L1 ? std::nullopt : std::optional(artBytes()));

        QTRY_VERIFY(!flow.state().lockWallpaperBusy());
        QTEST(flow.state().lockWallpaperMessage().value_or(QString()), "message");
        QVERIFY(!flow.state().lockWallpaperActive());
        QCOMPARE(flow.desktop->state(), before);
    }

    void secondRequestWhileFetchingIsIgnored()
    {
        LockScreenFlow flow;
        flow.feature->toggleLockWallpaper();
        flow.feature->toggleLockWallpaper();
        flow.feature->applyLockWallpaper();
        // Busy wins over both calls: the second toggle neither cancels nor restores, and one
        // request is all that went out.
        QCOMPARE(flow.art.asked.size(), 1);
        flow.art.release(0, artBytes());
        QTRY_VERIFY(flow.state().lockWallpaperActive());
    }

    void trackChangedMidFetchIsDropped()
    {
        LockScreenFlow flow;
        flow.feature->toggleLockWallpaper();
        flow.media.setMedia(wallpaperTrack(u"Freddie Freeloader"_s));
        flow.art.release(0, artBytes());

        QTRY_VERIFY(!flow.state().lockWallpaperBusy());
        QVERIFY(!flow.state().lockWallpaperActive());
        // A changed track is no failure, so no sentence is shown.
        QCOMPARE(flow.state().lockWallpaperMessage(), std::nullopt);
        QCOMPARE(flow.desktop->state(), flow.original);
    }

    void nothingPlayingIsIgnored()
    {
        LockScreenFlow flow;
        flow.media.setMedia(MediaSnapshot{});
        flow.feature->toggleLockWallpaper();
        QVERIFY(!flow.state().lockWallpaperBusy());
        QVERIFY(flow.art.asked.isEmpty());
        // The feature returns before it needs the wallpaper service, so the service is never
        // built.
        QCOMPARE(flow.wallpaperMade, 0);
    }

    void restoreWithNothingAppliedLeavesItOff()
    {
        LockScreenFlow flow;
        flow.feature->restoreLockWallpaper();
        // No state is due to change, so there is nothing to poll for; settling gives a wrong
        // change its chance to show.
        AsyncTestSupport::settle();
        QVERIFY(!flow.state().lockWallpaperActive());
        QCOMPARE(flow.desktop->state(), flow.original);
        // Equal states alone would also pass if the same picture were set again.
        QCOMPARE(flow.desktop->pictureChanges(), 0);
    }

    void failedRestoreKeepsTheArtOn()
    {
        LockScreenFlow flow;
        flow.feature->toggleLockWallpaper();
        flow.art.release(0, artBytes());
        QTRY_VERIFY(flow.state().lockWallpaperActive());

        // Set only now, since the art could not have been put up with the failure in place.
        flow.desktop->setFailure(DesktopPictureError{DesktopPictureError::Kind::refused, u"no"_s});
        flow.feature->restoreLockWallpaper();
        AsyncTestSupport::settle();
        // State and service agree that the art is still up, so the next toggle is another restore.
        QVERIFY(flow.state().lockWallpaperActive());
        QVERIFY(flow.wallpaper->isActive());
    }

    void theViewsCannotWriteTheState()
    {
        LockScreenFlow flow;
        ReadOnlyStateCheck::assignFromView(flow.feature->state(), "LockScreenState", "state.lockWallpaperActive = true");
        QVERIFY(!flow.state().lockWallpaperActive());
    }
};

} // namespace LockScreenFeatureTest

// With QtGui linked this starts a GUI application, so running the tests needs a Qt platform
// plugin.
QTEST_MAIN(LockScreenFeatureTest::tst_LockScreenFeature)
#include "tst_LockScreenFeature.moc"
