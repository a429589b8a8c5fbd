/*
 * Drives the M3U feature through its public calls and checks the state, the settings and the
 * player it leaves behind. A test either starts a load, which stays suspended until the test
 * releases its reply, or places a playlist straight into the state and plays from there. Players
 * are fakes that record sources, plays and pauses, and the tests emit their signals by hand. The
 * order matters: a reply can be released once its load has been asked for, and a player exists
 * once something has played.
 */
#include "FakeStreamPlayer.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include "AsyncTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace M3UFeatureTest {

namespace {

// The tests compare `currentID` with the URL text, so `url` doubles as the channel's identifier
// here.
M3UChannel channel(const QString &name, const QString &url)
{
    return {.name = name, .url = QUrl(url), .logo = std::nullopt, .group = std::nullopt};
}

/// A, B (plain http), C, D: three playable channels around one that is not.
QList<M3UChannel> fourChannels()
{
    return {channel(u"A"_s, u"https://radio.example/a"_s), channel(u"B"_s, u"http://radio.example/b"_s),
            channel(u"C"_s, u"https://radio.example/c"_s), channel(u"D"_s, u"file:///music/d.mp3"_s)};
}

// Identifiers of the three playable channels, which must stay equal to the URLs in
// `fourChannels()`. Tests that need the http channel spell its URL out.
const QString a = u"https://radio.example/a"_s;
const QString c = u"https://radio.example/c"_s;
const QString d = u"file:///music/d.mp3"_s;

/// Playlist loads answered by the test: each waits for release().
struct HeldPlaylists {
    // One pending reply. `value` stays empty until `release()` fills it, and the waiting coroutine
    // dereferences it as soon as it wakes, so it has to be filled before `released` is set.
    struct Held {
        OneShotEvent released;
        std::optional<M3ULoader::Result> value;
    };
    // `asked` and `held` grow together, one entry per call of the loader. The position of a source
    // in `asked` is therefore the index to pass to `release()`.
    QStringList asked;
    QList<std::shared_ptr<Held>> held;

    // The returned lambda captures `this`, so this object must stay in place while the feature can
    // still start a load. `source` is taken by value, which puts a copy in the coroutine frame.
    std::function<QCoro::Task<M3ULoader::Result>(QString)> loader()
    {
        return [this](QString source) -> QCoro::Task<M3ULoader::Result> {
            asked.append(source);
            auto reply = std::make_shared<Held>();
            held.append(reply);
            // Suspends here until the test answers. From this point the coroutine uses just its
            // local `reply`, whose shared ownership keeps the event alive and at a fixed address
            // even when `held` reallocates.
            co_await reply->released.wait();
            M3ULoader::Result result = *reply->value;
            co_return result;
        };
    }

    // `index` counts requests in the order they were asked, from 0, and has to exist already.
    // Releasing 1 before 0 makes an older load land last. `result` can be written as a channel
    // list or as an `M3UError`, since both convert.
    void release(qsizetype index, const M3ULoader::Result &result)
    {
        held.at(index)->value = result;
        held.at(index)->released.set();
        // Lets the resumed load run on into the feature, so the caller can check the state
        // straight after this call.
        AsyncTestSupport::settle();
    }
};

/// The feature on held playlist loads and recording players, which it makes when first needed.
struct M3UFixture {
    // Members are destroyed in reverse order, so the feature goes first, while the context, the
    // held replies and the player list its services refer to still exist. Keep `feature` last.
    FeatureTestContext context;
    HeldPlaylists playlists;
    // Pointers for looking at the players; ownership goes to the feature.
    QList<FakeStreamPlayer *> players;
    std::unique_ptr<M3UFeature> feature;

    // Without an argument, loads wait in `playlists`. With a loader passed in, `playlists` stays
    // empty and `release()` has nothing to answer.
    explicit M3UFixture(std::function<QCoro::Task<M3ULoader::Result>(QString)> loader = {})
    {
        feature = std::make_unique<M3UFeature>(context.context(), M3UServices{
            .loadPlaylist = loader ? std::move(loader) : playlists.loader(),
            .makePlayer = [this] {
                // The raw pointer is noted before the `unique_ptr` is handed over, because
                // afterwards the test has no other way to reach the player.
                auto player = std::make_unique<FakeStreamPlayer>();
                players.append(player.get());
                return player;
            },
            .choose = [](FilePanel) -> QCoro::Task<std::optional<QUrl>> { co_return std::nullopt; },
        });
        // Reads what the test settings hold at this moment. A test that needs a remembered
        // playlist has to store it before this call, so `theRememberedPlaylistIsRead` builds its
        // own feature.
        feature->load(SettingsReader(*context.settings));
    }

    // The service lambdas hold `this`, so a copy would leave them pointing at the wrong fixture.
    M3UFixture(const M3UFixture &) = delete;
    M3UFixture &operator=(const M3UFixture &) = delete;

    /// Answers what is still held, so no load is left waiting when the feature goes.
    ~M3UFixture()
    {
        // Runs before the members are destroyed, so the resumed loads still find a living feature.
        // `std::as_const` keeps the loop from detaching the list.
        for (const auto &reply : std::as_const(playlists.held)) {
            // Replies the test has already released are skipped, which leaves their values as they
            // were.
            if (!reply->released.isSet()) {
                reply->value = M3ULoader::Result(M3UError::unreadable);
                reply->released.set();
            }
        }
        AsyncTestSupport::settle();
    }

    [[nodiscard]] M3UFeature &model() const { return *feature; }
    [[nodiscard]] SettingsStore &stored() const { return *context.settings; }
    // Changes the state object directly, past the feature's own methods, to set up values that a
    // following call must keep or replace.
    void edit(const std::function<void(M3UState &)> &change) const { feature->state()->editM3u(change); }
};

/// A feature showing `channels` loaded from "list.m3u", with `current` chosen.
struct Loaded : M3UFixture {
    // Goes around `loadM3U`: no playlist is asked for and no setting is written. The first real
    // load in such a test is therefore reply 0, and `m3uSource` is absent from the settings until
    // something stores it.
    explicit Loaded(const QList<M3UChannel> &channels = fourChannels(), std::optional<QString> current = std::nullopt)
    {
        M3UState state;
        state.source = u"list.m3u"_s;
        state.channels = channels;
        state.currentID = current;
        feature->state()->setM3u(state);
    }

    // The player made last. At least one channel must have been played or started first, since
    // taking the last element of an empty list is not allowed.
    [[nodiscard]] FakeStreamPlayer &player() const { return *players.constLast(); }
};

} // namespace

// M3U playback on its controller: loading a playlist, playing, stepping and toggling channels,
// the player's reports and clearing.
class tst_M3UFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs `load_data` with `load` by name and runs the test once for each row.
    // `step_data` and `step` work the same way.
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
    void savedPlaylistLoadLandsWithoutTheCard();
    void theRememberedPlaylistIsRead();
    void stateIsReadOnlyToViews();
};

void tst_M3UFeature::load_data()
{
    QTest::addColumn<std::optional<QString>>("before");
    QTest::addColumn<std::optional<QString>>("after");

    // The rows give the choice before the load and the one expected after it, against
    // `fourChannels()`. An identifier found in the new list stays, as with C.
    QTest::newRow("the chosen channel is still listed: kept") << std::optional<QString>(c) << std::optional<QString>(c);
    // No channel has this URL, so the choice falls to the first playable one. That is A, at index
    // 0.
    QTest::newRow("it is gone: the first playable") << std::optional<QString>(u"https://gone"_s)
                                                    << std::optional<QString>(a);
    QTest::newRow("none chosen: the first playable") << std::optional<QString>() << std::optional<QString>(a);
    // Being listed is enough to keep a choice, even for a channel that can't be played.
    // Playability counts when a new choice has to be made.
    QTest::newRow("a chosen plain-http channel is still listed: kept")
        << std::optional<QString>(u"http://radio.example/b"_s) << std::optional<QString>(u"http://radio.example/b"_s);
}

void tst_M3UFeature::load()
{
    QFETCH(std::optional<QString>, before);
    QFETCH(std::optional<QString>, after);

    M3UFixture fixture;
    M3UFeature &model = fixture.model();
    fixture.edit([&](M3UState &state) {
        state.currentID = before;
        state.error = u"old error"_s;
    });

    // The spaces and the newline around the address must be gone in what is asked for, shown and
    // stored. The load runs up to the held reply inside this call, so `asked` can be checked at
    // once; the returned task is dropped on purpose.
    static_cast<void>(model.loadM3U(u"  https://lists.example/radio.m3u \n"_s));
    QCOMPARE(fixture.playlists.asked, QStringList{u"https://lists.example/radio.m3u"_s});
    QVERIFY(model.m3u().loading);
    fixture.playlists.release(0, fourChannels());

    QCOMPARE(model.m3u().source, u"https://lists.example/radio.m3u"_s);
    QCOMPARE(model.m3u().channels, fourChannels());
    QCOMPARE(model.m3u().currentID, after);
    QVERIFY(!model.m3u().error);
    QVERIFY(!model.m3u().loading);
    QVERIFY(!model.m3u().playing);
    // The source is remembered once its playlist has arrived.
    QCOMPARE(fixture.stored().string(u"m3uSource"_s), std::optional<QString>(u"https://lists.example/radio.m3u"_s));
    // Loading plays nothing.
    QVERIFY(fixture.players.isEmpty());
}

void tst_M3UFeature::loadFailureKeepsThePlaylist()
{
    Loaded fixture(fourChannels(), c);
    M3UFeature &model = fixture.model();

    // Asks for a different source than the one shown, so a failure that replaced the old playlist
    // would show up in the checks below.
    static_cast<void>(model.loadM3U(u"https://lists.example/other.m3u"_s));
    fixture.playlists.release(0, M3UError::tooLarge);

    QCOMPARE(model.m3u().error, std::optional<QString>(M3UErrors::message(M3UError::tooLarge)));
    QCOMPARE(model.m3u().source, u"list.m3u"_s);
    QCOMPARE(model.m3u().channels, fourChannels());
    QCOMPARE(model.m3u().currentID, std::optional<QString>(c));
    QVERIFY(!model.m3u().loading);
    // `Loaded` stored nothing, so a key found here would have come from the failed load.
    QVERIFY(!fixture.stored().contains(u"m3uSource"_s));
}

void tst_M3UFeature::blankSourceAndSecondLoadAreIgnored()
{
    M3UFixture fixture;
    M3UFeature &model = fixture.model();
    QSignalSpy spy(model.state(), &M3UFeatureState::m3uChanged);

    // Nothing is left after trimming, so the call must end before it touches the state: no change
    // signal and no request.
    static_cast<void>(model.loadM3U(u" \n\t"_s));
    QCOMPARE(spy.count(), 0);
    QVERIFY(fixture.playlists.asked.isEmpty());

    static_cast<void>(model.loadM3U(u"one.m3u"_s));
    // The first load is still held. The second is dropped and not queued, so `one.m3u` remains the
    // source after the release.
    static_cast<void>(model.loadM3U(u"two.m3u"_s));
    QCOMPARE(fixture.playlists.asked, QStringList{u"one.m3u"_s});
    fixture.playlists.release(0, fourChannels());
    QCOMPARE(model.m3u().source, u"one.m3u"_s);
}

void tst_M3UFeature::clearDuringALoadDropsIt()
{
    M3UFixture fixture;
    M3UFeature &model = fixture.model();

    static_cast<void>(model.loadM3U(u"old.m3u"_s));
    model.clearM3U();
    QVERIFY(!model.m3u().loading);
    // A new load may start at once; the old one, landing last, is dropped.
    static_cast<void>(model.loadM3U(u"new.m3u"_s));
    // The replies land in reverse order. Request 1 brings one channel and request 0 then brings
    // four, so a size of 1 shows that the late answer was ignored.
    fixture.playlists.release(1, QList<M3UChannel>{channel(u"New"_s, u"https://new.example/n"_s)});
    fixture.playlists.release(0, fourChannels());

    QCOMPARE(model.m3u().source, u"new.m3u"_s);
    QCOMPARE(model.m3u().channels.size(), 1);
    QCOMPARE(fixture.stored().string(u"m3uSource"_s), std::optional<QString>(u"new.m3u"_s));

    // Cleared with nothing after it: the late playlist does not come back.
    static_cast<void>(model.loadM3U(u"again.m3u"_s));
    model.clearM3U();
    // This is the third request since the fixture was made, hence index 2. After the clear it must
    // leave the default state and no stored source.
    fixture.playlists.release(2, fourChannels());
    QCOMPARE(model.m3u(), M3UState{});
    QVERIFY(!fixture.stored().contains(u"m3uSource"_s));
}

void tst_M3UFeature::savedPlaylistLoadsOnlyWhileNoneIsShown()
{
    M3UFixture fixture;
    M3UFeature &model = fixture.model();

    static_cast<void>(model.loadSavedM3UIfNeeded()); // no source remembered
    QVERIFY(fixture.playlists.asked.isEmpty());

    // A source without channels is how the state looks after a launch that remembered a playlist,
    // and that is the case in which the saved load starts.
    fixture.edit([](M3UState &state) { state.source = u"saved.m3u"_s; });
    static_cast<void>(model.loadSavedM3UIfNeeded());
    QCOMPARE(fixture.playlists.asked, QStringList{u"saved.m3u"_s});
    fixture.playlists.release(0, fourChannels());

    // The source is still set, but channels are now present, so the number of requests stays at 1.
    static_cast<void>(model.loadSavedM3UIfNeeded()); // channels shown
    QCOMPARE(fixture.playlists.asked.size(), 1);
}

void tst_M3UFeature::playlistFileThroughTheLoader()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"radio.m3u"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#EXTM3U\n#EXTINF:-1,One\nhttps://radio.example/1\n#EXTINF:-1,Two\nhttps://radio.example/2\n");
    // Closing flushes the text to disk before the loader opens the same path.
    file.close();
    M3UFixture fixture(&M3ULoader::load); // the application's loader, reading a real file
    M3UFeature &model = fixture.model();

    static_cast<void>(model.loadM3U(path));
    // Keeps the event loop running until the load finishes, because there is no held reply to
    // release with the real loader.
    QTRY_VERIFY(!model.m3u().loading);

    QCOMPARE(model.m3u().source, path);
    QCOMPARE(model.m3u().channels.size(), 2);
    QCOMPARE(model.m3u().channels.at(1).name, u"Two"_s);
    QCOMPARE(model.m3u().currentID, std::optional<QString>(u"https://radio.example/1"_s));
}

void tst_M3UFeature::play()
{
    Loaded fixture;
    M3UFeature &model = fixture.model();
    // Leaves an old error and an old picture behind, so the checks below prove that starting a
    // channel clears both.
    fixture.edit([](M3UState &state) {
        state.error = u"old"_s;
        state.hasVideo = true;
    });

    model.playM3U(fourChannels().at(2));

    QCOMPARE(fixture.players.size(), 1);
    QCOMPARE(fixture.player().sources, QList<QUrl>{QUrl(c)});
    QVERIFY(fixture.player().playing);
    QCOMPARE(model.m3u().currentID, std::optional<QString>(c));
    QVERIFY(model.m3u().playing);
    // Buffering begins with the play and lasts until the player reports on the item; `reports`
    // covers its end.
    QVERIFY(model.m3u().buffering);
    QVERIFY(!model.m3u().hasVideo);
    QVERIFY(!model.m3u().error);
    QCOMPARE(fixture.stored().string(u"m3uChannel"_s), std::optional<QString>(c));
    QCOMPARE(model.m3uVideoSource(), nullptr); // the fake lends no picture

    // The player is made once and kept.
    model.playM3U(fourChannels().at(3));
    QCOMPARE(fixture.players.size(), 1);
    // The list is in parentheses because the macro would otherwise split its arguments at the
    // comma between the braces.
    QCOMPARE(fixture.player().sources, (QList<QUrl>{QUrl(c), QUrl(d)}));
}

void tst_M3UFeature::plainHttpChannelIsRefused()
{
    Loaded fixture(fourChannels(), c);
    M3UFeature &model = fixture.model();
    model.playM3U(fourChannels().at(2));

    // Channel B is refused while C plays. Just the error changes: C stays current and playing, and
    // the player gets no second source.
    model.playM3U(fourChannels().at(1));

    QCOMPARE(model.m3u().error, std::optional<QString>(u"B uses http://, which Corvane doesn't play."_s));
    QCOMPARE(model.m3u().currentID, std::optional<QString>(c));
    QVERIFY(model.m3u().playing);
    QCOMPARE(fixture.player().sources.size(), 1);
}

void tst_M3UFeature::step_data()
{
    QTest::addColumn<QList<M3UChannel>>("channels");
    QTest::addColumn<std::optional<QString>>("current");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("played");

    const QList<M3UChannel> four = fourChannels();
    // The expected channels follow from counting through the playable ones, A, C and D, at 0, 1
    // and 2, with wrapping. From D, 2 + 1 wraps to 0, which is A; from A, 0 - 1 wraps to 2, which
    // is D.
    QTest::newRow("next on the last playable: the first") << four << std::optional<QString>(d) << 1 << a;
    QTest::newRow("previous on the first: the last") << four << std::optional<QString>(a) << -1 << d;
    QTest::newRow("next skips the http channel") << four << std::optional<QString>(a) << 1 << c;
    QTest::newRow("no current, next: the first") << four << std::optional<QString>() << 1 << a;
    // The result fits a missing current channel counted as position -1: one back gives -2, which
    // wraps to 1 among three, so C. One forward gives 0, so A.
    QTest::newRow("no current, previous: the second-to-last") << four << std::optional<QString>() << -1 << c;
    QTest::newRow("current is the http channel, next: the first")
        << four << std::optional<QString>(u"http://radio.example/b"_s) << 1 << a;
    // The http channel stands first in this list, so taking the first entry without checking it
    // would fail. With one playable channel, -2 wraps to 0.
    QTest::newRow("one playable, no current, previous: that one")
        << QList<M3UChannel>{four.at(1), four.at(0)} << std::optional<QString>() << -1 << a;
    QTest::newRow("one playable and current, next: itself")
        << QList<M3UChannel>{four.at(0)} << std::optional<QString>(a) << 1 << a;
}

void tst_M3UFeature::step()
{
    QFETCH(QList<M3UChannel>, channels);
    QFETCH(std::optional<QString>, current);
    QFETCH(int, delta);
    QFETCH(QString, played);

    Loaded fixture(channels, current);
    fixture.model().stepM3U(delta);

    QCOMPARE(fixture.player().sources.constLast(), QUrl(played));
    QCOMPARE(fixture.model().m3u().currentID, std::optional<QString>(played));
}

void tst_M3UFeature::allHttpPlaylistPlaysNothing()
{
    const QList<M3UChannel> plain{channel(u"X"_s, u"http://x.example/x"_s), channel(u"Y"_s, u"http://y.example/y"_s)};
    M3UFixture fixture;
    M3UFeature &model = fixture.model();
    // Goes through a real load, unlike `Loaded`, because the choice made on loading is part of the
    // test: with nothing playable, none is chosen.
    static_cast<void>(model.loadM3U(u"plain.m3u"_s));
    fixture.playlists.release(0, plain);
    QCOMPARE(model.m3u().channels, plain);
    QVERIFY(!model.m3u().currentID);

    model.toggleM3U();
    model.stepM3U(1);
    // No player is even made. For the same reason `player()` of `Loaded` would have nothing to
    // return in this situation.
    QVERIFY(fixture.players.isEmpty());
    QVERIFY(!model.m3u().playing);
}

void tst_M3UFeature::toggle()
{
    Loaded fixture(fourChannels(), c);
    M3UFeature &model = fixture.model();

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
    // Resuming sets no new source: one source, but two plays, the start and the resume.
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

void tst_M3UFeature::reports()
{
    Loaded fixture;
    M3UFeature &model = fixture.model();
    model.playM3U(fourChannels().at(0));
    FakeStreamPlayer &player = fixture.player();
    // Made after the play, so the changes from starting the channel are not counted.
    QSignalSpy spy(model.state(), &M3UFeatureState::m3uChanged);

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
    // Six reports, four changes: ready ends buffering, the picture appears, waiting starts,
    // waiting ends. The two repeated reports must not notify.
    QCOMPARE(spy.count(), 4);

    player.fail();
    QCOMPARE(model.m3u().error,
             std::optional<QString>(u"This stream couldn't play. It may be offline or need a different player."_s));
    QVERIFY(!model.m3u().playing);
    QVERIFY(!model.m3u().buffering);
}

void tst_M3UFeature::reportAboutAReplacedItemIsDropped()
{
    Loaded fixture;
    M3UFeature &model = fixture.model();
    model.playM3U(fourChannels().at(0));
    // Each report names the item it is about. Keeping the first one lets the test send reports
    // that are no longer current.
    const StreamPlayer::Item first = fixture.player().current;
    model.playM3U(fourChannels().at(2));
    QSignalSpy spy(model.state(), &M3UFeatureState::m3uChanged);

    // The first stream's failure and picture arrive after the switch.
    Q_EMIT fixture.player().failed(first);
    Q_EMIT fixture.player().hasVideoChanged(first, true);
    Q_EMIT fixture.player().ready(first);
    Q_EMIT fixture.player().ended(first);

    // None of the four late reports may reach the state. In particular, the old item's `ready`
    // must not end the buffering of the new one.
    QCOMPARE(spy.count(), 0);
    QVERIFY(model.m3u().playing);
    QVERIFY(model.m3u().buffering);
    QVERIFY(!model.m3u().error);
}

void tst_M3UFeature::endOfAFiniteStreamStops()
{
    Loaded fixture;
    M3UFeature &model = fixture.model();
    model.playM3U(fourChannels().at(3));
    Q_EMIT fixture.player().ready(fixture.player().current);

    Q_EMIT fixture.player().ended(fixture.player().current);

    QVERIFY(!model.m3u().playing);
    QVERIFY(!model.m3u().buffering);
    // The end of the stream stops playback but keeps the choice, so D remains current.
    QCOMPARE(model.m3u().currentID, std::optional<QString>(d));
}

void tst_M3UFeature::clearStopsAndForgets()
{
    Loaded fixture(fourChannels(), c);
    M3UFeature &model = fixture.model();
    // Stored by hand, because `Loaded` doesn't write it and the check for its removal would
    // otherwise prove nothing. The channel key is written by the play below.
    fixture.stored().set(u"m3uSource"_s, u"list.m3u"_s);
    model.playM3U(fourChannels().at(2));

    model.clearM3U();

    QCOMPARE(model.m3u(), M3UState{});
    QVERIFY(!fixture.player().playing);
    // The player is given an empty URL as its last source, so it holds on to no stream after the
    // clear.
    QCOMPARE(fixture.player().sources.constLast(), QUrl());
    QVERIFY(!fixture.stored().contains(u"m3uSource"_s));
    QVERIFY(!fixture.stored().contains(u"m3uChannel"_s));
    // The player is kept for the next play.
    model.playM3U(fourChannels().at(0));
    QCOMPARE(fixture.players.size(), 1);
}

void tst_M3UFeature::savedPlaylistLoadLandsWithoutTheCard()
{
    M3UFixture fixture;
    M3UFeature &model = fixture.model();
    model.startSavedM3ULoad(); // nothing remembered
    QVERIFY(fixture.playlists.asked.isEmpty());

    fixture.edit([](M3UState &state) { state.source = u"saved.m3u"_s; });
    model.startSavedM3ULoad();
    // The first load is still held, so this call adds no request. The caller gets no task to keep,
    // yet the playlist lands in the state after the release.
    model.startSavedM3ULoad(); // a second card on screen: one load
    QCOMPARE(fixture.playlists.asked, QStringList{u"saved.m3u"_s});
    QVERIFY(model.m3u().loading);
    fixture.playlists.release(0, QList<M3UChannel>{channel(u"A"_s, a)});
    QCOMPARE(model.m3u().channels.size(), 1);
    QVERIFY(!model.m3u().loading);
}

void tst_M3UFeature::theRememberedPlaylistIsRead()
{
    FeatureTestContext context;
    context.settings->set(u"m3uSource"_s, u"saved.m3u"_s);
    context.settings->set(u"m3uChannel"_s, u""_s);
    // The services are empty functions, so this test may read the state but must not load, play or
    // choose anything.
    M3UFeature feature(context.context(), M3UServices{.loadPlaylist = {}, .makePlayer = {}, .choose = {}});
    feature.load(SettingsReader(*context.settings));
    QCOMPARE(feature.m3u().source, u"saved.m3u"_s);
    // Stored empty, the channel is an empty identifier.
    QCOMPARE(feature.m3u().currentID, std::optional<QString>(u""_s));
}

void tst_M3UFeature::stateIsReadOnlyToViews()
{
    Loaded fixture;
    // Hands over the state object, its type name and the assignment a view might try. The playlist
    // has to be in place afterwards.
    ReadOnlyStateCheck::assignFromView(fixture.feature->state(), "M3UFeatureState", "state.m3u = state.m3u");
    QCOMPARE(fixture.model().m3u().channels, fourChannels());
}

} // namespace M3UFeatureTest

// Generates `main` for the test class. The moc file is included after it because the `Q_OBJECT`
// class is defined in a source file and not in a header.
QTEST_MAIN(M3UFeatureTest::tst_M3UFeature)
#include "tst_M3UFeature.moc"
