#include "CorvaneFeatures/Media/MediaFeature.h"
#include "ModelUnderTest.h"

#include "FakeMprisPlayer.h"
#include "LoopbackHttpServer.h"

#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/MprisPlayerBackend.h"
#include "CorvaneModels/Widget/WidgetSnapshotStore.h"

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
QVariantMap localTrack(const QUrl &artwork, const QString &title = u"Rain"_s)
{
    return {{u"xesam:title"_s, title},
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
    void widgetCoverFollowsTheTrack();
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
    AbstractAppModel &model = *test.model;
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

void tst_PlayerArtwork::widgetCoverFollowsTheTrack()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto coverFile = [&folder](const QString &name, const QColor &colour) {
        QImage cover(400, 400, QImage::Format_RGB32);
        cover.fill(colour);
        const QString path = folder.filePath(name);
        return cover.save(path, "PNG") ? QUrl::fromLocalFile(path) : QUrl();
    };
    const QColor firstColour(0xcc, 0x33, 0x33);
    const QUrl first = coverFile(u"first.png"_s, firstColour);
    const QUrl second = coverFile(u"second.png"_s, coverColour);
    QVERIFY(first.isValid() && second.isValid());
    const QString widgets = folder.filePath(u"CorvaneWidget"_s);
    const QString artworkFile = WidgetSnapshotStore::artworkURL(widgets).toLocalFile();
    const auto widgetShows = [&](const QString &title, const QColor &colour) {
        const std::optional<WidgetSnapshot> snapshot = WidgetSnapshotStore::read(widgets);
        if (!snapshot || !snapshot->track || snapshot->track->title != title || !snapshot->track->hasArtwork)
            return false;
        const QImage shown(artworkFile);
        return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == colour;
    };

    LoopbackHttpServer search;
    QVERIFY(search.listen());
    FakeMprisPlayer mpv(u"org.mpris.MediaPlayer2.mpv"_s, u"mpv"_s, u"mpv"_s);
    mpv.setProperties(FakeMprisPlayer::playerInterface,
                      {{u"PlaybackStatus"_s, u"Playing"_s}, {u"Metadata"_s, localTrack(first, u"Rain"_s)}}, false);
    QVERIFY(mpv.start());

    MprisPlayerBackend *backend = nullptr;
    ModelUnderTest test([&backend, &search, &widgets](FakeAppModelFactory &factory) {
        auto players = std::make_unique<MprisPlayerBackend>(QDBusConnection::sessionBus(), factory.manualClock);
        backend = players.get();
        factory.media = std::make_unique<MediaService>(std::move(players), factory.manualClock);
        factory.artwork = std::make_unique<ArtworkService>(search.url());
        factory.widgetFolder = widgets;
    });
    AbstractAppModel &model = *test.model;
    QTRY_COMPARE(backend->players().size(), 1);
    test.settleAndForget();
    model.start();
    AsyncTestSupport::settle();
    // The player's announcements come after a short gathering time on the model's clock.
    // Each step also looks for the new title announced with the old cover.
    bool mispaired = false;
    const auto shownSoon = [&](const QString &title, const QColor &colour) {
        return TestWait::until([&] {
            test.factory->manualClock.advance(0.1);
            mispaired = mispaired || widgetShows(u"Snow"_s, firstColour);
            return widgetShows(title, colour);
        });
    };
    QVERIFY2(shownSoon(u"Rain"_s, firstColour), "the first track's cover never reached the widget");

    // The next track, with a cover of its own.
    mpv.setProperties(FakeMprisPlayer::playerInterface, {{u"Metadata"_s, localTrack(second, u"Snow"_s)}});
    QVERIFY2(shownSoon(u"Snow"_s, coverColour), "the new track's cover never reached the widget");
    QVERIFY2(!mispaired, "the widget showed the new track with the old track's cover");
}

} // namespace PlayerArtworkTest

QTEST_MAIN(PlayerArtworkTest::tst_PlayerArtwork)
#include "tst_PlayerArtwork.moc"
