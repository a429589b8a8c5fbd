/*
 * Checks what one pass of the media refresh does when the player's snapshot differs, or doesn't,
 * from the one shown. Each row arranges a starting state, names the next snapshot and gives the
 * expected number of banners, clears, signals, fetches and layout calls. The test seeds old
 * artwork and lyrics, resets the counters, runs the pass and then releases the held fetches to see
 * both assets replaced together. A separate case covers the texts of the now-playing banner.
 */
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "MediaFakes.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace MediaRefreshTest {

namespace {

using Arrange = std::function<void(MediaFixture &)>;

// Takes the snapshot by value, so the caller's copy keeps its own client name.
MediaSnapshot withClient(MediaSnapshot snapshot, const QString &name)
{
    snapshot.clientDisplayName = name;
    return snapshot;
}

// One flat colour, so reading a single pixel tells the old artwork from the new.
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
    void nowPlayingBannerTexts();

    void pass_data();
    void pass();
};

void tst_MediaRefresh::nowPlayingBannerTexts()
{
    const SystemEvent banner = SystemBannersFeature::nowPlayingBanner(withClient(track(u"Song"_s, true), u"Firefox"_s));
    QCOMPARE(banner.eyebrow, std::optional<QString>(u"NOW PLAYING"_s));
    QCOMPARE(banner.title, u"Song"_s);
    QCOMPARE(banner.detail, u"Artist \u00B7 Firefox"_s);
    QCOMPARE(banner.symbol, u"play.fill"_s);
    QVERIFY(!banner.progress);
    QVERIFY(!banner.action);
    QVERIFY(!banner.levelKind);
    // Without a client name the detail falls back on the name of the player itself.
    QCOMPARE(SystemBannersFeature::nowPlayingBanner(track(u"Song"_s, true)).detail, u"Artist \u00B7 Spotify"_s);
    // Banners get an id of their own, so one can be told from another even when the title is the
    // same.
    QVERIFY(SystemBannersFeature::nowPlayingBanner(track(u"Song"_s, true)).id != banner.id);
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
    // The snapshot is captured by copy because the function runs in the test, after this one has
    // returned and its locals are gone.
    const auto shows = [](const MediaSnapshot &snapshot) {
        return Arrange([snapshot](MediaFixture &fixture) { fixture.show(snapshot); });
    };

    // With no media observed yet, a playing track isn't news: it is published and its assets
    // fetched, but it raises no banner.
    QTest::newRow("a track playing at launch: published and fetched, no banner")
        << Arrange([](MediaFixture &fixture) {
               // The credentials load's refresh made a pass already: back to before it.
               fixture.model().media()->setHasObservedMedia(false);
           }) << playingA << false << 0 << 0 << 1 << true << 1 << 0;
    // A banner shown or cleared asks for a layout of its own (the notice strip comes or goes).
    QTest::newRow("paused to playing: banner, no fetch")
        << shows(pausedA) << playingA << false << 1 << 0 << 1 << true << 0 << 1;
    QTest::newRow("play pressed here: the follow-up finds it playing, no banner")
        << Arrange([pausedA, playingA](MediaFixture &fixture) {
               // The order matters: paused is shown, play is sent, and the player reports playing
               // before the follow-up reads come round. The pass under test then finds the state
               // already up to date, hence the zeros.
               fixture.show(pausedA);
               fixture.model().media()->send({PlayerCommand::Toggle{}});
               fixture.media->playing = playingA;
               fixture.wait(1.1);
               // Neither follow-up read raised the banner over the optimistic play.
               QCOMPARE(fixture.test->count(u"showSystemEvent"_s), 0);
               QCOMPARE(fixture.model().media()->pendingMediaCommands(), 0);
           })
        << playingA << false << 0 << 0 << 0 << false << 0 << 0;
    QTest::newRow("another track while playing: banner and fetch")
        << shows(playingA) << track(u"B"_s, true) << false << 1 << 0 << 1 << true << 1 << 1;
    // The snapshot is equal, so nothing is published and the anchor stays, yet the assets are
    // fetched again.
    QTest::newRow("forced for the same track: fetch, no banner")
        << shows(playingA) << playingA << true << 0 << 0 << 0 << false << 1 << 0;
    QTest::newRow("pause of the same track: banner cleared")
        << shows(playingA) << pausedA << false << 0 << 1 << 1 << true << 0 << 1;
    // Two layout calls: one for the banner that `show` raised and this pass clears, one for the
    // track details closing. There is no track left to fetch for.
    QTest::newRow("the player goes: cleared, emptied, details closed")
        << Arrange([playingA](MediaFixture &fixture) {
               fixture.show(playingA);
               fixture.model().media()->state()->setShowsTrackDetails(true);
           })
        << MediaSnapshot() << false << 0 << 1 << 1 << true << 0 << 2;
    // The clear is still requested, but a paused track had raised no banner, so no layout follows.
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
    AbstractAppModel &model = fixture.model();
    // Runs before the counters are reset, so banners and fetches of the arrangement don't count
    // towards the row.
    arrange(fixture);
    // Old assets are planted so that the checks below can tell emptied from never filled.
    model.media()->state()->setArtwork(solid(Qt::red));
    model.lyrics()->state()->setLyrics(linesNamed(u"old"_s));
    // Moves the time on, so an anchor set by the pass differs from the one read below.
    fixture.clock().advance(1);
    fixture.layoutChanges = 0;
    fixture.test->operations.clear();
    const QDateTime anchor = model.media()->state()->mediaAnchor();
    const qsizetype fetchedBefore = fixture.artwork->asked.size();
    // Worked out before the pass, which replaces the shown snapshot. A changed identity empties
    // the assets even where nothing is fetched, as when the player goes.
    const bool loadsAssets = forceAssets || model.media()->state()->media().identity() != next.identity();
    QSignalSpy mediaSpy(model.media()->state(), &MediaState::mediaChanged);

    fixture.media->playing = next;
    static_cast<void>(model.media()->refreshMedia(forceAssets));
    AsyncTestSupport::settle();

    QCOMPARE(fixture.test->count(u"showSystemEvent"_s), banners);
    if (banners > 0)
        QVERIFY(model.systemBanners()->nowPlayingEventID());
    QCOMPARE(fixture.test->count(u"clearNowPlayingBanner"_s), clears);
    QCOMPARE(mediaSpy.count(), mediaSignals);
    if (mediaSignals > 0)
        QCOMPARE(model.media()->state()->media(), next);
    QCOMPARE(model.media()->state()->mediaAnchor() != anchor, anchorMoves);
    QCOMPARE(model.media()->hasObservedMedia(), true);
    // The widget is told on every pass.
    QCOMPARE(fixture.test->count(u"publishWidgetSnapshot"_s), 1);
    QCOMPARE(fixture.artwork->asked.size() - fetchedBefore, fetches);
    // Uses the artwork's earlier count for the lyrics too, which holds as long as both are
    // requested in pairs.
    QCOMPARE(fixture.lyrics->asked.size() - fetchedBefore, fetches);
    // Assets of a new track (or forced ones) are emptied at once, before the fetch lands.
    QCOMPARE(model.media()->state()->artwork().isNull(), loadsAssets);
    QCOMPARE(model.lyrics()->state()->lyrics().isEmpty(), loadsAssets);
    QCOMPARE(model.media()->state()->showsTrackDetails(), false);
    QCOMPARE(fixture.layoutChanges, layoutCalls);

    if (fetches > 0) {
        QCOMPARE(fixture.lyrics->asked.constLast(), (std::pair<QString, QString>(next.artist, next.title)));
        // The latest held request belongs to this pass. Artwork is released first, to show that it
        // waits for the lyrics.
        fixture.artwork->release(fixture.artwork->held.size() - 1, solid(Qt::green));
        QVERIFY(model.media()->state()->artwork().isNull()); // stored together with the lyrics
        // With the second half landed, both are stored, replacing what was emptied.
        fixture.lyrics->release(fixture.lyrics->held.size() - 1, linesNamed(u"new"_s));
        QCOMPARE(model.media()->state()->artwork().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(model.lyrics()->state()->lyrics(), linesNamed(u"new"_s));
    }
}

} // namespace MediaRefreshTest

QTEST_MAIN(MediaRefreshTest::tst_MediaRefresh)
#include "tst_MediaRefresh.moc"
