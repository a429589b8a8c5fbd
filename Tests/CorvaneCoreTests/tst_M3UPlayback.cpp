/*
 * Exercises the model's M3U side: loading a playlist, choosing and playing a channel, stepping,
 * toggling, and reacting to what the player reports. The fake playlist loader holds each request
 * until the test releases it by index, which lets a case look at the state in between or land
 * answers out of order. The fake player records the sources, plays and pauses it is given, and the
 * test emits its signals by hand. One case uses the application's own loader on a real file
 * instead.
 */
#include "MediaFakes.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace M3UPlaybackTest {

namespace {

// The URL's text also serves as the channel's identity: `currentID` is compared with it
// throughout.
M3UChannel channel(const QString &name, const QString &url)
{
    return {.name = name, .url = QUrl(url), .logo = std::nullopt, .group = std::nullopt};
}

/// A, B (plain http), C, D: three playable channels around one that is not.
QList<M3UChannel> fourChannels()
{
    // The order matters, as the tests pick channels by position: 0 is A, 1 the refused B, 2 is C
    // and 3 is D.
    return {channel(u"A"_s, u"https://radio.example/a"_s), channel(u"B"_s, u"http://radio.example/b"_s),
            channel(u"C"_s, u"https://radio.example/c"_s), channel(u"D"_s, u"file:///music/d.mp3"_s)};
}

// These serve both as expected `currentID` values and as expected player sources. B is left out
// because it never plays.
const QString a = u"https://radio.example/a"_s;
const QString c = u"https://radio.example/c"_s;
const QString d = u"file:///music/d.mp3"_s;

/// A model showing `channels` loaded from "list.m3u", with `current` chosen.
struct Loaded : MediaFixture {
    // The state is written directly, without a load, so no request is recorded and no source is
    // put in the stored settings. Tests that need a stored source set it themselves.
    explicit Loaded(const QList<M3UChannel> &channels = fourChannels(), std::optional<QString> current = std::nullopt)
    {
        M3UState state;
        state.source = u"list.m3u"_s;
        state.channels = channels;
        state.currentID = current;
        model().setM3u(state);
    }

    // Something must have been played first: the player is made on demand, and `constLast` needs a
    // list that isn't empty.
    [[nodiscard]] FakeStreamPlayer &player() const { return *players.constLast(); }
};

} // namespace

// Each slot builds its own fixture, so no case depends on what another has played or stored.
class tst_M3UPlayback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void load_data();
    void load();
    void loadFailureKeepsThePlaylist();
    void blankSourceAndSecondLoadAreIgnored();
    void clearDuringALoadDropsIt();
    void savedPlaylistLoadsOnlyWhileNoneIsShown();
    void playlistFileThroughTheLoader();

    void play();
    void plainHttpChannelIsRefused();
    void step_data();
    void step();
    void allHttpPlaylistPlaysNothing();
    void toggle();
    void reports();
    void reportAboutAReplacedItemIsDropped();
    void endOfAFiniteStreamStops();
    void clearStopsAndForgets();
    void playersComeFromTheFactoryWhenFirstNeeded();
};

void tst_M3UPlayback::load_data()
{
    QTest::addColumn<std::optional<QString>>("before");
    QTest::addColumn<std::optional<QString>>("after");

    QTest::newRow("the chosen channel is still listed: kept") << std::optional<QString>(c) << std::optional<QString>(c);
    QTest::newRow("it is gone: the first playable") << std::optional<QString>(u"https://gone"_s)
                                                    << std::optional<QString>(a);
    QTest::newRow("none chosen: the first playable") << std::optional<QString>() << std::optional<QString>(a);
    // Keeping the choice depends on the channel being listed, not on its being playable. The
    // fallback to the first playable channel applies when the chosen one is absent.
    QTest::newRow("a chosen plain-http channel is still listed: kept")
        << std::optional<QString>(u"http://radio.example/b"_s) << std::optional<QString>(u"http://radio.example/b"_s);
}

void tst_M3UPlayback::load()
{
    QFETCH(std::optional<QString>, before);
    QFETCH(std::optional<QString>, after);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    // The old error is planted so that the check after the load proves it was cleared, and the
    // earlier choice stands in the state before any channels arrive.
    model.editM3u([&](M3UState &state) {
        state.currentID = before;
        state.error = u"old error"_s;
    });

    // The blanks and line break around the address are dropped before it is requested, shown or
    // stored.
    static_cast<void>(model.loadM3U(u"  https://lists.example/radio.m3u \n"_s));
    QCOMPARE(fixture.playlists.asked, QStringList{u"https://lists.example/radio.m3u"_s});
    // The request is still held by the fake here, so this is the state between asking and landing.
    QVERIFY(model.m3u().loading);
    fixture.playlists.release(0, fourChannels());

    QCOMPARE(model.m3u().source, u"https://lists.example/radio.m3u"_s);
    QCOMPARE(model.m3u().channels, fourChannels());
    QCOMPARE(model.m3u().currentID, after);
    QVERIFY(!model.m3u().error);
    QVERIFY(!model.m3u().loading);
    QVERIFY(!model.m3u().playing);
    // The source is remembered once the load has succeeded; a failing load stores nothing, as the
    // next case checks.
    QCOMPARE(fixture.stored().string(u"m3uSource"_s), std::optional<QString>(u"https://lists.example/radio.m3u"_s));
    // Loading plays nothing.
    QVERIFY(fixture.players.isEmpty());
}

void tst_M3UPlayback::loadFailureKeepsThePlaylist()
{
    // Starts from a shown playlist with C chosen, so that each part the failure must leave alone
    // has a value to lose.
    Loaded fixture(fourChannels(), c);
    AppModel &model = fixture.model();

    static_cast<void>(model.loadM3U(u"https://lists.example/other.m3u"_s));
    fixture.playlists.release(0, M3UError::tooLarge);

    // The error is the one thing that changes for good: source, channels and choice remain those
    // of the earlier playlist.
    QCOMPARE(model.m3u().error, std::optional<QString>(M3UErrors::message(M3UError::tooLarge)));
    QCOMPARE(model.m3u().source, u"list.m3u"_s);
    QCOMPARE(model.m3u().channels, fourChannels());
    QCOMPARE(model.m3u().currentID, std::optional<QString>(c));
    QVERIFY(!model.m3u().loading);
    QVERIFY(!fixture.stored().contains(u"m3uSource"_s));
}

void tst_M3UPlayback::blankSourceAndSecondLoadAreIgnored()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();
    QSignalSpy spy(&model, &AppModel::m3uChanged);

    // Trimming leaves nothing, so the call ends before touching the state: no signal and no
    // request.
    static_cast<void>(model.loadM3U(u" \n\t"_s));
    QCOMPARE(spy.count(), 0);
    QVERIFY(fixture.playlists.asked.isEmpty());

    static_cast<void>(model.loadM3U(u"one.m3u"_s));
    // A load is already under way, so this call is ignored rather than queued or put in its place.
    static_cast<void>(model.loadM3U(u"two.m3u"_s));
    QCOMPARE(fixture.playlists.asked, QStringList{u"one.m3u"_s});
    fixture.playlists.release(0, fourChannels());
    QCOMPARE(model.m3u().source, u"one.m3u"_s);
}

void tst_M3UPlayback::clearDuringALoadDropsIt()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();

    static_cast<void>(model.loadM3U(u"old.m3u"_s));
    model.clearM3U();
    // Clearing ends the loading state at once, without waiting for the held request. Otherwise the
    // next load would be ignored as a second one.
    QVERIFY(!model.m3u().loading);
    // A new load may start at once; the old one, landing last, is dropped.
    static_cast<void>(model.loadM3U(u"new.m3u"_s));
    // Request 1 is the newer load and lands first; request 0 is the abandoned one.
    fixture.playlists.release(1, QList<M3UChannel>{channel(u"New"_s, u"https://new.example/n"_s)});
    fixture.playlists.release(0, fourChannels());

    QCOMPARE(model.m3u().source, u"new.m3u"_s);
    // One channel means the new playlist stayed; the late one would have brought four.
    QCOMPARE(model.m3u().channels.size(), 1);
    QCOMPARE(fixture.stored().string(u"m3uSource"_s), std::optional<QString>(u"new.m3u"_s));

    // Cleared with nothing after it: the late playlist does not come back.
    static_cast<void>(model.loadM3U(u"again.m3u"_s));
    model.clearM3U();
    fixture.playlists.release(2, fourChannels());
    // Equal to a default state, so neither channels nor source nor error has come back from the
    // dropped answer.
    QCOMPARE(model.m3u(), M3UState{});
    QVERIFY(!fixture.stored().contains(u"m3uSource"_s));
}

void tst_M3UPlayback::savedPlaylistLoadsOnlyWhileNoneIsShown()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();

    static_cast<void>(model.loadSavedM3UIfNeeded()); // no source remembered
    QVERIFY(fixture.playlists.asked.isEmpty());

    // A source without channels is the condition that starts a load: the playlist is remembered
    // but not yet shown.
    model.editM3u([](M3UState &state) { state.source = u"saved.m3u"_s; });
    static_cast<void>(model.loadSavedM3UIfNeeded());
    QCOMPARE(fixture.playlists.asked, QStringList{u"saved.m3u"_s});
    fixture.playlists.release(0, fourChannels());

    // With channels present the call does nothing, so repeated calls cost no further request.
    static_cast<void>(model.loadSavedM3UIfNeeded()); // channels shown
    QCOMPARE(fixture.playlists.asked.size(), 1);
}

void tst_M3UPlayback::playlistFileThroughTheLoader()
{
    QTemporaryDir folder;
    // The directory and the file in it are removed when `folder` goes out of scope.
    const QString path = folder.filePath(u"radio.m3u"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#EXTM3U\n#EXTINF:-1,One\nhttps://radio.example/1\n#EXTINF:-1,Two\nhttps://radio.example/2\n");
    // Closing flushes the buffered bytes, so the loader finds the whole playlist on disk.
    file.close();
    ModelUnderTest test; // the application's loader, reading a real file
    test.settleAndForget();

    static_cast<void>(test.model->loadM3U(path));
    // The load finishes through the event loop, which this macro keeps running until the condition
    // holds or its time is up.
    QTRY_VERIFY(!test.model->m3u().loading);

    QCOMPARE(test.model->m3u().source, path);
    QCOMPARE(test.model->m3u().channels.size(), 2);
    QCOMPARE(test.model->m3u().channels.at(1).name, u"Two"_s);
    // No channel was chosen before, so the first playable one became current, just as with the
    // fake loader.
    QCOMPARE(test.model->m3u().currentID, std::optional<QString>(u"https://radio.example/1"_s));
}

void tst_M3UPlayback::play()
{
    Loaded fixture;
    AppModel &model = fixture.model();
    // Leftovers of an earlier stream, planted so that the checks below show a new play resets
    // both.
    model.editM3u([](M3UState &state) {
        state.error = u"old"_s;
        state.hasVideo = true;
    });

    model.playM3U(fourChannels().at(2));

    QCOMPARE(fixture.players.size(), 1);
    QCOMPARE(fixture.player().sources, QList<QUrl>{QUrl(c)});
    QVERIFY(fixture.player().playing);
    QCOMPARE(model.m3u().currentID, std::optional<QString>(c));
    QVERIFY(model.m3u().playing);
    // Playing and buffering hold together from the start: buffering ends when the player reports
    // that the item is ready.
    QVERIFY(model.m3u().buffering);
    QVERIFY(!model.m3u().hasVideo);
    QVERIFY(!model.m3u().error);
    // The chosen channel is stored as soon as it is played.
    QCOMPARE(fixture.stored().string(u"m3uChannel"_s), std::optional<QString>(c));
    QCOMPARE(model.m3uVideoSource(), nullptr); // the fake lends no picture

    // The player is made once and kept.
    model.playM3U(fourChannels().at(3));
    // Switching channels hands the same player a new source, which is why the list of sources
    // grows while the list of players doesn't.
    QCOMPARE(fixture.players.size(), 1);
    QCOMPARE(fixture.player().sources, (QList<QUrl>{QUrl(c), QUrl(d)}));
}

void tst_M3UPlayback::plainHttpChannelIsRefused()
{
    Loaded fixture(fourChannels(), c);
    AppModel &model = fixture.model();
    // C must be playing already, to show that the refusal of B doesn't interrupt it.
    model.playM3U(fourChannels().at(2));

    model.playM3U(fourChannels().at(1));

    QCOMPARE(model.m3u().error, std::optional<QString>(u"B uses http://, which Corvane doesn't play."_s));
    QCOMPARE(model.m3u().currentID, std::optional<QString>(c));
    QVERIFY(model.m3u().playing);
    // B's address never reached the player; the refusal comes before any source is set.
    QCOMPARE(fixture.player().sources.size(), 1);
}

void tst_M3UPlayback::step_data()
{
    QTest::addColumn<QList<M3UChannel>>("channels");
    QTest::addColumn<std::optional<QString>>("current");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("played");

    // Steps run over the playable channels alone, A, C and D at 0, 1 and 2, and wrap around. From
    // D, 2 + 1 = 3 wraps to 0, which is A; from A, 0 - 1 wraps to 2, which is D.
    const QList<M3UChannel> four = fourChannels();
    QTest::newRow("next on the last playable: the first") << four << std::optional<QString>(d) << 1 << a;
    QTest::newRow("previous on the first: the last") << four << std::optional<QString>(a) << -1 << d;
    QTest::newRow("next skips the http channel") << four << std::optional<QString>(a) << 1 << c;
    QTest::newRow("no current, next: the first") << four << std::optional<QString>() << 1 << a;
    // The result matches counting a missing current as position -1: -1 - 1 = -2, which wraps to 1
    // among three channels, so C. With next it is -1 + 1 = 0, so A.
    QTest::newRow("no current, previous: the second-to-last") << four << std::optional<QString>() << -1 << c;
    // B isn't among the playable channels, so it counts as no current at all and the step doesn't
    // continue from its place in the list.
    QTest::newRow("current is the http channel, next: the first")
        << four << std::optional<QString>(u"http://radio.example/b"_s) << 1 << a;
    // With a single playable channel each position wraps to 0, whatever the direction.
    QTest::newRow("one playable, no current, previous: that one")
        << QList<M3UChannel>{four.at(1), four.at(0)} << std::optional<QString>() << -1 << a;
    QTest::newRow("one playable and current, next: itself")
        << QList<M3UChannel>{four.at(0)} << std::optional<QString>(a) << 1 << a;
}

void tst_M3UPlayback::step()
{
    QFETCH(QList<M3UChannel>, channels);
    QFETCH(std::optional<QString>, current);
    QFETCH(int, delta);
    QFETCH(QString, played);

    // No player exists before the step, so reading one afterwards also relies on the step having
    // started it.
    Loaded fixture(channels, current);
    fixture.model().stepM3U(delta);

    QCOMPARE(fixture.player().sources.constLast(), QUrl(played));
    QCOMPARE(fixture.model().m3u().currentID, std::optional<QString>(played));
}

void tst_M3UPlayback::allHttpPlaylistPlaysNothing()
{
    // Loaded through the loader rather than written to the state, so that the choice of a current
    // channel runs and finds none.
    const QList<M3UChannel> plain{channel(u"X"_s, u"http://x.example/x"_s), channel(u"Y"_s, u"http://y.example/y"_s)};
    MediaFixture fixture;
    AppModel &model = fixture.model();
    static_cast<void>(model.loadM3U(u"plain.m3u"_s));
    fixture.playlists.release(0, plain);
    QCOMPARE(model.m3u().channels, plain);
    QVERIFY(!model.m3u().currentID);

    model.toggleM3U();
    model.stepM3U(1);
    // Neither call makes a player: the search for a playable channel fails before one is needed.
    QVERIFY(fixture.players.isEmpty());
    QVERIFY(!model.m3u().playing);
}

void tst_M3UPlayback::toggle()
{
    // C is chosen but not playing, which is how a playlist looks after a load.
    Loaded fixture(fourChannels(), c);
    AppModel &model = fixture.model();

    // Nothing played yet: the current channel starts.
    model.toggleM3U();
    QCOMPARE(fixture.player().sources, QList<QUrl>{QUrl(c)});
    QVERIFY(model.m3u().playing);

    // Playing: it stops.
    model.toggleM3U();
    QVERIFY(!model.m3u().playing);
    QVERIFY(!model.m3u().buffering);
    QCOMPARE(fixture.player().pauses, 1);

    // Paused: the same item resumes.
    model.toggleM3U();
    QVERIFY(model.m3u().playing);
    // Still one source, so the item was not loaded again. The second play is the resume; the first
    // came with the start.
    QCOMPARE(fixture.player().sources.size(), 1);
    QCOMPARE(fixture.player().plays, 2);

    // Failed: the current channel starts afresh.
    fixture.player().fail();
    QVERIFY(!model.m3u().playing);
    model.toggleM3U();
    QCOMPARE(fixture.player().sources, (QList<QUrl>{QUrl(c), QUrl(c)}));
    QVERIFY(model.m3u().playing);
    QVERIFY(!model.m3u().error);
}

void tst_M3UPlayback::reports()
{
    Loaded fixture;
    AppModel &model = fixture.model();
    model.playM3U(fourChannels().at(0));
    FakeStreamPlayer &player = fixture.player();
    // Created after the play, so it counts the changes caused by the reports alone.
    QSignalSpy spy(&model, &AppModel::m3uChanged);

    // Each report names the item it is about, and the model acts on those for the player's current
    // one.
    Q_EMIT player.ready(player.current);
    QVERIFY(!model.m3u().buffering);
    Q_EMIT player.hasVideoChanged(player.current, true);
    QVERIFY(model.m3u().hasVideo);
    Q_EMIT player.hasVideoChanged(player.current, true); // the same: not assigned
    Q_EMIT player.waitingChanged(player.current, true);
    QVERIFY(model.m3u().buffering);
    Q_EMIT player.waitingChanged(player.current, true);
    Q_EMIT player.waitingChanged(player.current, false);
    QVERIFY(!model.m3u().buffering);
    // Six reports, four changes: ready, picture on, waiting on, waiting off. The repeated picture
    // and the repeated waiting equal the present state and emit nothing.
    QCOMPARE(spy.count(), 4);

    player.fail();
    QCOMPARE(model.m3u().error,
             std::optional<QString>(u"This stream couldn't play. It may be offline or need a different player."_s));
    QVERIFY(!model.m3u().playing);
    QVERIFY(!model.m3u().buffering);
}

void tst_M3UPlayback::reportAboutAReplacedItemIsDropped()
{
    Loaded fixture;
    AppModel &model = fixture.model();
    model.playM3U(fourChannels().at(0));
    // Taken before the switch, as `current` refers to the second item afterwards.
    const StreamPlayer::Item first = fixture.player().current;
    model.playM3U(fourChannels().at(2));
    QSignalSpy spy(&model, &AppModel::m3uChanged);

    // The first stream's failure and picture arrive after the switch.
    Q_EMIT fixture.player().failed(first);
    Q_EMIT fixture.player().hasVideoChanged(first, true);
    Q_EMIT fixture.player().ready(first);
    Q_EMIT fixture.player().ended(first);

    QCOMPARE(spy.count(), 0);
    QVERIFY(model.m3u().playing);
    // The second item hasn't reported ready yet. Had the first item's report been accepted,
    // buffering would be over.
    QVERIFY(model.m3u().buffering);
    QVERIFY(!model.m3u().error);
}

void tst_M3UPlayback::endOfAFiniteStreamStops()
{
    Loaded fixture;
    AppModel &model = fixture.model();
    model.playM3U(fourChannels().at(3));
    Q_EMIT fixture.player().ready(fixture.player().current);

    Q_EMIT fixture.player().ended(fixture.player().current);

    QVERIFY(!model.m3u().playing);
    QVERIFY(!model.m3u().buffering);
    // Ending stops playback but keeps the channel chosen, and it isn't treated as an error that
    // picks another one.
    QCOMPARE(model.m3u().currentID, std::optional<QString>(d));
}

void tst_M3UPlayback::clearStopsAndForgets()
{
    Loaded fixture(fourChannels(), c);
    AppModel &model = fixture.model();
    // Put there by hand because the fixture writes the state alone; without it the check that the
    // source is forgotten would prove nothing. The channel's entry comes from the play below.
    fixture.stored().set(u"m3uSource"_s, u"list.m3u"_s);
    model.playM3U(fourChannels().at(2));

    model.clearM3U();

    QCOMPARE(model.m3u(), M3UState{});
    QVERIFY(!fixture.player().playing);
    // Besides being stopped, the player is given an empty address, so it no longer holds the last
    // stream.
    QCOMPARE(fixture.player().sources.constLast(), QUrl());
    QVERIFY(!fixture.stored().contains(u"m3uSource"_s));
    QVERIFY(!fixture.stored().contains(u"m3uChannel"_s));
    // The player is kept for the next play.
    model.playM3U(fourChannels().at(0));
    QCOMPARE(fixture.players.size(), 1);
}

void tst_M3UPlayback::playersComeFromTheFactoryWhenFirstNeeded()
{
    Loaded fixture;
    AppModel &model = fixture.model();
    // Bound by reference, so later requests to the factory show up in it.
    const QStringList &log = fixture.test->factory->log;
    QVERIFY(!log.contains(u"m3uPlayer"_s));
    QVERIFY(!model.m3uPlayer());

    model.playM3U(fourChannels().at(0));
    // Stepping from A skips B and plays C, using the player already made.
    model.stepM3U(1);
    QCOMPARE(log.count(u"m3uPlayer"_s), 1);
    QVERIFY(model.m3uPlayer() == fixture.players.constFirst());

    // The adhan and the recitation get players of their own.
    const std::unique_ptr<StreamPlayer> adhan = model.makeStreamPlayer("adhanSound");
    const std::unique_ptr<StreamPlayer> recitation = model.makeStreamPlayer("quranAudioPlayer");
    // The M3U player and the two made just now; each call to `makeStreamPlayer` yields a new one.
    QCOMPARE(fixture.players.size(), 3);
    QCOMPARE(log.count(u"adhanSound"_s), 1);
    QCOMPARE(log.count(u"quranAudioPlayer"_s), 1);
    QVERIFY(adhan.get() != recitation.get());
}

} // namespace M3UPlaybackTest

QTEST_MAIN(M3UPlaybackTest::tst_M3UPlayback)
#include "tst_M3UPlayback.moc"
