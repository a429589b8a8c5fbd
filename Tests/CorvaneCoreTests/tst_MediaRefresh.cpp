#include "MediaFakes.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace MediaRefreshTest {

namespace {

using Arrange = std::function<void(MediaFixture &)>;

MediaSnapshot withClient(MediaSnapshot snapshot, const QString &name)
{
    snapshot.clientDisplayName = name;
    return snapshot;
}

QImage solid(Qt::GlobalColor color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QList<LyricLine> linesNamed(const QString &text)
{
    return {{0, 1.0, text}};
}

} // namespace

class tst_MediaRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowNowPlaying_data();
    void shouldShowNowPlaying();
    void didStartPlayingLeavesOutATrackChange();
    void adjustedBrowserPosition_data();
    void adjustedBrowserPosition();
    void currentPosition_data();
    void currentPosition();
    void nowPlayingBannerTexts();

    void pass_data();
    void pass();
    void browserPauseFreezesAndResumeContinues();
    void pauseGrace_data();
    void pauseGrace();
    void assetsOfAnOvertakenPassAreDropped();
    void unchangedPassesFetchNothing();
};

void tst_MediaRefresh::shouldShowNowPlaying_data()
{
    QTest::addColumn<MediaSnapshot>("previous");
    QTest::addColumn<MediaSnapshot>("next");
    QTest::addColumn<bool>("observed");
    QTest::addColumn<bool>("shows");

    const MediaSnapshot playingA = track(u"A"_s, true, 10);
    const MediaSnapshot pausedA = track(u"A"_s, false, 10);
    const MediaSnapshot playingB = track(u"B"_s, true);

    QTest::newRow("first sample after launch, music playing") << MediaSnapshot() << playingA << false << false;
    QTest::newRow("pause then play of the same track") << pausedA << playingA << true << true;
    QTest::newRow("skip to the next track while playing") << playingA << playingB << true << true;
    QTest::newRow("only the position moved") << playingA << track(u"A"_s, true, 30) << true << false;
    QTest::newRow("nothing before, a track plays") << MediaSnapshot() << playingA << true << true;
    QTest::newRow("next is paused") << playingA << pausedA << true << false;
    QTest::newRow("next has no title") << pausedA << track(QString(), true) << true << false;
    QTest::newRow("previous had no title") << track(QString(), true) << playingA << true << true;
}

void tst_MediaRefresh::shouldShowNowPlaying()
{
    QFETCH(MediaSnapshot, previous);
    QFETCH(MediaSnapshot, next);
    QFETCH(bool, observed);
    QFETCH(bool, shows);
    QCOMPARE(AppModel::shouldShowNowPlaying(previous, next, observed), shows);
}

void tst_MediaRefresh::didStartPlayingLeavesOutATrackChange()
{
    QVERIFY(AppModel::didStartPlaying(track(u"A"_s, false), track(u"A"_s, true), true));
    QVERIFY(!AppModel::didStartPlaying(track(u"A"_s, true), track(u"B"_s, true), true));
    QVERIFY(!AppModel::didStartPlaying(MediaSnapshot(), track(u"A"_s, true), false));
}

void tst_MediaRefresh::adjustedBrowserPosition_data()
{
    QTest::addColumn<bool>("previousPlaying");
    QTest::addColumn<bool>("nextPlaying");
    QTest::addColumn<bool>("sameTrack");
    QTest::addColumn<double>("expected");

    // previous at 40, live 47, next reports 44.
    QTest::newRow("playing on, same track") << true << true << true << 44.0;
    QTest::newRow("playing on, other track") << true << true << false << 44.0;
    QTest::newRow("pause of the same track keeps the live position") << true << false << true << 47.0;
    QTest::newRow("pause with another track") << true << false << false << 44.0;
    QTest::newRow("resume of the same track starts from the pause") << false << true << true << 40.0;
    QTest::newRow("resume with another track") << false << true << false << 44.0;
    QTest::newRow("paused both times") << false << false << true << 44.0;
}

void tst_MediaRefresh::adjustedBrowserPosition()
{
    QFETCH(bool, previousPlaying);
    QFETCH(bool, nextPlaying);
    QFETCH(bool, sameTrack);
    QFETCH(double, expected);

    const MediaSnapshot previous = track(u"A"_s, previousPlaying, 40, PlayerSource::browser);
    const MediaSnapshot next = track(sameTrack ? u"A"_s : u"B"_s, nextPlaying, 44, PlayerSource::browser);
    QCOMPARE(AppModel::adjustedBrowserPosition(previous, 47, next), expected);
}

void tst_MediaRefresh::currentPosition_data()
{
    QTest::addColumn<MediaSnapshot>("shown");
    QTest::addColumn<double>("secondsAfterAnchor");
    QTest::addColumn<double>("expected");

    QTest::newRow("paused: the stored position whatever the date") << track(u"A"_s, false, 50) << 300.0 << 50.0;
    QTest::newRow("playing 200 s track at 190, 30 s on: held at the end") << track(u"A"_s, true, 190) << 30.0 << 200.0;
    QTest::newRow("playing, 12.5 s on") << track(u"A"_s, true, 20) << 12.5 << 32.5;
    QTest::newRow("no duration: no upper bound") << track(u"A"_s, true, 190, PlayerSource::browser, 0) << 30.0 << 220.0;
    QTest::newRow("a date before the anchor counts back") << track(u"A"_s, true, 20) << -5.0 << 15.0;
}

void tst_MediaRefresh::currentPosition()
{
    QFETCH(MediaSnapshot, shown);
    QFETCH(double, secondsAfterAnchor);
    QFETCH(double, expected);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    model.setMedia(shown);
    model.setMediaAnchor(model.now());
    QCOMPARE(model.currentPosition(model.now().addMSecs(qint64(secondsAfterAnchor * 1000))), expected);
}

void tst_MediaRefresh::nowPlayingBannerTexts()
{
    const SystemEvent banner = AppModel::nowPlayingBanner(withClient(track(u"Song"_s, true), u"Firefox"_s));
    QCOMPARE(banner.eyebrow, std::optional<QString>(u"NOW PLAYING"_s));
    QCOMPARE(banner.title, u"Song"_s);
    QCOMPARE(banner.detail, u"Artist \u00B7 Firefox"_s);
    QCOMPARE(banner.symbol, u"play.fill"_s);
    QVERIFY(!banner.progress);
    QVERIFY(!banner.action);
    QVERIFY(!banner.levelKind);
    QCOMPARE(AppModel::nowPlayingBanner(track(u"Song"_s, true)).detail, u"Artist \u00B7 Spotify"_s);
    QVERIFY(AppModel::nowPlayingBanner(track(u"Song"_s, true)).id != banner.id);
}

void tst_MediaRefresh::pass_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<MediaSnapshot>("next");
    QTest::addColumn<bool>("forceAssets");
    QTest::addColumn<int>("banners");
    QTest::addColumn<int>("clears");
    QTest::addColumn<int>("mediaSignals");
    QTest::addColumn<bool>("anchorMoves");
    QTest::addColumn<int>("fetches");
    QTest::addColumn<int>("layoutCalls");

    const MediaSnapshot playingA = track(u"A"_s, true, 10);
    const MediaSnapshot pausedA = track(u"A"_s, false, 10);
    const auto shows = [](const MediaSnapshot &snapshot) {
        return Arrange([snapshot](MediaFixture &fixture) { fixture.show(snapshot); });
    };

    QTest::newRow("a track playing at launch: published and fetched, no banner")
        << Arrange([](MediaFixture &fixture) {
               // The credentials load's refresh made a pass already: back to before it.
               fixture.model().setHasObservedMedia(false);
           }) << playingA << false << 0 << 0 << 1 << true << 1 << 0;
    // A banner shown or cleared asks for a layout of its own (the notice strip comes or goes).
    QTest::newRow("paused to playing: banner, no fetch")
        << shows(pausedA) << playingA << false << 1 << 0 << 1 << true << 0 << 1;
    QTest::newRow("play pressed here: the follow-up finds it playing, no banner")
        << Arrange([pausedA, playingA](MediaFixture &fixture) {
               fixture.show(pausedA);
               fixture.model().send({PlayerCommand::Toggle{}});
               fixture.media->playing = playingA;
               fixture.wait(1.1);
               // Neither follow-up read raised the banner over the optimistic play.
               QCOMPARE(fixture.test->count(u"showSystemEvent"_s), 0);
               QCOMPARE(fixture.model().pendingMediaCommands(), 0);
           })
        << playingA << false << 0 << 0 << 0 << false << 0 << 0;
    QTest::newRow("another track while playing: banner and fetch")
        << shows(playingA) << track(u"B"_s, true) << false << 1 << 0 << 1 << true << 1 << 1;
    QTest::newRow("forced for the same track: fetch, no banner")
        << shows(playingA) << playingA << true << 0 << 0 << 0 << false << 1 << 0;
    QTest::newRow("pause of the same track: banner cleared")
        << shows(playingA) << pausedA << false << 0 << 1 << 1 << true << 0 << 1;
    QTest::newRow("the player goes: cleared, emptied, details closed")
        << Arrange([playingA](MediaFixture &fixture) {
               fixture.show(playingA);
               fixture.model().setShowsTrackDetails(true);
           })
        << MediaSnapshot() << false << 0 << 1 << 1 << true << 0 << 2;
    QTest::newRow("an empty title counts as gone")
        << shows(pausedA) << track(QString(), false) << false << 0 << 1 << 1 << true << 0 << 0;
    QTest::newRow("exactly the same snapshot: nothing assigned")
        << shows(playingA) << playingA << false << 0 << 0 << 0 << false << 0 << 0;
}

void tst_MediaRefresh::pass()
{
    QFETCH(Arrange, arrange);
    QFETCH(MediaSnapshot, next);
    QFETCH(bool, forceAssets);
    QFETCH(int, banners);
    QFETCH(int, clears);
    QFETCH(int, mediaSignals);
    QFETCH(bool, anchorMoves);
    QFETCH(int, fetches);
    QFETCH(int, layoutCalls);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    arrange(fixture);
    model.setArtwork(solid(Qt::red));
    model.lyrics()->state()->setLyrics(linesNamed(u"old"_s));
    fixture.clock().advance(1);
    fixture.layoutChanges = 0;
    fixture.test->operations.clear();
    const QDateTime anchor = model.mediaAnchor();
    const qsizetype fetchedBefore = fixture.artwork->asked.size();
    const bool loadsAssets = forceAssets || model.media().identity() != next.identity();
    QSignalSpy mediaSpy(&model, &AppModel::mediaChanged);

    fixture.media->playing = next;
    static_cast<void>(model.refreshMedia(forceAssets));
    AsyncTestSupport::settle();

    QCOMPARE(fixture.test->count(u"showSystemEvent"_s), banners);
    if (banners > 0)
        QVERIFY(model.nowPlayingEventID());
    QCOMPARE(fixture.test->count(u"clearNowPlayingBanner"_s), clears);
    QCOMPARE(mediaSpy.count(), mediaSignals);
    if (mediaSignals > 0)
        QCOMPARE(model.media(), next);
    QCOMPARE(model.mediaAnchor() != anchor, anchorMoves);
    QCOMPARE(model.hasObservedMedia(), true);
    // The widget is told on every pass.
    QCOMPARE(fixture.test->count(u"publishWidgetSnapshot"_s), 1);
    QCOMPARE(fixture.artwork->asked.size() - fetchedBefore, fetches);
    QCOMPARE(fixture.lyrics->asked.size() - fetchedBefore, fetches);
    // Assets of a new track (or forced ones) are emptied at once, before the fetch lands.
    QCOMPARE(model.artwork().isNull(), loadsAssets);
    QCOMPARE(model.lyrics()->state()->lyrics().isEmpty(), loadsAssets);
    QCOMPARE(model.showsTrackDetails(), false);
    QCOMPARE(fixture.layoutChanges, layoutCalls);

    if (fetches > 0) {
        QCOMPARE(fixture.lyrics->asked.constLast(), (std::pair<QString, QString>(next.artist, next.title)));
        fixture.artwork->release(fixture.artwork->held.size() - 1, solid(Qt::green));
        QVERIFY(model.artwork().isNull()); // stored together with the lyrics
        fixture.lyrics->release(fixture.lyrics->held.size() - 1, linesNamed(u"new"_s));
        QCOMPARE(model.artwork().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(model.lyrics()->state()->lyrics(), linesNamed(u"new"_s));
    }
}

void tst_MediaRefresh::browserPauseFreezesAndResumeContinues()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"Clip"_s, true, 10, PlayerSource::browser, 600));

    // Five seconds on the browser pauses and reports a coarse 12 s: playback had reached 15.
    fixture.clock().advance(5);
    fixture.show(track(u"Clip"_s, false, 12, PlayerSource::browser, 600));
    QCOMPARE(model.media().position, 15.0);
    QCOMPARE(model.media().isPlaying, false);

    // It resumes, reporting 40: the position goes on from where the pause left it.
    fixture.clock().advance(3);
    fixture.show(track(u"Clip"_s, true, 40, PlayerSource::browser, 600));
    QCOMPARE(model.media().position, 15.0);
    QCOMPARE(model.currentPosition(model.now().addSecs(2)), 17.0);

    // Another clip is taken as reported.
    fixture.show(track(u"Other"_s, true, 40, PlayerSource::browser, 600));
    QCOMPARE(model.media().position, 40.0);
}

void tst_MediaRefresh::pauseGrace_data()
{
    QTest::addColumn<double>("secondsAfterPause");
    QTest::addColumn<bool>("playing");

    QTest::newRow("1.2 s after the user paused: still shown paused") << 1.2 << false;
    QTest::newRow("1.6 s after: the report is believed") << 1.6 << true;
}

void tst_MediaRefresh::pauseGrace()
{
    QFETCH(double, secondsAfterPause);
    QFETCH(bool, playing);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"A"_s, false, 30));
    model.setLastUserPauseAt(model.now());
    fixture.clock().advance(secondsAfterPause);

    fixture.show(track(u"A"_s, true, 30));
    QCOMPARE(model.media().isPlaying, playing);
    // Another track is believed at once.
    model.setLastUserPauseAt(model.now());
    fixture.show(track(u"B"_s, true));
    QCOMPARE(model.media().isPlaying, true);
}

void tst_MediaRefresh::assetsOfAnOvertakenPassAreDropped()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"A"_s, true));

    fixture.media->playing = track(u"B"_s, true);
    static_cast<void>(model.refreshMedia());
    AsyncTestSupport::settle();
    fixture.media->playing = track(u"C"_s, true);
    static_cast<void>(model.refreshMedia());
    AsyncTestSupport::settle();
    QCOMPARE(fixture.artwork->held.size(), 3);

    // The newer pass lands first, the older one after it.
    fixture.artwork->release(2, solid(Qt::blue));
    fixture.lyrics->release(2, linesNamed(u"C"_s));
    fixture.artwork->release(1, solid(Qt::red));
    fixture.lyrics->release(1, linesNamed(u"B"_s));

    QCOMPARE(model.media().title, u"C"_s);
    QCOMPARE(model.artwork().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(model.lyrics()->state()->lyrics(), linesNamed(u"C"_s));
}

void tst_MediaRefresh::unchangedPassesFetchNothing()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"A"_s, true, 10));
    QSignalSpy mediaSpy(&model, &AppModel::mediaChanged);
    QSignalSpy artworkSpy(&model, &AppModel::artworkChanged);
    QSignalSpy lyricsSpy(model.lyrics()->state(), &LyricsState::lyricsChanged);
    const qsizetype fetched = fixture.artwork->asked.size();

    for (int pass = 0; pass < 5; ++pass) {
        fixture.clock().advance(3);
        fixture.refresh();
    }
    QCOMPARE(mediaSpy.count(), 0);
    QCOMPARE(artworkSpy.count(), 0);
    QCOMPARE(lyricsSpy.count(), 0);
    QCOMPARE(fixture.artwork->asked.size(), fetched);
    // The anchor stayed, so the extrapolated position ran on through the passes.
    QCOMPARE(model.currentPosition(model.now()), 25.0);
}

} // namespace MediaRefreshTest

QTEST_MAIN(MediaRefreshTest::tst_MediaRefresh)
#include "tst_MediaRefresh.moc"
