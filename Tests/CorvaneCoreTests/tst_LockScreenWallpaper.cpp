// The playing track's art as the desktop picture on the whole model: the lock-screen feature
// takes the media feature's track, the model's artwork service and the factory's desktop, and
// puts both styles' pictures back (the rules themselves are tested on the feature).
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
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

    AbstractAppModel &model() { return *fixture.model; }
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
        AbstractAppModel &model = fixture.model();

        LockScreenFeature &lockScreen = *model.lockScreen();
        const LockScreenState &state = *lockScreen.state();
        lockScreen.toggleLockWallpaper();
        QVERIFY(state.lockWallpaperBusy());
        QCOMPARE(fixture.art->asked, QStringList{model.media()->state()->media().identity()});
        fixture.art->release(0, artBytes());

        QTRY_VERIFY(state.lockWallpaperActive());
        QVERIFY(!state.lockWallpaperBusy());
        QCOMPARE(state.lockWallpaperMessage(), std::nullopt);
        const InMemoryDesktopWallpaper::Screen shown = fixture.desktop().state().first();
        QVERIFY(shown.picture != fixture.original.first().picture);
        QVERIFY(shown.picture.toLocalFile().contains(u"album-art"_s));
        // The art shows in the dark style too: one picture for both.
        QCOMPARE(shown.darkPicture.value_or(shown.picture), shown.picture);

        lockScreen.toggleLockWallpaper();
        QTRY_VERIFY(!state.lockWallpaperActive());
        const InMemoryDesktopWallpaper::Screen back = fixture.desktop().state().first();
        QVERIFY(back.picture.isLocalFile());
        QCOMPARE(QImage(back.picture.toLocalFile()).pixelColor(0, 0), QColor(Qt::darkCyan));
        QVERIFY(back.darkPicture);
        QCOMPARE(QImage(back.darkPicture->toLocalFile()).pixelColor(0, 0), QColor(Qt::darkBlue));
        QVERIFY(!model.lockWallpaperService().isActive());
    }
};

} // namespace LockScreenWallpaperTest

QTEST_MAIN(LockScreenWallpaperTest::tst_LockScreenWallpaper)
#include "tst_LockScreenWallpaper.moc"
