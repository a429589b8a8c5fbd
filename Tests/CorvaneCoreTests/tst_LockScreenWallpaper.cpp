// The playing track's art as the desktop picture, from the media card's artwork: fetched,
// shown on the desktop (both styles' pictures) and the user's own pictures put back, with the
// failure sentences and the guards against a second request and a track change mid-fetch.
#include "MediaFakes.h"

#include "CorvaneServices/Wallpaper/InMemoryDesktopWallpaper.h"
#include "CorvaneServices/Wallpaper/LockWallpaperService.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LockScreenWallpaperTest {

namespace {

/// Full-size art that arrives when the test says.
class HeldFullSizeArt final : public ArtworkService
{
public:
    QCoro::Task<std::optional<QByteArray>> fullResolutionData(MediaSnapshot media) override
    {
        asked.append(media.identity());
        auto reply = std::make_shared<HeldReply<std::optional<QByteArray>>>();
        held.append(reply);
        co_await reply->released.wait();
        co_return reply->value;
    }

    void release(qsizetype index, std::optional<QByteArray> data)
    {
        held.at(index)->value = std::move(data);
        held.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    QStringList asked;
    QList<std::shared_ptr<HeldReply<std::optional<QByteArray>>>> held;
};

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

MediaSnapshot wallpaperTrack(const QString &title)
{
    MediaSnapshot media;
    media.source = PlayerSource::spotify;
    media.title = title;
    media.artist = u"Miles Davis"_s;
    media.isPlaying = true;
    return media;
}

/// A model on fakes whose desktop keeps a light and a dark picture, playing a track.
struct WallpaperModel {
    HeldFullSizeArt *art = nullptr;
    ModelUnderTest fixture{[this](FakeAppModelFactory &factory) {
        auto made = std::make_unique<HeldFullSizeArt>();
        art = made.get();
        factory.artwork = std::move(made);
    }};
    QTemporaryDir pictures;
    QList<InMemoryDesktopWallpaper::Screen> original;

    WallpaperModel()
    {
        InMemoryDesktopWallpaper &desktop = fixture.factory->desktop();
        QList<InMemoryDesktopWallpaper::Screen> screens = desktop.state();
        QImage dark(32, 24, QImage::Format_RGB32);
        dark.fill(Qt::darkBlue);
        const QString darkPath = pictures.filePath(u"night.png"_s);
        dark.save(darkPath);
        screens.first().darkPicture = QUrl::fromLocalFile(darkPath);
        desktop.setState(screens);
        original = desktop.state();
        // What creation queued (the first media read among it) is over before the track is set.
        fixture.settleAndForget();
        model().media()->state()->setMedia(wallpaperTrack(u"So What"_s));
    }

    AppModel &model() { return *fixture.model; }
    InMemoryDesktopWallpaper &desktop() { return fixture.factory->desktop(); }
};

} // namespace

class tst_LockScreenWallpaper : public QObject
{
    Q_OBJECT

private slots:
    void artShownThenBothPicturesPutBack()
    {
        WallpaperModel fixture;
        AppModel &model = fixture.model();

        model.features()->lockScreen()->toggleLockWallpaper();
        QVERIFY(model.lockWallpaperBusy());
        QCOMPARE(fixture.art->asked, QStringList{model.media()->state()->media().identity()});
        fixture.art->release(0, artBytes());

        QTRY_VERIFY(model.lockWallpaperActive());
        QVERIFY(!model.lockWallpaperBusy());
        QCOMPARE(model.lockWallpaperMessage(), std::nullopt);
        const InMemoryDesktopWallpaper::Screen shown = fixture.desktop().state().first();
        QVERIFY(shown.picture != fixture.original.first().picture);
        QVERIFY(shown.picture.toLocalFile().contains(u"album-art"_s));
        // The art shows in the dark style too: one picture for both.
        QCOMPARE(shown.darkPicture.value_or(shown.picture), shown.picture);

        model.toggleLockWallpaper();
        QTRY_VERIFY(!model.lockWallpaperActive());
        const InMemoryDesktopWallpaper::Screen back = fixture.desktop().state().first();
        QVERIFY(back.picture.isLocalFile());
        QCOMPARE(QImage(back.picture.toLocalFile()).pixelColor(0, 0), QColor(Qt::darkCyan));
        QVERIFY(back.darkPicture);
        QCOMPARE(QImage(back.darkPicture->toLocalFile()).pixelColor(0, 0), QColor(Qt::darkBlue));
        QVERIFY(!model.lockWallpaperService().isActive());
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
        WallpaperModel fixture;
        AppModel &model = fixture.model();
        if (failure == "refused"_L1)
            fixture.desktop().setFailure(DesktopPictureError{DesktopPictureError::Kind::refused, u"no"_s});
        if (failure == "not a file"_L1) {
            QList<InMemoryDesktopWallpaper::Screen> screens = fixture.desktop().state();
            screens.first().picture = QUrl(u"https://example.org/sky.jpg"_s);
            fixture.desktop().setState(screens);
        }
        const QList<InMemoryDesktopWallpaper::Screen> before = fixture.desktop().state();

        model.toggleLockWallpaper();
        fixture.art->release(0, failure == "no art"_L1 ? std::nullopt : std::optional(artBytes()));

        QTRY_VERIFY(!model.lockWallpaperBusy());
        QTEST(model.lockWallpaperMessage().value_or(QString()), "message");
        QVERIFY(!model.lockWallpaperActive());
        QCOMPARE(fixture.desktop().state(), before);
    }

    void secondRequestWhileFetchingIsIgnored()
    {
        WallpaperModel fixture;
        AppModel &model = fixture.model();
        model.toggleLockWallpaper();
        model.toggleLockWallpaper();
        model.applyLockWallpaper();
        QCOMPARE(fixture.art->asked.size(), 1);
        fixture.art->release(0, artBytes());
        QTRY_VERIFY(model.lockWallpaperActive());
    }

    void trackChangedMidFetchIsDropped()
    {
        WallpaperModel fixture;
        AppModel &model = fixture.model();
        model.toggleLockWallpaper();
        model.media()->state()->setMedia(wallpaperTrack(u"Freddie Freeloader"_s));
        fixture.art->release(0, artBytes());

        QTRY_VERIFY(!model.lockWallpaperBusy());
        QVERIFY(!model.lockWallpaperActive());
        QCOMPARE(model.lockWallpaperMessage(), std::nullopt);
        QCOMPARE(fixture.desktop().state(), fixture.original);
    }

    void nothingPlayingIsIgnored()
    {
        WallpaperModel fixture;
        AppModel &model = fixture.model();
        model.media()->state()->setMedia(MediaSnapshot{});
        model.toggleLockWallpaper();
        QVERIFY(!model.lockWallpaperBusy());
        QVERIFY(fixture.art->asked.isEmpty());
    }

    void restoreWithNothingAppliedLeavesItOff()
    {
        WallpaperModel fixture;
        AppModel &model = fixture.model();
        model.restoreLockWallpaper();
        AsyncTestSupport::settle();
        QVERIFY(!model.lockWallpaperActive());
        QCOMPARE(fixture.desktop().state(), fixture.original);
        QCOMPARE(fixture.desktop().pictureChanges(), 0);
    }

    void failedRestoreKeepsTheArtOn()
    {
        WallpaperModel fixture;
        AppModel &model = fixture.model();
        model.toggleLockWallpaper();
        fixture.art->release(0, artBytes());
        QTRY_VERIFY(model.lockWallpaperActive());

        fixture.desktop().setFailure(DesktopPictureError{DesktopPictureError::Kind::refused, u"no"_s});
        model.restoreLockWallpaper();
        AsyncTestSupport::settle();
        QVERIFY(model.lockWallpaperActive());
        QVERIFY(model.lockWallpaperService().isActive());
    }
};

} // namespace LockScreenWallpaperTest

QTEST_MAIN(LockScreenWallpaperTest::tst_LockScreenWallpaper)
#include "tst_LockScreenWallpaper.moc"
