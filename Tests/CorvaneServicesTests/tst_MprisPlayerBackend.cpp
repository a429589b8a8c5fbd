/*
 * Puts fake players on the session bus and checks what the real backend mirrors of them, what the
 * media service makes of that, and which calls travel back to the players. State flows from a
 * fake's properties over D-Bus into the backend's player list and from there into a snapshot;
 * commands go the other way and are read back from the fake's call record. Bus traffic is
 * asynchronous, so a test first waits until the mirror shows the expected value. Change signals
 * depend on a manual clock, so they appear only once the test advances it.
 */
#include "CorvaneServices/Media/MprisPlayerBackend.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/Mpris.h"
#include "CorvaneServices/Media/MprisConversion.h"

#include "FakeMprisPlayer.h"

#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusPendingCall>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace MprisPlayerBackendTest {

namespace {

const QString spotifyService = u"org.mpris.MediaPlayer2.spotify"_s;
const QString firefoxService = u"org.mpris.MediaPlayer2.firefox.instance42"_s;
const QString player = FakeMprisPlayer::playerInterface;

// A track as a player announces it. Length is in microseconds, so 180'000'000 is reported as 180
// seconds, and the two artists are joined to "Band, Guest". The track id is a real object path,
// which decides how a seek is sent.
QVariantMap mprisTrack(const QString &title, const QString &path = u"/com/spotify/track/1"_s)
{
    return {{u"xesam:title"_s, title},
            {u"xesam:artist"_s, QStringList{u"Band"_s, u"Guest"_s}},
            {u"xesam:album"_s, u"Album"_s},
            {u"mpris:length"_s, qlonglong(180'000'000)},
            {u"mpris:trackid"_s, QVariant::fromValue(QDBusObjectPath(path))}};
}

/// The media service over the real backend on the session bus, with a clock the test moves.
struct BackendFixture {
    BackendFixture()
    {
        auto owned = std::make_unique<MprisPlayerBackend>(QDBusConnection::sessionBus(), clock);
        // The service takes ownership of the backend. This plain pointer is kept for looking
        // inside and is valid only as long as the service lives.
        backend = owned.get();
        service = std::make_unique<MediaService>(std::move(owned), clock);
    }

    /// What the backend mirrors of `busName`'s `property` (player interface, or a metadata key).
    [[nodiscard]] QVariant mirrored(const QString &busName, const QString &property) const
    {
        for (const PlayerState &state : backend->players()) {
            if (state.busName != busName)
                continue;
            // Metadata keys such as xesam:title contain a colon and player properties do not, so
            // the colon tells where to look.
            if (property.contains(u':'))
                return state.player.value(u"Metadata"_s).toMap().value(property);
            return state.player.value(property);
        }
        // An invalid value stands for an unknown player as well as a missing property, so tests
        // can wait for it to see a player leave.
        return {};
    }

    // Blocks in an event loop until the snapshot is complete, so bus messages are handled
    // meanwhile.
    MediaSnapshot snapshot() { return QCoro::waitFor(service->snapshot(std::nullopt)); }

    // Declared before the service, so the clock exists when the service is built and is destroyed
    // after it.
    ManualClock clock;
    MprisPlayerBackend *backend = nullptr;
    std::unique_ptr<MediaService> service;
};

// Status and track are set before the fake starts, so a backend reading it at once finds them
// complete.
bool startPlayer(FakeMprisPlayer &fake, const QString &status, const QVariantMap &metadata)
{
    fake.setProperties(player, {{u"PlaybackStatus"_s, status}, {u"Metadata"_s, metadata}}, false);
    return fake.start();
}

} // namespace

/// Runs on a private session bus (dbus-run-session) with fake players on connections of their own.
class tst_MprisPlayerBackend : public QObject
{
    Q_OBJECT

private slots:
    void playerNames_data();
    void playerNames();
    void snapshotsFollowThePlayers();
    void oneChangePerBurst();
    void commandsReachThePlayer();
    void playerQuittingMidReadGivesEmpty();
    void destroyedDuringADelayedReply();
    void busMessagesPerSnapshot();
};

void tst_MprisPlayerBackend::playerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("player");
    QTest::newRow("spotify") << u"org.mpris.MediaPlayer2.spotify"_s << true;
    QTest::newRow("browser instance") << u"org.mpris.MediaPlayer2.firefox.instance_1_84"_s << true;
    // The prefix needs something after it to name a player.
    QTest::newRow("prefix alone") << u"org.mpris.MediaPlayer2."_s << false;
    QTest::newRow("other service") << u"org.freedesktop.Notifications"_s << false;
    QTest::newRow("unique name") << u":1.42"_s << false;
}

void tst_MprisPlayerBackend::playerNames()
{
    QFETCH(QString, name);
    // This flag hides the interface name of the same name declared above.
    QFETCH(bool, player);
    QCOMPARE(Mpris::isPlayerName(name), player);
}

void tst_MprisPlayerBackend::snapshotsFollowThePlayers()
{
    // One player there before the service starts, one that comes later.
    FakeMprisPlayer spotify(spotifyService, u"Spotify"_s, u"spotify"_s);
    spotify.setProperties(player, {{u"Position"_s, qlonglong(5'000'000)}}, false);
    QVERIFY(startPlayer(spotify, u"Playing"_s, mprisTrack(u"Song"_s)));

    BackendFixture fixture;
    // The backend learns of the player asynchronously; a snapshot taken before this wait could
    // come out empty.
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"xesam:title"_s), QVariant(u"Song"_s));
    MediaSnapshot now = fixture.snapshot();
    QCOMPARE(now.source, PlayerSource::spotify);
    QCOMPARE(now.title, u"Song"_s);
    QCOMPARE(now.artist, u"Band, Guest"_s);
    QCOMPARE(now.duration, 180.0);
    // Position is in microseconds on the bus and in seconds in the snapshot: 5'000'000 becomes
    // 5.0.
    QCOMPARE(now.position, 5.0);
    QVERIFY(now.isPlaying);

    spotify.setProperties(player, {{u"Metadata"_s, mprisTrack(u"Other"_s, u"/com/spotify/track/2"_s)}});
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"xesam:title"_s), QVariant(u"Other"_s));
    QCOMPARE(fixture.snapshot().title, u"Other"_s);

    FakeMprisPlayer firefox(firefoxService, u"Mozilla Firefox"_s, u"firefox"_s);
    firefox.setProperties(player, {{u"Position"_s, qlonglong(61'500'000)}}, false);
    QVERIFY(startPlayer(firefox, u"Paused"_s, {{u"xesam:title"_s, u"A video"_s}}));
    QTRY_COMPARE(fixture.mirrored(firefoxService, u"PlaybackStatus"_s), QVariant(u"Paused"_s));
    spotify.setProperties(player, {{u"PlaybackStatus"_s, u"Paused"_s}});
    firefox.setProperties(player, {{u"PlaybackStatus"_s, u"Playing"_s}});
    QTRY_COMPARE(fixture.mirrored(firefoxService, u"PlaybackStatus"_s), QVariant(u"Playing"_s));
    // The two players send on separate connections, so seeing the change of one says nothing about
    // the other. Both waits are needed before the snapshot.
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"PlaybackStatus"_s), QVariant(u"Paused"_s));

    now = fixture.snapshot();
    QCOMPARE(now.source, PlayerSource::browser);
    QCOMPARE(now.title, u"A video"_s);
    QCOMPARE(now.position, 61.5);
    QVERIFY(now.isPlaying);
    QCOMPARE(now.clientBundleID, u"firefox"_s);
    QCOMPARE(now.clientDisplayName, u"Mozilla Firefox"_s);

    // The browser goes: the paused Spotify is shown.
    firefox.quit();
    // The backend has dropped the player once its status is no longer mirrored.
    QTRY_VERIFY(!fixture.mirrored(firefoxService, u"PlaybackStatus"_s).isValid());
    // A browser reading is reused for a few seconds of the clock, and the clock stands still here.
    // Without this call the snapshot could still show the video.
    fixture.service->invalidateBrowserCache();
    now = fixture.snapshot();
    QCOMPARE(now.title, u"Other"_s);
    QVERIFY(!now.isPlaying);
}

void tst_MprisPlayerBackend::oneChangePerBurst()
{
    FakeMprisPlayer spotify(spotifyService, u"Spotify"_s, u"spotify"_s);
    QVERIFY(startPlayer(spotify, u"Playing"_s, mprisTrack(u"Song"_s)));
    BackendFixture fixture;
    // Attached before the wait below runs the event loop, so the signal for finding the player is
    // not missed.
    QSignalSpy changes(fixture.service.get(), &MediaService::changed);
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"xesam:title"_s), QVariant(u"Song"_s));
    // Changes are gathered for this long before one signal is sent; until the clock moves there is
    // none.
    fixture.clock.advance(MprisPlayerBackend::gatherSeconds);
    QCOMPARE(changes.size(), 1); // the player was found

    // A jump, a pause and a new track, announced one by one.
    spotify.seekTo(90'000'000);
    spotify.setProperties(player, {{u"PlaybackStatus"_s, u"Paused"_s}});
    spotify.setProperties(player, {{u"Rate"_s, 1.0}});
    spotify.setProperties(player, {{u"Metadata"_s, mprisTrack(u"Burst"_s)}});
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"xesam:title"_s), QVariant(u"Burst"_s));
    // The title was announced last on the player's connection, so the earlier announcements have
    // arrived as well. The count is still 1 because the gathering time has not passed.
    QCOMPARE(changes.size(), 1);
    fixture.clock.advance(MprisPlayerBackend::gatherSeconds);
    // Four announcements, one more signal.
    QCOMPARE(changes.size(), 2);

    // Idle: no announcement, no signal, however long.
    fixture.clock.advance(600);
    QCoreApplication::processEvents();
    QCOMPARE(changes.size(), 2);

    // The same values announced again, as some players do every second while they play: the
    // announcement has arrived once a call made after it is answered, and it told nothing.
    spotify.setProperties(player, {{u"Metadata"_s, mprisTrack(u"Burst"_s)}, {u"PlaybackStatus"_s, u"Paused"_s}});
    QDBusMessage read = QDBusMessage::createMethodCall(spotifyService, u"/org/mpris/MediaPlayer2"_s,
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    read << player << u"PlaybackStatus"_s;
    // Sent over the connection the backend also uses. The bus keeps one sender's messages in
    // order, so the player's answer comes in behind its announcement.
    const QDBusPendingCall answer = QDBusConnection::sessionBus().asyncCall(read);
    QTRY_VERIFY(answer.isFinished());
    QVERIFY(!answer.isError());
    QCoreApplication::processEvents();
    // Had the repeated values started a gathering, this step would bring its signal out.
    fixture.clock.advance(MprisPlayerBackend::gatherSeconds);
    QCOMPARE(changes.size(), 2);

    // A jump alone is worth telling: the position moved.
    spotify.seekTo(10'000'000);
    // The mirror offers no sign of a jump to wait for, so the new title marks the point where both
    // announcements are in. They fall into one gathering and add one signal.
    spotify.setProperties(player, {{u"Metadata"_s, mprisTrack(u"After"_s)}});
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"xesam:title"_s), QVariant(u"After"_s));
    fixture.clock.advance(MprisPlayerBackend::gatherSeconds);
    QCOMPARE(changes.size(), 3);

    // Quitting is a change too.
    spotify.quit();
    QTRY_VERIFY(fixture.backend->players().isEmpty());
    fixture.clock.advance(MprisPlayerBackend::gatherSeconds);
    QCOMPARE(changes.size(), 4);
}

void tst_MprisPlayerBackend::commandsReachThePlayer()
{
    FakeMprisPlayer spotify(spotifyService, u"Spotify"_s, u"spotify"_s);
    spotify.setProperties(player, {{u"Position"_s, qlonglong(12'000'000)}}, false);
    QVERIFY(startPlayer(spotify, u"Paused"_s, mprisTrack(u"Song"_s)));
    FakeMprisPlayer firefox(firefoxService, u"Mozilla Firefox"_s, u"firefox"_s);
    QVERIFY(startPlayer(firefox, u"Playing"_s, {{u"xesam:title"_s, u"A video"_s}}));
    BackendFixture fixture;
    QTRY_COMPARE(fixture.backend->players().size(), 2);
    // Seeks follow, so the player must be known to allow them first.
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"CanSeek"_s), QVariant(true));
    QTRY_COMPARE(fixture.mirrored(firefoxService, u"PlaybackStatus"_s), QVariant(u"Playing"_s));
    // The reads made while the backend discovered the players are forgotten, so what is recorded
    // from here on follows from the commands.
    spotify.clearCalls();
    firefox.clearCalls();

    // With nothing recorded the index is -1, for which value() gives an empty call, so a missing
    // command fails the comparison instead of reading out of bounds.
    const auto lastCall = [](const FakeMprisPlayer &fake) { return fake.calls().value(fake.calls().size() - 1); };

    // With an object path as track id a seek is absolute: 42.5 seconds become 42'500'000
    // microseconds, sent along with the track's path.
    QCoro::waitFor(fixture.service->send(PlayerCommand{PlayerCommand::Seek{42.5}}, PlayerSource::spotify));
    FakeMprisPlayer::Call call = lastCall(spotify);
    QCOMPARE(call.member, u"SetPosition"_s);
    QCOMPARE(call.arguments.size(), 2);
    QCOMPARE(call.arguments.at(0).value<QDBusObjectPath>().path(), u"/com/spotify/track/1"_s);
    // D-Bus matches methods by argument type and SetPosition takes a 64-bit integer; a narrower
    // type would not fit its signature.
    QCOMPARE(call.arguments.at(1).metaType(), QMetaType::fromType<qlonglong>());
    QCOMPARE(call.arguments.at(1).toLongLong(), 42'500'000);

    // A target before the start is raised to zero.
    QCoro::waitFor(fixture.service->send(PlayerCommand{PlayerCommand::Seek{-4}}, PlayerSource::spotify));
    QCOMPARE(lastCall(spotify).arguments.at(1).toLongLong(), 0);

    // A track id that is no object path: move by the distance from 12 s.
    QVariantMap unnamedTrack = mprisTrack(u"Song"_s);
    unnamedTrack.insert(u"mpris:trackid"_s, u"spotify:track:1"_s);
    spotify.setProperties(player, {{u"Metadata"_s, unnamedTrack}});
    // The kind of seek depends on the mirrored track id, so the command must wait until the new id
    // is known; sent earlier, it could still go out as SetPosition.
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"mpris:trackid"_s), QVariant(u"spotify:track:1"_s));
    QCoro::waitFor(fixture.service->send(PlayerCommand{PlayerCommand::Seek{20}}, PlayerSource::spotify));
    call = lastCall(spotify);
    QCOMPARE(call.member, u"Seek"_s);
    // The target of 20 s less the current 12 s is 8 s, sent as 8'000'000 microseconds.
    QCOMPARE(call.arguments, QVariantList{qlonglong(8'000'000)});

    // The browser source resolves to Firefox here, as it is the one playing.
    QCoro::waitFor(fixture.service->send(PlayerCommand{PlayerCommand::Next{}}, PlayerSource::browser));
    QCOMPARE(lastCall(firefox).member, u"Next"_s);
    QCoro::waitFor(fixture.service->send(PlayerCommand{PlayerCommand::Previous{}}, PlayerSource::spotify));
    QCOMPARE(lastCall(spotify).member, u"Previous"_s);

    // Play pressed: the player answers with its new state, which the next snapshot shows.
    QCoro::waitFor(fixture.service->send(PlayerCommand{PlayerCommand::Toggle{}}, PlayerSource::spotify));
    QCOMPARE(lastCall(spotify).member, u"PlayPause"_s);
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"PlaybackStatus"_s), QVariant(u"Playing"_s));
    QVERIFY(fixture.snapshot().isPlaying);
    QCOMPARE(fixture.snapshot().source, PlayerSource::spotify);

    // Nothing else went to the browser. A seek there goes to the player it stands for now, the
    // last to start playing: Spotify, just played.
    QStringList browserMembers;
    for (const FakeMprisPlayer::Call &received : firefox.calls())
        browserMembers.append(received.member);
    QVERIFY2(!browserMembers.contains(u"Seek"_s) && !browserMembers.contains(u"SetPosition"_s),
             qPrintable(browserMembers.join(u',')));
    QCOMPARE(firefox.callCount(u"Next"_s), 1);
    QCoro::waitFor(fixture.service->send(PlayerCommand{PlayerCommand::Seek{3}}, PlayerSource::browser));
    call = lastCall(spotify);
    // Spotify's track id is still no object path, so this seek is a relative one too.
    QCOMPARE(call.member, u"Seek"_s);
    QCOMPARE(firefox.callCount(u"Seek"_s) + firefox.callCount(u"SetPosition"_s), 0);
}

void tst_MprisPlayerBackend::playerQuittingMidReadGivesEmpty()
{
    FakeMprisPlayer spotify(spotifyService, u"Spotify"_s, u"spotify"_s);
    QVERIFY(startPlayer(spotify, u"Playing"_s, mprisTrack(u"Song"_s)));
    BackendFixture fixture;
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"xesam:title"_s), QVariant(u"Song"_s));

    spotify.holdPositionReads(true);
    // A QCoro task starts running when it is called, so the position read goes out although
    // nothing awaits the result yet.
    QCoro::Task<MediaSnapshot> pending = fixture.service->snapshot(std::nullopt);
    // Makes sure the read has reached the player before it quits. Otherwise the player could be
    // gone before it was asked, which is a different case.
    QTRY_COMPARE(spotify.heldPositionReads(), 1);
    spotify.quit();
    // The unanswered read ends in an empty snapshot, not in a task that waits forever.
    QCOMPARE(QCoro::waitFor(std::move(pending)), MediaSnapshot());
}

void tst_MprisPlayerBackend::destroyedDuringADelayedReply()
{
    FakeMprisPlayer spotify(spotifyService, u"Spotify"_s, u"spotify"_s);
    QVERIFY(startPlayer(spotify, u"Playing"_s, mprisTrack(u"Song"_s)));
    // Kept on the heap so the test can destroy service, backend and clock while calls are still
    // under way.
    auto fixture = std::make_unique<BackendFixture>();
    QTRY_COMPARE(fixture->mirrored(spotifyService, u"xesam:title"_s), QVariant(u"Song"_s));

    spotify.holdPositionReads(true);
    QCoro::Task<MediaSnapshot> pending = fixture->service->snapshot(std::nullopt);
    QCoro::Task<void> seeking = fixture->service->send(PlayerCommand{PlayerCommand::Seek{1}}, PlayerSource::spotify);
    // Two tasks are started but one read is held: the seek has an object path to work with and
    // goes out as SetPosition, without asking for the position.
    QTRY_COMPARE(spotify.heldPositionReads(), 1);
    // Destroyed before the held reply is released, so the snapshot resumes when its service and
    // backend no longer exist and must not touch them.
    fixture.reset();
    spotify.releasePositionReads();
    QCOMPARE(QCoro::waitFor(std::move(pending)), MediaSnapshot());
    // The seek has no result to compare; it only has to finish.
    QCoro::waitFor(std::move(seeking));
}

void tst_MprisPlayerBackend::busMessagesPerSnapshot()
{
    // Spotify paused and a browser playing: every snapshot consults both.
    FakeMprisPlayer spotify(spotifyService, u"Spotify"_s, u"spotify"_s);
    QVERIFY(startPlayer(spotify, u"Paused"_s, mprisTrack(u"Song"_s)));
    FakeMprisPlayer firefox(firefoxService, u"Mozilla Firefox"_s, u"firefox"_s);
    QVERIFY(startPlayer(firefox, u"Playing"_s, {{u"xesam:title"_s, u"A video"_s}}));
    BackendFixture fixture;
    QTRY_COMPARE(fixture.mirrored(spotifyService, u"PlaybackStatus"_s), QVariant(u"Paused"_s));
    QTRY_COMPARE(fixture.mirrored(firefoxService, u"PlaybackStatus"_s), QVariant(u"Playing"_s));
    spotify.clearCalls();
    firefox.clearCalls();

    constexpr int snapshots = 1000;
    // Reports failure through its result, because QVERIFY returns without a value and cannot be
    // used in a lambda that returns one.
    const auto run = [&](bool invalidate) {
        for (int i = 0; i < snapshots; ++i) {
            if (invalidate)
                fixture.service->invalidateBrowserCache();
            const MediaSnapshot now = fixture.snapshot();
            if (now.title != u"A video"_s) {
                qWarning() << "snapshot" << i << "shows" << now.title;
                return false;
            }
        }
        return true;
    };

    QElapsedTimer timer;
    timer.start();
    // Runs the body exactly once. A benchmark that repeats it would multiply the calls counted
    // below.
    QBENCHMARK_ONCE {
        QVERIFY(run(false));
    }
    // Gives the time of the first run and starts timing the second.
    const qint64 cachedMs = timer.restart();
    // One position read per snapshot for Spotify; the browser's read is reused for 3 seconds.
    QCOMPARE(spotify.calls().size(), snapshots);
    QCOMPARE(spotify.callCount(u"Get"_s), snapshots);
    // The manual clock never advances during the run, so the first browser reading stays fresh for
    // the whole thousand.
    QCOMPARE(firefox.calls().size(), 1);
    QCOMPARE(firefox.callCount(u"Get"_s), 1);

    spotify.clearCalls();
    firefox.clearCalls();
    QVERIFY(run(true));
    const qint64 freshMs = timer.elapsed();
    QCOMPARE(spotify.calls().size(), snapshots);
    // With the reading forgotten before each snapshot both players are asked every time, 2000
    // reads in total.
    QCOMPARE(firefox.calls().size(), snapshots);
    qInfo("%d snapshots of a paused Spotify and a playing browser: %d position reads with the now-playing "
          "read reused (%lld ms), %d with it forgotten before each (%lld ms); nothing else sent",
          snapshots, snapshots + 1, cachedMs, 2 * snapshots, freshMs);
}

} // namespace MprisPlayerBackendTest

QTEST_GUILESS_MAIN(MprisPlayerBackendTest::tst_MprisPlayerBackend)
#include "tst_MprisPlayerBackend.moc"
