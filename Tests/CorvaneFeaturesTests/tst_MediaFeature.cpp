/*
 * Runs a MediaFeature over scripted players, artwork and lyrics whose replies are held until a
 * test releases them. MediaFlow owns the feature, its services and a clock moved by hand, and
 * counts the signals that come out. The usual path is to set `players.playing`, run a pass or send
 * a command, settle the waiting coroutines, release the held replies and compare state and counts.
 * Since the clock moves by hand, follow-up reads can be pinned to moments such as 0.4 s and 1.0 s.
 * The pure rules are checked through static calls, without a flow.
 */
#include "FeatureTestContext.h"
#include "MediaKeyTable.h"
#include "ReadOnlyStateCheck.h"
#include "ScriptedMediaServices.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/Media/MediaFeature.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace MediaFeatureTest {

namespace {

/// A track of a player, playing or not.
MediaSnapshot track(const QString &title, bool playing, double position = 0,
                    PlayerSource source = PlayerSource::spotify, double duration = 200)
{
    // Artist and album are fixed, so two of these snapshots are different tracks through their
    // title, source or duration. The tests rely on the title for that.
    MediaSnapshot snapshot;
    snapshot.source = source;
    snapshot.title = title;
    snapshot.artist = u"Artist"_s;
    snapshot.album = u"Album"_s;
    snapshot.duration = duration;
    snapshot.position = position;
    snapshot.isPlaying = playing;
    return snapshot;
}

// One colour over the whole image lets a single pixel at (0, 0) tell which artwork is shown, and
// makes the average colour known in advance.
QImage solid(Qt::GlobalColor color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// The feature over scripted players, held artwork and held lyrics, and what it told.
struct MediaFlow {
    // The context and the services stand before `feature`, so they are built before the feature
    // that is given them.
    FeatureTestContext context;
    ScriptedMediaService players;
    HeldArtworkService artwork;
    QStringList lyricsAsked; ///< the titles whose lyrics were asked for
    // One entry for each lyrics request, in step with `lyricsAsked`: index 2 here belongs to the
    // third title there. The entry is shared with the coroutine that waits on it.
    QList<std::shared_ptr<HeldReply<bool>>> heldLyrics;
    int lyricsCleared = 0;
    std::unique_ptr<MediaFeature> feature;
    QList<MediaSnapshot> started;
    int stopped = 0;
    int refreshed = 0;
    int layouts = 0;

    MediaFlow()
    {
        feature = std::make_unique<MediaFeature>(context.context(), MediaServices{
            .players = players,
            .artwork = artwork,
            .loadLyrics = [this](MediaSnapshot shown) -> QCoro::Task<void> {
                // Title and reply are recorded before the wait, so a test can see the request
                // while it is unanswered. `shown` is taken by value and the reply is a local, so
                // both live in the coroutine frame for as long as it is suspended.
                lyricsAsked.append(shown.title);
                auto reply = std::make_shared<HeldReply<bool>>();
                heldLyrics.append(reply);
                co_await reply->released.wait();
            },
            .clearLyrics = [this] { ++lyricsCleared; },
        });
        // The counters are written through `this`, so the feature must be gone before they are.
        // The destructor sees to that by resetting it while the members still exist.
        QObject::connect(feature.get(), &MediaFeature::nowPlayingStarted,
                         [this](const MediaSnapshot &shown) { started.append(shown); });
        QObject::connect(feature.get(), &MediaFeature::nowPlayingStopped, [this] { ++stopped; });
        QObject::connect(feature.get(), &MediaFeature::mediaRefreshed, [this] { ++refreshed; });
        QObject::connect(&context.requests, &FeatureRequests::layoutChangeRequested, [this] { ++layouts; });
    }

    // The lambdas above hold `this`; a copy would leave them counting into the first object.
    MediaFlow(const MediaFlow &) = delete;
    MediaFlow &operator=(const MediaFlow &) = delete;

    /// Answers what is still held, so no pass is left waiting when the flow goes.
    ~MediaFlow()
    {
        // The order matters: held replies are released and settled while the feature still exists,
        // then the feature goes, and the clock jumps 10 s to wake follow-ups that still sleep.
        // Those waits end after 1 s at the latest in these tests, so 10 s covers them.
        for (const auto &reply : std::as_const(players.held))
            reply->released.set();
        for (const auto &reply : std::as_const(artwork.held))
            reply->released.set();
        for (const auto &reply : std::as_const(heldLyrics))
            reply->released.set();
        // Setting a reply makes its waiter ready; settling lets the waiter run to its end before
        // the feature is destroyed.
        AsyncTestSupport::settle();
        feature.reset();
        context.clock.advance(10);
        AsyncTestSupport::settle();
    }

    // The index must be that of a request already made, as `at` does not accept one out of range.
    // Settling here means the pass has taken the answer in by the time this returns.
    void releaseLyrics(qsizetype index)
    {
        heldLyrics.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    /// Runs one pass to its end, its artwork and lyrics answered at once when it asks for them.
    void refresh(bool forceAssets = false)
    {
        // The counts are taken before the pass starts, so the loops answer the requests from here
        // on and leave older held ones alone. That lets a test keep one pass waiting while another
        // runs through.
        const qsizetype artworkBefore = artwork.held.size();
        const qsizetype lyricsBefore = heldLyrics.size();
        static_cast<void>(feature->refreshMedia(forceAssets));
        AsyncTestSupport::settle();
        // The size is read again on each turn, so a request raised by a release is answered as
        // well. The null image means the track has no artwork.
        for (qsizetype index = artworkBefore; index < artwork.held.size(); ++index)
            artwork.release(index, QImage());
        for (qsizetype index = lyricsBefore; index < heldLyrics.size(); ++index)
            releaseLyrics(index);
    }

    /// Lets `seconds` pass in steps of a tenth, delivering what each step wakes.
    void wait(double seconds)
    {
        // Small steps let a coroutine that wakes and sleeps again start its second sleep at the
        // right moment; one big jump would start it late. Rounding keeps 0.3 s at three steps even
        // if the product is slightly off, and less than 0.05 s gives no step.
        for (int step = 0; step < qRound(seconds * 10); ++step) {
            context.clock.advance(0.1);
            AsyncTestSupport::settle();
        }
    }

    /// Shows `snapshot` as the players' track, as a finished pass would.
    void show(const MediaSnapshot &snapshot)
    {
        // The players keep this snapshot after the pass, so later reads, including a command's
        // follow-ups, report it again until a test replaces it.
        players.playing = snapshot;
        refresh();
    }
};

} // namespace

/// Now playing on its feature: which passes raise the banner, the position between samples,
/// the passes and their artwork, the player commands and their follow-up reads, the media keys,
/// the track details and a state the views cannot write.
class tst_MediaFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row that its `_data` partner adds. The tests that need a
    // feature build their own MediaFlow, so no test depends on the one before it.
    void shouldShowNowPlaying_data();
    void shouldShowNowPlaying();
    void didStartPlayingLeavesOutATrackChange();
    void adjustedBrowserPosition_data();
    void adjustedBrowserPosition();
    void currentPosition_data();
    void currentPosition();

    void passes_data();
    void passes();
    void artworkColoursFollowTheArtwork();
    void newTrackIsNeverShownWithTheOldCover();
    void browserPauseFreezesAndResumeContinues();
    void pauseGrace_data();
    void pauseGrace();
    void assetsOfAnOvertakenPassAreDropped();
    void unchangedPassesFetchNothing();
    void reloadFetchesTheSameTrackAgain();
    void announcementsReadThePlayers();

    void optimisticUpdate_data();
    void optimisticUpdate();
    void noSourceDoesNothing();
    void namedCommands_data();
    void namedCommands();
    void pauseThenReadsThePlayerTwice();
    void twoQuickNextsReadThePlayerOnce();
    void toggleThenNextSkipsTheSecondRead();
    void featureGoneDuringTheWait();
    void mediaKeys_data();
    void mediaKeys();

    void trackDetailsOpenOnlyWithATrack();
    void stateIsReadOnlyToViews();
};

void tst_MediaFeature::shouldShowNowPlaying_data()
{
    QTest::addColumn<MediaSnapshot>("previous");
    QTest::addColumn<MediaSnapshot>("next");
    // `observed` tells whether a pass has already been seen. Without it, music that was playing
    // before launch would look like a start.
    QTest::addColumn<bool>("observed");
    QTest::addColumn<bool>("shows");

    const MediaSnapshot playingA = track(u"A"_s, true, 10);
    const MediaSnapshot pausedA = track(u"A"_s, false, 10);
    const MediaSnapshot playingB = track(u"B"_s, true);

    // The same two snapshots come back in the row "nothing before, a track plays" with `observed`
    // true and the opposite result, so that flag alone decides here.
    QTest::newRow("first sample after launch, music playing") << MediaSnapshot() << playingA << false << false;
    QTest::newRow("pause then play of the same track") << pausedA << playingA << true << true;
    QTest::newRow("skip to the next track while playing") << playingA << playingB << true << true;
    QTest::newRow("only the position moved") << playingA << track(u"A"_s, true, 30) << true << false;
    QTest::newRow("nothing before, a track plays") << MediaSnapshot() << playingA << true << true;
    // These two rows hold the conditions on the next snapshot: it must be playing and must have a
    // title.
    QTest::newRow("next is paused") << playingA << pausedA << true << false;
    QTest::newRow("next has no title") << pausedA << track(QString(), true) << true << false;
    // A playing snapshot without a title counts as nothing shown, so the titled one after it is a
    // start although both say they are playing.
    QTest::newRow("previous had no title") << track(QString(), true) << playingA << true << true;
}

void tst_MediaFeature::shouldShowNowPlaying()
{
    QFETCH(MediaSnapshot, previous);
    QFETCH(MediaSnapshot, next);
    QFETCH(bool, observed);
    QFETCH(bool, shows);
    QCOMPARE(MediaFeature::shouldShowNowPlaying(previous, next, observed), shows);
}

void tst_MediaFeature::didStartPlayingLeavesOutATrackChange()
{
    // This rule is narrower than shouldShowNowPlaying: going from A to B while playing raises the
    // banner there but is no start here. The third check shows that the first sample does not
    // count in either.
    QVERIFY(MediaFeature::didStartPlaying(track(u"A"_s, false), track(u"A"_s, true), true));
    QVERIFY(!MediaFeature::didStartPlaying(track(u"A"_s, true), track(u"B"_s, true), true));
    QVERIFY(!MediaFeature::didStartPlaying(MediaSnapshot(), track(u"A"_s, true), false));
}

void tst_MediaFeature::adjustedBrowserPosition_data()
{
    QTest::addColumn<bool>("previousPlaying");
    QTest::addColumn<bool>("nextPlaying");
    QTest::addColumn<bool>("sameTrack");
    // The stored 40, the live 47 and the reported 44 all differ, so the expected number tells
    // which of them was chosen.
    QTest::addColumn<double>("expected");

    // previous at 40, live 47, next reports 44.
    QTest::newRow("playing on, same track") << true << true << true << 44.0;
    QTest::newRow("playing on, other track") << true << true << false << 44.0;
    // At the pause the live position wins, so the shown time does not jump back from 47 to 44.
    QTest::newRow("pause of the same track keeps the live position") << true << false << true << 47.0;
    QTest::newRow("pause with another track") << true << false << false << 44.0;
    // On resume the stored position of the paused snapshot wins over both the live value and the
    // report.
    QTest::newRow("resume of the same track starts from the pause") << false << true << true << 40.0;
    QTest::newRow("resume with another track") << false << true << false << 44.0;
    // With no change between playing and paused, the report is taken as it is, so a move made
    // while paused comes through.
    QTest::newRow("paused both times") << false << false << true << 44.0;
}

void tst_MediaFeature::adjustedBrowserPosition()
{
    QFETCH(bool, previousPlaying);
    QFETCH(bool, nextPlaying);
    QFETCH(bool, sameTrack);
    QFETCH(double, expected);

    // The live position is handed in as 47 by the caller; the function is static and reads no
    // clock, which is why two bare snapshots are enough.
    const MediaSnapshot previous = track(u"A"_s, previousPlaying, 40, PlayerSource::browser);
    const MediaSnapshot next = track(sameTrack ? u"A"_s : u"B"_s, nextPlaying, 44, PlayerSource::browser);
    QCOMPARE(MediaFeature::adjustedBrowserPosition(previous, 47, next), expected);
}

void tst_MediaFeature::currentPosition_data()
{
    QTest::addColumn<MediaSnapshot>("shown");
    QTest::addColumn<double>("secondsAfterAnchor");
    QTest::addColumn<double>("expected");

    QTest::newRow("paused: the stored position whatever the date") << track(u"A"_s, false, 50) << 300.0 << 50.0;
    // 190 + 30 gives 220, which is cut to the duration of 200. With a duration of 0, two rows
    // below, the same sum stands at 220.
    QTest::newRow("playing 200 s track at 190, 30 s on: held at the end") << track(u"A"_s, true, 190) << 30.0 << 200.0;
    QTest::newRow("playing, 12.5 s on") << track(u"A"_s, true, 20) << 12.5 << 32.5;
    QTest::newRow("no duration: no upper bound") << track(u"A"_s, true, 190, PlayerSource::browser, 0) << 30.0 << 220.0;
    // 20 - 5 gives 15: the elapsed time may be negative and is not cut to 0 first.
    QTest::newRow("a date before the anchor counts back") << track(u"A"_s, true, 20) << -5.0 << 15.0;
}

void tst_MediaFeature::currentPosition()
{
    QFETCH(MediaSnapshot, shown);
    QFETCH(double, secondsAfterAnchor);
    QFETCH(double, expected);

    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    // Media and anchor are written straight into the state, without a pass, so no adjustment for
    // browsers or pauses touches the numbers of the row.
    media.state()->setMedia(shown);
    media.state()->setMediaAnchor(fixture.context.now());
    // The offset goes through milliseconds, so 12.5 s becomes 12500 and keeps its half second;
    // addSecs takes whole seconds.
    QCOMPARE(media.currentPosition(fixture.context.now().addMSecs(qint64(secondsAfterAnchor * 1000))), expected);
}

void tst_MediaFeature::browserPauseFreezesAndResumeContinues()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"Clip"_s, true, 10, PlayerSource::browser, 600));

    // Five seconds on the browser pauses and reports a coarse 12 s: playback had reached 15.
    fixture.context.clock.advance(5);
    fixture.show(track(u"Clip"_s, false, 12, PlayerSource::browser, 600));
    // 10 at the anchor plus 5 s played gives 15, which replaces the reported 12.
    QCOMPARE(media.state()->media().position, 15.0);
    QCOMPARE(media.state()->media().isPlaying, false);

    // It resumes, reporting 40: the position goes on from where the pause left it.
    fixture.context.clock.advance(3);
    // The 3 s spent paused add nothing, and the reported 40 is passed over in favour of the stored
    // 15.
    fixture.show(track(u"Clip"_s, true, 40, PlayerSource::browser, 600));
    QCOMPARE(media.state()->media().position, 15.0);
    // 15 + 2 gives 17 because the resume sets a new anchor. With an anchor left at the pause, 3 s
    // earlier, this would be 20.
    QCOMPARE(media.currentPosition(fixture.context.now().addSecs(2)), 17.0);

    // Another clip is taken as reported.
    fixture.show(track(u"Other"_s, true, 40, PlayerSource::browser, 600));
    QCOMPARE(media.state()->media().position, 40.0);
}

void tst_MediaFeature::pauseGrace_data()
{
    QTest::addColumn<double>("secondsAfterPause");
    QTest::addColumn<bool>("playing");

    // The two rows lie on either side of the limit: for a short time after the user's own pause, a
    // report of the same track playing is taken as out of date.
    QTest::newRow("1.2 s after the user paused: still shown paused") << 1.2 << false;
    QTest::newRow("1.6 s after: the report is believed") << 1.6 << true;
}

void tst_MediaFeature::pauseGrace()
{
    QFETCH(double, secondsAfterPause);
    QFETCH(bool, playing);

    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"A"_s, false, 30));
    // The pause time is set directly instead of by a command, so no follow-up read gets in
    // between.
    media.setLastUserPauseAt(fixture.context.now());
    fixture.context.clock.advance(secondsAfterPause);

    fixture.show(track(u"A"_s, true, 30));
    QCOMPARE(media.state()->media().isPlaying, playing);
    // Another track is believed at once.
    media.setLastUserPauseAt(fixture.context.now());
    // No time has passed since this pause, so the track change alone gets the report through the
    // grace.
    fixture.show(track(u"B"_s, true));
    QCOMPARE(media.state()->media().isPlaying, true);
}

void tst_MediaFeature::assetsOfAnOvertakenPassAreDropped()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    // This pass takes index 0 of both the artwork and the lyrics lists, so B holds index 1 and C
    // index 2 below.
    fixture.show(track(u"A"_s, true));

    fixture.players.playing = track(u"B"_s, true);
    // The pass for B is left waiting on its artwork and lyrics while the one for C starts and
    // overtakes it.
    static_cast<void>(media.refreshMedia());
    AsyncTestSupport::settle();
    fixture.players.playing = track(u"C"_s, true);
    static_cast<void>(media.refreshMedia());
    AsyncTestSupport::settle();
    QCOMPARE(fixture.artwork.held.size(), 3);

    // The newer pass lands first, the older one after it.
    fixture.artwork.release(2, solid(Qt::blue));
    fixture.releaseLyrics(2);
    fixture.artwork.release(1, solid(Qt::red));
    fixture.releaseLyrics(1);

    QCOMPARE(media.state()->media().title, u"C"_s);
    // Red here would mean that the late answer for B had been written over C's cover.
    QCOMPARE(media.state()->artwork().pixelColor(0, 0), QColor(Qt::blue));
    // All three titles were asked for: the overtaken pass did make its requests, and it is their
    // results that are dropped.
    QCOMPARE(fixture.lyricsAsked, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

void tst_MediaFeature::unchangedPassesFetchNothing()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"A"_s, true, 10));
    QSignalSpy mediaSpy(media.state(), &MediaState::mediaChanged);
    QSignalSpy artworkSpy(media.state(), &MediaState::artworkChanged);
    const qsizetype fetched = fixture.artwork.asked.size();

    // The players report the same snapshot, still at position 10, on all five passes. Such a
    // repeat must neither emit a change nor move the anchor.
    for (int pass = 0; pass < 5; ++pass) {
        fixture.context.clock.advance(3);
        fixture.refresh();
    }
    QCOMPARE(mediaSpy.count(), 0);
    QCOMPARE(artworkSpy.count(), 0);
    QCOMPARE(fixture.lyricsAsked.size(), 1);
    QCOMPARE(fixture.artwork.asked.size(), fetched);
    // The anchor stayed, so the extrapolated position ran on through the passes.
    QCOMPARE(media.currentPosition(fixture.context.now()), 25.0);
}

void tst_MediaFeature::reloadFetchesTheSameTrackAgain()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"A"_s, true, 10));
    const qsizetype fetched = fixture.artwork.asked.size();
    // Drops what the first pass traced, so the count at the end covers the two reloads alone.
    fixture.context.traced.clear();

    // Two presses, two reloads: the button is not guarded.
    media.reloadLyrics();
    media.reloadLyrics();
    // The reloads have not been settled here, so the comparison is retried while events run. The
    // first A comes from `show`, the other two from the reloads.
    QTRY_COMPARE(fixture.lyricsAsked, (QStringList{u"A"_s, u"A"_s, u"A"_s}));
    // A reload asks for the artwork again as well, though the track is unchanged.
    QCOMPARE(fixture.artwork.asked.size(), fetched + 2);
    QCOMPARE(fixture.context.traced.count(u"reloadLyrics"_s), 2);
}

void tst_MediaFeature::optimisticUpdate_data()
{
    QTest::addColumn<MediaSnapshot>("shown");
    QTest::addColumn<PlayerCommand>("command");
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("anchorMoves");
    QTest::addColumn<bool>("pausedByUser");

    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const MediaSnapshot playing = track(u"A"_s, true, 50);
    const MediaSnapshot paused = track(u"A"_s, false, 50);
    const MediaSnapshot browser = track(u"Clip"_s, true, 50, PlayerSource::browser);

    // The shown track was sampled 4 s before the command.
    QTest::newRow("seek to 120") << playing << PlayerCommand{PlayerCommand::Seek{120}} << 120.0 << true << true << false;
    // A negative target is shown as 0, but the command itself is expected to go out with -3: the
    // limit applies to the display and not to what is sent.
    QTest::newRow("seek to -3 shows 0") << playing << PlayerCommand{PlayerCommand::Seek{-3}} << 0.0 << true << true << false;
    QTest::newRow("seek to no number shows 0")
        << playing << PlayerCommand{PlayerCommand::Seek{notANumber}} << 0.0 << true << true << false;
    // A browser's shown position and anchor stay as they are until a read reports the move, though
    // the command is still sent.
    QTest::newRow("seek on a browser waits for the player")
        << browser << PlayerCommand{PlayerCommand::Seek{120}} << 50.0 << true << false << false;
    // 50 plus the 4 s since the sample gives 54. Keeping the stored 50 would make the display jump
    // back at the pause.
    QTest::newRow("pause freezes the extrapolated position")
        << playing << PlayerCommand{PlayerCommand::Toggle{}} << 54.0 << false << false << true;
    // The position stays at 50 but the anchor moves to now; otherwise the 4 s spent paused would
    // count as played.
    QTest::newRow("play starts from the stored position")
        << paused << PlayerCommand{PlayerCommand::Toggle{}} << 50.0 << true << true << false;
    QTest::newRow("next changes nothing shown") << playing << PlayerCommand{PlayerCommand::Next{}} << 50.0 << true << false << false;
    QTest::newRow("previous changes nothing shown")
        << playing << PlayerCommand{PlayerCommand::Previous{}} << 50.0 << true << false << false;
}

void tst_MediaFeature::optimisticUpdate()
{
    QFETCH(MediaSnapshot, shown);
    QFETCH(PlayerCommand, command);
    QFETCH(double, position);
    QFETCH(bool, playing);
    QFETCH(bool, anchorMoves);
    QFETCH(bool, pausedByUser);

    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(shown);
    // An old, known pause time lets the checks below tell three outcomes apart: left alone, set to
    // now, or emptied. At 100 s it is also far outside the grace.
    media.setLastUserPauseAt(fixture.context.now().addSecs(-100));
    fixture.context.clock.advance(4);
    const QDateTime anchor = media.state()->mediaAnchor();

    media.send(command);

    // Nothing has been settled since `send`, so these checks see what it changed at once, before
    // the command has reached a player.
    QCOMPARE(media.state()->media().position, position);
    QCOMPARE(media.state()->media().isPlaying, playing);
    QCOMPARE(media.state()->mediaAnchor() != anchor, anchorMoves);
    QCOMPARE(media.lastUserPauseAt() == fixture.context.now(), pausedByUser);
    // Playing empties the pause time, which leaves the grace nothing to count from when the next
    // read reports the track as playing.
    if (std::holds_alternative<PlayerCommand::Toggle>(command.action) && !shown.isPlaying)
        QVERIFY(!media.lastUserPauseAt());
    QCOMPARE(fixture.stopped, pausedByUser ? 1 : 0);
    // The command is counted as pending as soon as it is sent, not when the player gets it.
    QCOMPARE(media.pendingMediaCommands(), 1);
    // The command reaches the player of the shown source, after a fresh browser read is asked.
    AsyncTestSupport::settle();
    QCOMPARE(fixture.players.sent.size(), 1);
    PlayerCommand expected = command;
    // NaN is unequal to itself, so the command could not be compared as given. It is also expected
    // to be sent as 0, matching what is shown.
    if (auto *seek = std::get_if<PlayerCommand::Seek>(&expected.action); seek && std::isnan(seek->seconds))
        seek->seconds = 0;
    QVERIFY(fixture.players.sent.constFirst().command == expected);
    QCOMPARE(fixture.players.sent.constFirst().source, shown.source);
    QVERIFY(fixture.players.invalidations > 0);
}

void tst_MediaFeature::noSourceDoesNothing()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    QSignalSpy mediaSpy(media.state(), &MediaState::mediaChanged);

    // No pass has run, so there is no source to send to. Both commands are dropped before they are
    // counted, which leaves the generation at 0.
    media.send({PlayerCommand::Toggle{}});
    media.send({PlayerCommand::Seek{10}});
    AsyncTestSupport::settle();

    QCOMPARE(mediaSpy.count(), 0);
    QCOMPARE(media.pendingMediaCommands(), 0);
    QCOMPARE(media.mediaCommandGeneration(), 0);
    QVERIFY(fixture.players.sent.isEmpty());
}

void tst_MediaFeature::pauseThenReadsThePlayerTwice()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"A"_s, true, 20));
    // `previousGiven` grows by one with each read of the players, so its size serves as the read
    // counter in the tests of follow-ups.
    const qsizetype reads = fixture.players.previousGiven.size();

    media.send({PlayerCommand::Toggle{}});
    fixture.players.playing = track(u"A"_s, false, 20);
    // The first read is due 0.4 s after the command: none at 0.3 s, one after the next tenth.
    fixture.wait(0.3);
    QCOMPARE(fixture.players.previousGiven.size(), reads);
    fixture.wait(0.1);
    QCOMPARE(fixture.players.previousGiven.size(), reads + 1);
    // The command stays pending between its two reads. The second comes at 1.0 s (0.4 + 0.5 +
    // 0.1), and the count then drops to 0.
    QCOMPARE(media.pendingMediaCommands(), 1);
    fixture.wait(0.5);
    QCOMPARE(fixture.players.previousGiven.size(), reads + 1);
    fixture.wait(0.1);
    QCOMPARE(fixture.players.previousGiven.size(), reads + 2);
    QCOMPARE(media.pendingMediaCommands(), 0);
}

void tst_MediaFeature::twoQuickNextsReadThePlayerOnce()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"A"_s, true));
    const qsizetype reads = fixture.players.previousGiven.size();
    QList<qint64> pending;

    media.send({PlayerCommand::Next{}});
    pending.append(media.pendingMediaCommands());
    fixture.wait(0.1);
    media.send({PlayerCommand::Next{}});
    pending.append(media.pendingMediaCommands());
    fixture.wait(0.3); // the first command's wait ends: a newer one was sent
    pending.append(media.pendingMediaCommands());
    QCOMPARE(fixture.players.previousGiven.size(), reads);
    fixture.wait(0.1); // 0.4 s after the second
    pending.append(media.pendingMediaCommands());

    // The steps are: one sent; two sent; at 0.4 s the first gives up without reading; at 0.5 s the
    // second has read and is done. A command that is overtaken must still lower the count, or it
    // would never return to 0.
    QCOMPARE(pending, (QList<qint64>{1, 2, 1, 0}));
    QCOMPARE(fixture.players.sent.size(), 2);
    QCOMPARE(fixture.players.previousGiven.size(), reads + 1);
    // A skip is followed by one read, unlike a toggle, so another 2 s must bring nothing.
    fixture.wait(2);
    QCOMPARE(fixture.players.previousGiven.size(), reads + 1);
}

void tst_MediaFeature::toggleThenNextSkipsTheSecondRead()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"A"_s, true));
    const qsizetype reads = fixture.players.previousGiven.size();

    media.send({PlayerCommand::Toggle{}});
    fixture.wait(0.5);
    QCOMPARE(fixture.players.previousGiven.size(), reads + 1); // the toggle's first read at 0.4 s
    media.send({PlayerCommand::Next{}});
    // 3 s runs well past the 1.0 s mark, so a second read by the toggle would show up in the
    // count.
    fixture.wait(3);

    // The next's read at 0.9 s; the toggle's read at 1.0 s is skipped.
    QCOMPARE(fixture.players.previousGiven.size(), reads + 2);
    QCOMPARE(media.pendingMediaCommands(), 0);
}

void tst_MediaFeature::featureGoneDuringTheWait()
{
    MediaFlow fixture;
    fixture.show(track(u"A"_s, true));
    const qsizetype reads = fixture.players.previousGiven.size();
    fixture.feature->send({PlayerCommand::Toggle{}});
    fixture.wait(0.2);
    // The feature goes while the follow-up sleeps; the wait ends without it and reads nothing.
    QCOMPARE(fixture.players.previousGiven.size(), reads);
    // At 0.2 s the first read, due at 0.4 s, is still ahead. The destructor of the flow resets the
    // pointer again, which does nothing once it is empty.
    fixture.feature.reset();
    AsyncTestSupport::settle();
    // 2 s passes both moments, 0.4 s and 1.0 s, at which a living feature would have read.
    fixture.wait(2);
    QCOMPARE(fixture.players.previousGiven.size(), reads);
}

void tst_MediaFeature::passes_data()
{
    QTest::addColumn<MediaSnapshot>("before");
    QTest::addColumn<MediaSnapshot>("next");
    QTest::addColumn<bool>("observed");
    QTest::addColumn<int>("started");
    QTest::addColumn<int>("stopped");
    // `fetches` counts artwork requests. `cleared` counts calls that empty the lyrics over the
    // whole test, the preparing pass included.
    QTest::addColumn<int>("fetches");
    QTest::addColumn<int>("cleared");

    const MediaSnapshot playingA = track(u"A"_s, true, 10);
    const MediaSnapshot pausedA = track(u"A"_s, false, 10);
    QTest::newRow("the first pass: fetched, no banner") << MediaSnapshot() << playingA << false << 0 << 0 << 1 << 0;
    // Starting the same track again raises the signal without a fetch: the assets belong to the
    // track and not to its playing state.
    QTest::newRow("paused to playing: started, no fetch") << pausedA << playingA << true << 1 << 0 << 0 << 0;
    QTest::newRow("another track while playing: started and fetched")
        << playingA << track(u"B"_s, true) << true << 1 << 0 << 1 << 0;
    QTest::newRow("pause of the same track: stopped") << playingA << pausedA << true << 0 << 1 << 0 << 0;
    // Nothing was playing any more, yet the loss of the track still counts as a stop.
    QTest::newRow("the player goes: stopped, lyrics emptied") << pausedA << MediaSnapshot() << true << 0 << 1 << 0 << 1;
}

void tst_MediaFeature::passes()
{
    QFETCH(MediaSnapshot, before);
    QFETCH(MediaSnapshot, next);
    QFETCH(bool, observed);
    QFETCH(int, started);
    QFETCH(int, stopped);
    QFETCH(int, fetches);
    QFETCH(int, cleared);

    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    // Without `observed` the feature must not have run a pass at all, so `before` is left unused
    // in that row.
    if (observed)
        fixture.show(before);
    // The preparing pass has raised signals of its own; they are cleared so that the counts belong
    // to the pass under test.
    fixture.started.clear();
    fixture.stopped = 0;
    fixture.refreshed = 0;
    const qsizetype fetchedBefore = fixture.artwork.asked.size();

    fixture.players.playing = next;
    static_cast<void>(media.refreshMedia());
    AsyncTestSupport::settle();

    QCOMPARE(fixture.started.size(), started);
    if (started > 0)
        QCOMPARE(fixture.started.constFirst(), next);
    QCOMPARE(fixture.stopped, stopped);
    // The signal has come although new artwork and lyrics are still held here, so it does not wait
    // for them.
    QCOMPARE(fixture.refreshed, 1);
    QCOMPARE(fixture.artwork.asked.size() - fetchedBefore, fetches);
    QCOMPARE(fixture.lyricsCleared, cleared);
    QCOMPARE(media.state()->media(), next);
    QVERIFY(media.hasObservedMedia());
    QVERIFY(fixture.context.traced.contains(u"refreshMedia"_s));
}

void tst_MediaFeature::artworkColoursFollowTheArtwork()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.players.playing = track(u"A"_s, true);
    static_cast<void>(media.refreshMedia());
    AsyncTestSupport::settle();
    // The artwork request is still unanswered, so there is no picture to take colours from.
    QVERIFY(media.state()->artworkWaveColors().isEmpty());
    QVERIFY(!media.state()->artworkWaveAverage());

    fixture.artwork.release(0, solid(Qt::red));
    fixture.releaseLyrics(0);
    QCOMPARE(media.state()->artwork().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(media.state()->artworkWaveColors().size(), 3);
    QCOMPARE(media.state()->artworkWaveAverage(), std::optional<QColor>(QColor(Qt::red)));

    // The same image again is no change.
    QSignalSpy artworkSpy(media.state(), &MediaState::artworkChanged);
    // Keeps the very image the state shows, so the forced pass can be answered with the same
    // picture.
    const QImage shown = media.state()->artwork();
    fixture.players.playing = track(u"A"_s, true);
    // Forced, because an unchanged track would fetch nothing and there would be no request to
    // answer.
    static_cast<void>(media.refreshMedia(true));
    AsyncTestSupport::settle();
    fixture.artwork.release(fixture.artwork.held.size() - 1, shown);
    fixture.releaseLyrics(fixture.heldLyrics.size() - 1);
    QCOMPARE(media.state()->artwork().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(artworkSpy.count(), 2); // taken away while fetching, then back
    QCOMPARE(media.state()->artworkWaveColors().size(), 3);

    // A track without artwork takes the colours away with the picture.
    fixture.show(track(u"B"_s, true));
    // `show` answers with a null image, so picture, wave colours and average must all be empty
    // rather than left over from A.
    QVERIFY(media.state()->artwork().isNull());
    QVERIFY(media.state()->artworkWaveColors().isEmpty());
    QVERIFY(!media.state()->artworkWaveAverage());
}

void tst_MediaFeature::newTrackIsNeverShownWithTheOldCover()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.players.playing = track(u"A"_s, true);
    static_cast<void>(media.refreshMedia());
    AsyncTestSupport::settle();
    fixture.artwork.release(0, solid(Qt::red));
    fixture.releaseLyrics(0);
    QCOMPARE(media.state()->artwork().pixelColor(0, 0), QColor(Qt::red));

    // What anyone told of a change sees: the track's title with the colour of the cover.
    QStringList seen;
    const auto look = [&] {
        // State is read inside the handler, at the moment of the signal, so a wrong pair that
        // lasts for one emission is caught even if a later step corrects it.
        const QImage &cover = media.state()->artwork();
        seen.append(media.state()->media().title + u' '
                    + (cover.isNull() ? u"none"_s : cover.pixelColor(0, 0).name()));
    };
    // The old cover has to be gone by the time the new title is announced. If the title came
    // first, this handler would record B with red.
    QObject::connect(media.state(), &MediaState::mediaChanged, look);
    QObject::connect(media.state(), &MediaState::artworkChanged, look);
    QObject::connect(&media, &MediaFeature::mediaRefreshed, look);

    fixture.players.playing = track(u"B"_s, true);
    static_cast<void>(media.refreshMedia());
    AsyncTestSupport::settle();
    fixture.artwork.release(1, solid(Qt::blue));
    fixture.releaseLyrics(1);

    const QString oldCover = QColor(Qt::red).name();
    // On failure the whole sequence of pairs is printed, which shows at which signal the old cover
    // was still there.
    QVERIFY2(!seen.contains(u"B "_s + oldCover), qPrintable(seen.join(u", "_s)));
    // The last pair proves that the new cover did arrive; without it the check above would also
    // pass if nothing had been recorded.
    QCOMPARE(seen.constLast(), u"B "_s + QColor(Qt::blue).name());
}

void tst_MediaFeature::announcementsReadThePlayers()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    media.followMediaPlayers();
    fixture.players.playing = track(u"A"_s, true);
    // No pass is started by hand in this test: the players' own signal brings the first one about.
    Q_EMIT fixture.players.changed();
    AsyncTestSupport::settle();
    // The title is there while artwork and lyrics for A are still held.
    QCOMPARE(media.state()->media().title, u"A"_s);

    // While a command settles, an announcement reads nothing: the command's own read covers it.
    media.send({PlayerCommand::Next{}});
    const qsizetype reads = fixture.players.previousGiven.size();
    fixture.players.playing = track(u"B"_s, true);
    Q_EMIT fixture.players.changed();
    AsyncTestSupport::settle();
    QCOMPARE(fixture.players.previousGiven.size(), reads);
    // 0.5 s takes the command past its read at 0.4 s, which picks up the B that the announcement
    // left unread.
    fixture.wait(0.5);
    QCOMPARE(fixture.players.previousGiven.size(), reads + 1);
    QCOMPARE(media.state()->media().title, u"B"_s);
    // The command settles once the new track's artwork and lyrics have come.
    fixture.artwork.release(fixture.artwork.held.size() - 1, QImage());
    // The last index belongs to B; the replies for A are still held further down the lists.
    fixture.releaseLyrics(fixture.heldLyrics.size() - 1);
    QCOMPARE(media.pendingMediaCommands(), 0);
    fixture.wait(2);
    QCOMPARE(fixture.players.previousGiven.size(), reads + 1);
}

void tst_MediaFeature::namedCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("seconds");
    // An empty optional means that nothing may reach the player.
    QTest::addColumn<std::optional<PlayerCommand>>("sent");

    QTest::newRow("toggle") << u"toggle"_s << 0.0 << std::optional(PlayerCommand{PlayerCommand::Toggle{}});
    QTest::newRow("next") << u"next"_s << 0.0 << std::optional(PlayerCommand{PlayerCommand::Next{}});
    QTest::newRow("previous") << u"previous"_s << 0.0 << std::optional(PlayerCommand{PlayerCommand::Previous{}});
    QTest::newRow("seek") << u"seek"_s << 42.0 << std::optional(PlayerCommand{PlayerCommand::Seek{42}});
    QTest::newRow("an unknown name") << u"rewind"_s << 0.0 << std::optional<PlayerCommand>();
}

void tst_MediaFeature::namedCommands()
{
    QFETCH(QString, name);
    QFETCH(double, seconds);
    QFETCH(std::optional<PlayerCommand>, sent);

    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"A"_s, true));
    // Called by name through the meta-object, as a view would do it. The call reports false if no
    // invokable `send` takes a QString and a double.
    QVERIFY(QMetaObject::invokeMethod(&media, "send", Q_ARG(QString, name), Q_ARG(double, seconds)));
    AsyncTestSupport::settle();
    QCOMPARE(fixture.players.sent.size(), sent ? 1 : 0);
    if (sent)
        QVERIFY(fixture.players.sent.constFirst().command == *sent);
    // The seconds matter for a seek alone; the other names are passed 0.
    if (name == u"seek"_s)
        QCOMPARE(media.state()->media().position, seconds);
}

void tst_MediaFeature::mediaKeys_data()
{
    // The shared table has to provide columns named `playing`, `key` and `sent`, as the test
    // fetches exactly these.
    MediaKeyTable::addRows();
}

void tst_MediaFeature::mediaKeys()
{
    QFETCH(bool, playing);
    QFETCH(MediaKey, key);
    QFETCH(std::optional<PlayerCommand>, sent);

    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    fixture.show(track(u"A"_s, playing));
    media.mediaKeyPressed(key);
    // Answered at once: the command goes out on the next turn.
    QCOMPARE(media.pendingMediaCommands(), 0);
    // The key handler has returned before the command was counted; settling gives it the turn in
    // which it is sent.
    AsyncTestSupport::settle();
    QCOMPARE(fixture.players.sent.size(), sent ? 1 : 0);
    if (sent)
        QVERIFY(fixture.players.sent.constFirst().command == *sent);
}

void tst_MediaFeature::trackDetailsOpenOnlyWithATrack()
{
    MediaFlow fixture;
    MediaFeature &media = *fixture.feature;
    // Nothing plays until a pass finds a player.
    QCOMPARE(media.state()->media(), MediaSnapshot());
    // The anchor starts at the scripted clock's time. The clock has not moved since, so the two
    // are equal.
    QCOMPARE(media.state()->mediaAnchor(), fixture.context.now());
    media.toggleTrackDetails();
    // The refused toggle must not ask for a new layout either.
    QVERIFY(!media.state()->showsTrackDetails());
    QCOMPARE(fixture.layouts, 0);

    fixture.show(track(u"A"_s, true));
    media.toggleTrackDetails();
    QVERIFY(media.state()->showsTrackDetails());
    QCOMPARE(fixture.layouts, 1);

    // The player goes: the details close and the panel fits again.
    fixture.show(MediaSnapshot());
    QVERIFY(!media.state()->showsTrackDetails());
    // The second request comes from the pass that found no track, not from a toggle: closing the
    // details changes the layout just as opening them does.
    QCOMPARE(fixture.layouts, 2);
}

void tst_MediaFeature::stateIsReadOnlyToViews()
{
    MediaFlow fixture;
    // The assignment is tried from a view, and the check after it confirms that the value stayed
    // false.
    ReadOnlyStateCheck::assignFromView(fixture.feature->state(), "MediaState", "state.showsTrackDetails = true");
    QVERIFY(!fixture.feature->state()->showsTrackDetails());
}

} // namespace MediaFeatureTest

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(MediaFeatureTest::tst_MediaFeature)
#include "tst_MediaFeature.moc"
