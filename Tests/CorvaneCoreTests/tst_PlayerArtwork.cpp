#include "ModelUnderTest.h"

#include "FakeMprisPlayer.h"
#include "LoopbackHttpServer.h"

#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/MprisPlayerBackend.h"

#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusObjectPath>
#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PlayerArtworkTest {

namespace {

/// The cover's one colour, told apart from anything a search could bring.
const QColor coverColour(0x33, 0x66, 0xcc);

/// What mpv with its MPRIS script announces for a local file with a cover beside it.
QVariantMap localTrack(const QUrl &artwork)
{
    return {{u"xesam:title"_s, u"Rain"_s},
            {u"xesam:artist"_s, QStringList{u"Lo"_s}},
            {u"xesam:album"_s, u"Sky"_s},
            {u"mpris:length"_s, qlonglong(180'000'000)},
            {u"mpris:trackid"_s, QVariant::fromValue(QDBusObjectPath(u"/0"_s))},
            {u"mpris:artUrl"_s, artwork.toString()}};
}

} // namespace

/// A local player's own artwork reaches the panel: the player's metadata, the media state,
/// the artwork service and the model's image, over a private session bus as in the application.
class tst_PlayerArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localPlayerCoverShows();
};

void tst_PlayerArtwork::localPlayerCoverShows()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString coverPath = folder.filePath(u"cover.png"_s);
    QImage cover(400, 400, QImage::Format_RGB32);
    cover.fill(coverColour);
    QVERIFY(cover.save(coverPath, "PNG"));

    // The search finds nothing here: the image can only come from the player's file.
    LoopbackHttpServer search;
    QVERIFY(search.listen());

    FakeMprisPlayer mpv(u"org.mpris.MediaPlayer2.mpv"_s, u"mpv"_s, u"mpv"_s);
    mpv.setProperties(FakeMprisPlayer::playerInterface,
                      {{u"PlaybackStatus"_s, u"Playing"_s}, {u"Metadata"_s, localTrack(QUrl::fromLocalFile(coverPath))}},
                      false);
    QVERIFY(mpv.start());

    MprisPlayerBackend *backend = nullptr;
    ModelUnderTest test([&backend, &search](FakeAppModelFactory &factory) {
        auto players = std::make_unique<MprisPlayerBackend>(QDBusConnection::sessionBus(), factory.manualClock);
        backend = players.get();
        factory.media = std::make_unique<MediaService>(std::move(players), factory.manualClock);
        factory.artwork = std::make_unique<ArtworkService>(search.url());
    });
    AppModel &model = *test.model;
    QTRY_COMPARE(backend->players().size(), 1);
    test.settleAndForget();

    // The system loop's first pass reads the player; if the player's own properties arrive
    // after it, the backend announces them once its short gathering time has passed on the
    // model's clock, which only moves when the test moves it.
    model.start();
    AsyncTestSupport::settle();
    QTRY_VERIFY([&] {
        test.factory->manualClock.advance(0.1);
        return model.media()->state()->media().isAvailable();
    }());
    QCOMPARE(model.media()->state()->media().title, u"Rain"_s);
    QCOMPARE(model.media()->state()->media().artworkURL, std::optional(QUrl::fromLocalFile(coverPath)));
    QTRY_VERIFY(!model.media()->state()->artwork().isNull());
    QCOMPARE(model.media()->state()->artwork().size(), QSize(ArtworkService::thumbnailPixels, ArtworkService::thumbnailPixels));
    QCOMPARE(model.media()->state()->artwork().pixelColor(80, 80), coverColour);
    QVERIFY(search.requests().isEmpty());
}

} // namespace PlayerArtworkTest

QTEST_MAIN(PlayerArtworkTest::tst_PlayerArtwork)
#include "tst_PlayerArtwork.moc"
