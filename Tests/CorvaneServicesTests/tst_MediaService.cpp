/*
 * Tests which media player MediaService reports and where it sends commands, with a fake backend
 * and a manual clock in place of D-Bus and real time. Rows describe players through the Player
 * builder, MediaFixture hands them to a service, and the result is compared as a MediaSnapshot or
 * as the fake's log of requests. The MprisConversion tests below that level feed raw property maps
 * in and need no service. Two further tests fix the three-second browser cache, and the last
 * destroys the service in the middle of a read.
 */
#include "CorvaneServices/Media/MediaService.h"

#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Media/MprisConversion.h"

#include <QtDBus/QDBusObjectPath>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace MediaServiceTest {

namespace {

const QString spotifyBus = u"org.mpris.MediaPlayer2.spotify"_s;
const QString firefoxBus = u"org.mpris.MediaPlayer2.firefox.instance42"_s;
// A bus name that belongs to neither of the known players. Rows put a second Spotify, Music or a
// nameless client behind it, which shows whether a choice rests on the bus name or on what the
// player announces.
const QString otherBus = u"org.mpris.MediaPlayer2.other"_s;
const QUrl spotifyArt(u"https://i.scdn.co/image/ab67616d"_s);

/// One player's announced state, built a property at a time.
struct Player {
    PlayerState state;

    // CanSeek is on from the start, because a snapshot takes it over and seeks are refused without
    // it; rows about fixed players switch it off.
    explicit Player(const QString &busName, const QString &status, quint64 order)
    {
        state.busName = busName;
        // The higher order is the later change of status. Among players with equal status the rows
        // expect the highest to win.
        state.statusOrder = order;
        state.player.insert(u"PlaybackStatus"_s, status);
        state.player.insert(u"CanSeek"_s, true);
    }
    Player &named(const QVariant &identity, const QVariant &desktopEntry)
    {
        // An invalid value leaves the property out, while an empty text is inserted. Rows use
        // both, as an absent desktop entry and an empty one arrive differently but must lead to
        // the same choice.
        if (identity.isValid())
            state.root.insert(u"Identity"_s, identity);
        if (desktopEntry.isValid())
            state.root.insert(u"DesktopEntry"_s, desktopEntry);
        return *this;
    }
    Player &metadata(const QVariantMap &values)
    {
        // Replaces the whole map. A row that gives only a title thereby also removes the artist,
        // length and track id.
        state.player.insert(u"Metadata"_s, values);
        return *this;
    }
    Player &set(const QString &name, const QVariant &value)
    {
        // Given an invalid value this keeps the key but with nothing in it, which is how a row
        // takes Rate out of play.
        state.player.insert(name, value);
        return *this;
    }
    // Lets a finished chain be put straight into a QList<PlayerState>. It returns a copy, so the
    // builder may be a temporary.
    operator PlayerState() const { return state; } // NOLINT: a builder
};

QVariantMap spotifyTrack()
{
    // Lengths are in microseconds, as MPRIS defines them: 200'000'000 is the 200 s of
    // spotifySnapshot(). The track id is a D-Bus object path and not a text, since only then can a
    // seek use SetPosition.
    return {{u"xesam:title"_s, u"Song"_s},
            {u"xesam:artist"_s, QStringList{u"Band"_s}},
            {u"xesam:album"_s, u"Album"_s},
            {u"mpris:length"_s, qlonglong(200'000'000)},
            {u"mpris:artUrl"_s, spotifyArt.toString()},
            {u"mpris:trackid"_s, QVariant::fromValue(QDBusObjectPath(u"/com/spotify/track/1"_s))}};
}

QVariantMap videoTrack(const QString &title = u"Video"_s)
{
    // The artist is a plain text here and a list in spotifyTrack(), so both forms pass through the
    // decision rows. There is no artwork and no track id.
    return {{u"xesam:title"_s, title}, {u"xesam:artist"_s, u"Channel"_s}, {u"mpris:length"_s, qlonglong(600'000'000)}};
}

Player spotify(const QString &status, quint64 order)
{
    return Player(spotifyBus, status, order).named(u"Spotify"_s, u"spotify"_s).metadata(spotifyTrack());
}

Player firefox(const QString &status, quint64 order)
{
    return Player(firefoxBus, status, order).named(u"Mozilla Firefox"_s, u"firefox"_s).metadata(videoTrack());
}

// What spotify() must turn into. The position of 12 s is the 12'000'000 microseconds that the fake
// answers for its bus name, so the two places change together.
MediaSnapshot spotifySnapshot(bool playing)
{
    MediaSnapshot snapshot;
    snapshot.source = PlayerSource::spotify;
    snapshot.title = u"Song"_s;
    snapshot.artist = u"Band"_s;
    snapshot.album = u"Album"_s;
    snapshot.duration = 200;
    snapshot.position = 12;
    snapshot.isPlaying = playing;
    snapshot.artworkURL = spotifyArt;
    snapshot.canSeek = true;
    return snapshot;
}

// The counterpart of firefox(): 600 s long, at 30 s, without album or artwork. Rows that put the
// video behind otherBus pass other client names and set the position to 0, the fake's answer for
// that bus.
MediaSnapshot browserSnapshot(bool playing, std::optional<QString> bundle = u"firefox"_s,
                              std::optional<QString> name = u"Mozilla Firefox"_s)
{
    MediaSnapshot snapshot;
    snapshot.source = PlayerSource::browser;
    snapshot.title = u"Video"_s;
    snapshot.artist = u"Channel"_s;
    snapshot.duration = 600;
    snapshot.position = 30;
    snapshot.isPlaying = playing;
    snapshot.clientBundleID = std::move(bundle);
    snapshot.clientDisplayName = std::move(name);
    snapshot.canSeek = true;
    return snapshot;
}

// Serves failure messages only; equality is decided by the snapshots themselves. canSeek is not
// printed, so two equal texts in a message can still differ there.
QString describe(const MediaSnapshot &snapshot)
{
    if (!snapshot.source)
        return u"empty"_s;
    // All ten values go into one arg() call, because a title or address containing a percent sign
    // and a digit would be substituted again by a chained one.
    return u"%1 '%2' by '%3' on '%4' %5/%6 s %7 art=%8 client=%9/%10"_s.arg(
        snapshot.sourceLabel(), snapshot.title, snapshot.artist, snapshot.album, QString::number(snapshot.position),
        QString::number(snapshot.duration), snapshot.isPlaying ? u"playing"_s : u"paused"_s,
        snapshot.artworkURL.value_or(QUrl()).toString(), snapshot.clientBundleID.value_or(u"-"_s),
        snapshot.clientDisplayName.value_or(u"-"_s));
}

/// Players given by the test; every request is logged, position reads can be held.
class FakePlayerBackend final : public PlayerBackend
{
public:
    // Read afresh at each players() call, so a test can swap the players between two snapshots.
    QList<PlayerState> present;
    /// Position answers by bus name, microseconds; a player missing here answers nothing.
    QHash<QString, double> positions{{spotifyBus, 12'000'000.0}, {firefoxBus, 30'000'000.0}, {otherBus, 0.0}};
    // Kept in the order of arrival across all kinds of request, so a test can prove both what was
    // sent and what was not.
    QStringList requests;
    /// While set and not yet set off, position reads wait for it.
    std::shared_ptr<OneShotEvent> hold;

    [[nodiscard]] QList<PlayerState> players() const override { return present; }

    [[nodiscard]] QCoro::Task<PositionReading> position(QString busName) override
    {
        // Logged before the wait, so that a test can see a read that is still held.
        requests.append(u"Position "_s + busName);
        PositionReading reading;
        // A bus name without an entry answers as not reached, which differs from a position of 0
        // such as otherBus has.
        reading.reached = positions.contains(busName);
        if (reading.reached)
            reading.microseconds = positions.value(busName);
        // The backend may be gone when the wait ends: nothing of it is touched afterwards.
        if (const std::shared_ptr<OneShotEvent> wait = hold)
            co_await wait->wait();
        // The reading was filled in before the wait and belongs to the coroutine, and wait keeps
        // the event alive, so finishing does not need the backend.
        co_return reading;
    }
    QCoro::Task<void> transport(QString busName, Transport command) override
    {
        // Indexed by the value of Transport, so the names must stay in the order of that
        // enumeration.
        static const char *const names[] = {"PlayPause", "Next", "Previous"};
        requests.append(QLatin1StringView(names[int(command)]) + u' ' + busName);
        co_return;
    }
    QCoro::Task<void> setPosition(QString busName, QString trackId, qint64 microseconds) override
    {
        requests.append(u"SetPosition %1 %2 %3"_s.arg(busName, trackId).arg(microseconds));
        co_return;
    }
    QCoro::Task<void> seek(QString busName, qint64 offsetMicroseconds) override
    {
        // The offset is relative and may be negative, unlike the absolute position that
        // setPosition() logs.
        requests.append(u"Seek %1 %2"_s.arg(busName).arg(offsetMicroseconds));
        co_return;
    }

    [[nodiscard]] int positionReads(const QString &busName) const
    {
        return int(requests.count(u"Position "_s + busName));
    }
};

// One service with its fake and its clock. The service owns the backend; the raw pointer beside it
// is for looking in and goes stale once the service is reset.
struct MediaFixture {
    explicit MediaFixture(QList<PlayerState> players = {})
    {
        auto owned = std::make_unique<FakePlayerBackend>();
        // Taken before the pointer is moved away, as owned is empty after that.
        backend = owned.get();
        backend->present = std::move(players);
        service = std::make_unique<MediaService>(std::move(owned), clock);
    }

    MediaSnapshot snapshot(std::optional<MediaSnapshot> previous = std::nullopt)
    {
        // Runs an event loop until the coroutine ends. A test that needs the call to stay pending
        // has to call the service directly.
        return QCoro::waitFor(service->snapshot(std::move(previous)));
    }

    // Declared before the service and so destroyed after it, because members go in reverse order.
    // Time moves only when a test calls advance().
    ManualClock clock;
    FakePlayerBackend *backend = nullptr;
    std::unique_ptr<MediaService> service;
};

} // namespace

class tst_MediaService : public QObject
{
    Q_OBJECT

private slots:
    void decisions_data();
    void decisions();
    void browserReadIsCachedForThreeSeconds();
    void emptyBrowserReadIsCachedToo();
    void commands_data();
    void commands();
    void conversion_data();
    void conversion();
    void nowPlayingRecord_data();
    void nowPlayingRecord();
    void browserClient_data();
    void browserClient();
    void parseBrowserNeedsATitle();
    void destroyedWhileReadingEndsEmpty();
};

// The rows show an order of choice. Spotify playing with a title wins. After it comes the
// now-playing player, if it is a browser client or, while no local player plays, if it is playing
// itself. Last comes a paused Spotify. Without a match the snapshot is empty.
void tst_MediaService::decisions_data()
{
    QTest::addColumn<QList<PlayerState>>("players");
    QTest::addColumn<std::optional<MediaSnapshot>>("previous");
    QTest::addColumn<MediaSnapshot>("expected");
    QTest::addColumn<bool>("readsNowPlaying"); // whether the now-playing player's position was read

    const std::nullopt_t none = std::nullopt;
    const QString playing = u"Playing"_s;
    const QString paused = u"Paused"_s;
    const QString stopped = u"Stopped"_s;
    // Builds an earlier snapshot with a title of its own, so that a service which merely repeats
    // the previous answer would be found out.
    const auto from = [](PlayerSource source) {
        MediaSnapshot previous;
        previous.source = source;
        previous.title = u"Earlier"_s;
        return std::optional<MediaSnapshot>(previous);
    };

    // The browser changed status later, yet Spotify is followed first and its answer settles the
    // matter; a read of the browser would be wasted.
    QTest::newRow("Spotify and a browser both playing: Spotify, the browser unread")
        << QList<PlayerState>{spotify(playing, 1), firefox(playing, 2)} << std::optional<MediaSnapshot>(none)
        << spotifySnapshot(true) << false;
    // Playing beats paused whatever the order: Spotify has 2 and the browser 1, and the browser is
    // chosen.
    QTest::newRow("Spotify paused with a track, a browser playing: the browser")
        << QList<PlayerState>{spotify(paused, 2), firefox(playing, 1)} << std::optional<MediaSnapshot>(none)
        << browserSnapshot(true) << true;
    QTest::newRow("Spotify stopped, a browser video playing at rate 1: browser, client named, no art")
        << QList<PlayerState>{spotify(stopped, 2), firefox(playing, 1)} << std::optional<MediaSnapshot>(none)
        << browserSnapshot(true) << true;
    // With both paused the order decides. The browser has 2 against 1 here, and the next row turns
    // the numbers round.
    QTest::newRow("the video paused after Spotify paused: the paused browser, ahead of Spotify")
        << QList<PlayerState>{spotify(paused, 1), firefox(paused, 2)} << std::optional<MediaSnapshot>(none)
        << browserSnapshot(false) << true;
    QTest::newRow("Spotify paused after the video: Spotify, the most recently paused")
        << QList<PlayerState>{spotify(paused, 2), firefox(paused, 1)} << std::optional<MediaSnapshot>(none)
        << spotifySnapshot(false) << true;
    // A browser counts as playing at rate 1 only. At 1.25 the video is still reported with title
    // and position, but marked as not playing.
    QTest::newRow("a browser at rate 1.25: not playing")
        << QList<PlayerState>{PlayerState(firefox(playing, 1).set(u"Rate"_s, 1.25))}
        << std::optional<MediaSnapshot>(none) << browserSnapshot(false) << true;
    // D-Bus values keep their type, so an integer 1 must be read like the double 1.0.
    QTest::newRow("a browser at rate 1 given as an integer: playing")
        << QList<PlayerState>{PlayerState(firefox(playing, 1).set(u"Rate"_s, 1))}
        << std::optional<MediaSnapshot>(none) << browserSnapshot(true) << true;
    // An absent Rate must not be taken for 0, or a player that leaves it out would look paused.
    QTest::newRow("a browser without Rate while playing: playing at 1")
        << QList<PlayerState>{PlayerState(firefox(playing, 1).set(u"Rate"_s, QVariant()))}
        << std::optional<MediaSnapshot>(none) << browserSnapshot(true) << true;

    // A second Spotify process is the now-playing player while the followed one is paused: it
    // is taken only because no local player plays, and reported as a browser from Spotify.
    const PlayerState secondSpotify = Player(otherBus, playing, 3).named(u"Spotify"_s, u"spotify"_s)
                                          .metadata(videoTrack());
    // The second Spotify process carries the video's track, so only the client names and the
    // position differ from the browser snapshot; otherBus answers 0.
    MediaSnapshot attributed = browserSnapshot(true, u"spotify"_s, u"Spotify"_s);
    attributed.position = 0;
    QTest::newRow("Spotify's desktop entry at rate 1 while Spotify itself is paused: attributed")
        << QList<PlayerState>{spotify(paused, 1), secondSpotify} << std::optional<MediaSnapshot>(none)
        << attributed << true;
    // The followed Spotify has no title and cannot be the answer, but it does count as a local
    // player that plays. That removes the exception for other clients, and the second Spotify is
    // no browser client.
    QTest::newRow("the same while Spotify plays with an empty title: rejected, nothing")
        << QList<PlayerState>{PlayerState(spotify(playing, 1).metadata({{u"xesam:title"_s, u""_s}})), secondSpotify}
        << std::optional<MediaSnapshot>(none) << MediaSnapshot() << true;
    // Paused means rate 0, so the exception for playing clients does not help, and the name Music
    // rules it out as a browser.
    QTest::newRow("Music by name at rate 0: rejected")
        << QList<PlayerState>{PlayerState(Player(otherBus, paused, 1).named(u"Music"_s, {}).metadata(videoTrack()))}
        << std::optional<MediaSnapshot>(none) << MediaSnapshot() << true;

    // Neither name is expected in the snapshot: a client that announces nothing stays without a
    // label and is not given its bus name.
    MediaSnapshot anonymous = browserSnapshot(true, std::nullopt, std::nullopt);
    anonymous.position = 0;
    QTest::newRow("a client without desktop entry or name, playing: taken as no local player plays")
        << QList<PlayerState>{PlayerState(Player(otherBus, playing, 1).metadata(videoTrack()))}
        << std::optional<MediaSnapshot>(none) << anonymous << true;
    // Differs from the row above in status alone, which shows that it was the playing that got the
    // nameless client in.
    QTest::newRow("the same client paused: rejected")
        << QList<PlayerState>{PlayerState(Player(otherBus, paused, 1).metadata(videoTrack()))}
        << std::optional<MediaSnapshot>(none) << MediaSnapshot() << true;
    // The row gives an empty desktop entry, which is expected as absent, not as an empty text.
    MediaSnapshot musicNamed = browserSnapshot(true, std::nullopt, u"Music"_s);
    musicNamed.position = 0;
    QTest::newRow("a client named exactly Music without desktop entry: no browser, yet attributed")
        << QList<PlayerState>{PlayerState(Player(otherBus, playing, 1).named(u"Music"_s, u""_s).metadata(videoTrack()))}
        << std::optional<MediaSnapshot>(none) << musicNamed << true;
    // The browser is the now-playing player by order, so it is read. Without a title it gives no
    // snapshot, and the choice falls back to Spotify.
    QTest::newRow("a browser with an empty title, Spotify paused: Spotify")
        << QList<PlayerState>{spotify(paused, 1), PlayerState(firefox(paused, 2).metadata(videoTrack(u""_s)))}
        << std::optional<MediaSnapshot>(none) << spotifySnapshot(false) << true;
    // A previous source whose player no longer runs has no say, and its title "Earlier" must not
    // come back.
    QTest::newRow("previous from Music, Music not running, Spotify paused: Spotify")
        << QList<PlayerState>{spotify(paused, 1)} << from(PlayerSource::appleMusic) << spotifySnapshot(false)
        << false;
    QTest::newRow("previous from the browser, which quit, Spotify paused: Spotify")
        << QList<PlayerState>{spotify(paused, 1)} << from(PlayerSource::browser) << spotifySnapshot(false) << false;
    // The stopped player has the higher order. It has to be left out before orders are compared,
    // or it would hide the paused browser.
    QTest::newRow("stopped players never count: a paused one behind a later stopped one")
        << QList<PlayerState>{firefox(paused, 1), PlayerState(Player(otherBus, stopped, 2).metadata(videoTrack()))}
        << std::optional<MediaSnapshot>(none) << browserSnapshot(false) << true;
    QTest::newRow("nothing running: the empty snapshot")
        << QList<PlayerState>{} << std::optional<MediaSnapshot>(none) << MediaSnapshot() << false;
    // A stopped player is not even asked for its position, so the request log stays empty.
    QTest::newRow("Spotify stopped alone: the empty snapshot, its position unread")
        << QList<PlayerState>{spotify(stopped, 1)} << std::optional<MediaSnapshot>(none) << MediaSnapshot() << false;
}

void tst_MediaService::decisions()
{
    QFETCH(QList<PlayerState>, players);
    QFETCH(std::optional<MediaSnapshot>, previous);
    QFETCH(MediaSnapshot, expected);
    QFETCH(bool, readsNowPlaying);

    MediaFixture fixture(players);
    const MediaSnapshot result = fixture.snapshot(previous);
    // The descriptions are put into the message because snapshots compared with == alone would
    // report only that they differ.
    QVERIFY2(result == expected, qPrintable(describe(result) + u" instead of "_s + describe(expected)));

    // At most one position read per player consulted.
    for (const PlayerState &player : std::as_const(players))
        QVERIFY(fixture.backend->positionReads(player.busName) <= 1);
    const bool spotifyRead = fixture.backend->positionReads(spotifyBus) == 1;
    // What remains after taking off Spotify's read belongs to other players. snapshot() sends no
    // commands, so the log holds nothing but position reads.
    const qsizetype reads = fixture.backend->requests.size() - (spotifyRead ? 1 : 0);
    // When the now-playing player is Spotify itself, its read cannot be told from the one made for
    // following it. In that case only that one read is checked, and the row's readsNowPlaying has
    // no effect.
    const std::optional<PlayerState> nowPlaying = MprisConversion::nowPlayingPlayer(players);
    if (nowPlaying && nowPlaying->busName == spotifyBus)
        QCOMPARE(spotifyRead, true);
    else
        QCOMPARE(reads > 0, readsNowPlaying);
}

void tst_MediaService::browserReadIsCachedForThreeSeconds()
{
    // Firefox is alone and playing, so every snapshot here comes from the browser path with its
    // cache.
    MediaFixture fixture({firefox(u"Playing"_s, 1)});
    QCOMPARE(fixture.snapshot(), browserSnapshot(true));
    QCOMPARE(fixture.backend->positionReads(firefoxBus), 1);

    // One second later the player moved on, but the last read still answers.
    fixture.clock.advance(1);
    fixture.backend->present = {PlayerState(firefox(u"Playing"_s, 1).metadata(videoTrack(u"Next video"_s)))};
    QCOMPARE(fixture.snapshot(), browserSnapshot(true));
    QCOMPARE(fixture.snapshot(), browserSnapshot(true)); // answering leaves the cache as it was
    QCOMPARE(fixture.backend->positionReads(firefoxBus), 1);

    // Time stands still here, so the new title can only come from the emptied cache.
    fixture.service->invalidateBrowserCache();
    QCOMPARE(fixture.snapshot().title, u"Next video"_s);
    QCOMPARE(fixture.backend->positionReads(firefoxBus), 2);

    // Three seconds after that read began it is read again, without being told.
    fixture.clock.advance(2.999);
    fixture.backend->present = {PlayerState(firefox(u"Playing"_s, 1).metadata(videoTrack(u"Third"_s)))};
    QCOMPARE(fixture.snapshot().title, u"Next video"_s);
    fixture.clock.advance(0.001);
    QCOMPARE(fixture.snapshot().title, u"Third"_s);
    QCOMPARE(fixture.backend->positionReads(firefoxBus), 3);
}

void tst_MediaService::emptyBrowserReadIsCachedToo()
{
    MediaFixture fixture({PlayerState(firefox(u"Playing"_s, 1).metadata(videoTrack(u""_s)))});
    // The empty title gives no snapshot, and this absence is what gets cached. "Read, nothing
    // found" therefore has to be kept apart from "not read yet"; otherwise a titleless player
    // would be asked on each call.
    QCOMPARE(QCoro::waitFor(fixture.service->browserSnapshot()), std::nullopt);
    fixture.backend->present = {firefox(u"Playing"_s, 1)};
    fixture.clock.advance(1);
    // The player has a title by now, but the cached absence is only 1 s old and still answers; the
    // read count below confirms it.
    QCOMPARE(QCoro::waitFor(fixture.service->browserSnapshot()), std::nullopt);
    QCOMPARE(fixture.backend->positionReads(firefoxBus), 1);
    // Together with the second above this makes 3 s since the read, so the player is asked again.
    fixture.clock.advance(2);
    QCOMPARE(QCoro::waitFor(fixture.service->browserSnapshot()), std::optional(browserSnapshot(true)));
}

// Commands to Spotify look for its bus name. Commands to the browser go to the now-playing player
// at the moment of sending, whichever that is. Anything without a target is dropped without a
// request.
void tst_MediaService::commands_data()
{
    QTest::addColumn<QList<PlayerState>>("players");
    QTest::addColumn<PlayerCommand>("command");
    QTest::addColumn<std::optional<PlayerSource>>("source");
    QTest::addColumn<QStringList>("requests");

    // Firefox is paused and Spotify plays, so the now-playing player is Spotify. This is why the
    // rows directed at the browser with these players expect requests to spotifyBus.
    const QList<PlayerState> both{spotify(u"Playing"_s, 1), firefox(u"Paused"_s, 2)};
    // The common beginning of the expected lines, with the track id from spotifyTrack(); rows
    // append the position in microseconds.
    const QString setPosition = u"SetPosition "_s + spotifyBus + u" /com/spotify/track/1 "_s;
    const std::optional<PlayerSource> toSpotify = PlayerSource::spotify;
    const std::optional<PlayerSource> toBrowser = PlayerSource::browser;
    PlayerState withoutTrack = spotify(u"Playing"_s, 1);
    // The id is a plain text and not an object path, so it counts as no track id.
    withoutTrack.player[u"Metadata"_s] = QVariantMap{{u"mpris:trackid"_s, u"spotify:track:1"_s}};
    PlayerState noTrack = spotify(u"Playing"_s, 1);
    // This path is the MPRIS way of saying that there is no current track. It has the right type
    // but must not be sent with SetPosition.
    noTrack.player[u"Metadata"_s] =
        QVariantMap{{u"mpris:trackid"_s, QVariant::fromValue(QDBusObjectPath(u"/org/mpris/MediaPlayer2/TrackList/NoTrack"_s))}};
    PlayerState cannotSeek = spotify(u"Playing"_s, 1);
    cannotSeek.player[u"CanSeek"_s] = false;

    // Seconds become whole microseconds: 42.25 x 1'000'000 = 42250000.
    QTest::newRow("seek to 42.25 s on Spotify") << both << PlayerCommand{PlayerCommand::Seek{42.25}} << toSpotify
                                              << QStringList{setPosition + u"42250000"_s};
    QTest::newRow("seek to -4 s on Spotify: 0") << both << PlayerCommand{PlayerCommand::Seek{-4}} << toSpotify
                                              << QStringList{setPosition + u"0"_s};
    // Converting not-a-number to an integer is undefined in C++, so it has to be caught before the
    // conversion, not by clamping afterwards.
    QTest::newRow("seek to not-a-number on Spotify: 0")
        << both << PlayerCommand{PlayerCommand::Seek{std::numeric_limits<double>::quiet_NaN()}} << toSpotify
        << QStringList{setPosition + u"0"_s};
    // Without a track id only a relative seek is possible. The position is read first, 12 s, and
    // 30 - 12 = 18 s is sent as the offset.
    QTest::newRow("seek without a track id: by the distance from 12 s")
        << QList<PlayerState>{withoutTrack} << PlayerCommand{PlayerCommand::Seek{30}} << toSpotify
        << QStringList{u"Position "_s + spotifyBus, u"Seek "_s + spotifyBus + u" 18000000"_s};
    // The same way backwards: 2 - 12 = -10 s. The offset keeps its sign, as clamping at 0 applies
    // to the target and not to the distance.
    QTest::newRow("seek backwards with the NoTrack id: by the distance")
        << QList<PlayerState>{noTrack} << PlayerCommand{PlayerCommand::Seek{2}} << toSpotify
        << QStringList{u"Position "_s + spotifyBus, u"Seek "_s + spotifyBus + u" -10000000"_s};
    // CanSeek is looked at first, so not even the position is read.
    QTest::newRow("seek on a player that cannot seek: nothing")
        << QList<PlayerState>{cannotSeek} << PlayerCommand{PlayerCommand::Seek{30}} << toSpotify << QStringList();
    // SetPosition is used because the chosen player, Spotify, has a usable track id.
    QTest::newRow("seek to 30 s on the browser: the player chosen now")
        << both << PlayerCommand{PlayerCommand::Seek{30}} << toBrowser << QStringList{setPosition + u"30000000"_s};
    const PlayerState fixedBrowser = firefox(u"Playing"_s, 1).set(u"CanSeek"_s, false);
    QTest::newRow("seek on the browser whose player cannot seek: nothing")
        << QList<PlayerState>{fixedBrowser} << PlayerCommand{PlayerCommand::Seek{30}} << toBrowser << QStringList();
    QTest::newRow("next to no source: nothing") << both << PlayerCommand{PlayerCommand::Next{}}
                                                << std::optional<PlayerSource>() << QStringList();
    QTest::newRow("toggle to Music, which never runs: nothing")
        << both << PlayerCommand{PlayerCommand::Toggle{}} << std::optional<PlayerSource>(PlayerSource::appleMusic)
        << QStringList();
    QTest::newRow("toggle to Spotify") << both << PlayerCommand{PlayerCommand::Toggle{}} << toSpotify
                                       << QStringList{u"PlayPause "_s + spotifyBus};
    // A browser is playing, but a command meant for Spotify is not passed on to another player.
    QTest::newRow("previous to Spotify, not running: nothing")
        << QList<PlayerState>{firefox(u"Playing"_s, 1)} << PlayerCommand{PlayerCommand::Previous{}} << toSpotify
        << QStringList();
    QTest::newRow("next to the browser: the player chosen now")
        << both << PlayerCommand{PlayerCommand::Next{}} << toBrowser << QStringList{u"Next "_s + spotifyBus};
    // Both players are playing; Firefox has order 2 and the other 1, so the later start wins
    // although both stand for the browser.
    QTest::newRow("previous to the browser: the last to start playing")
        << QList<PlayerState>{firefox(u"Playing"_s, 2), PlayerState(Player(otherBus, u"Playing"_s, 1))}
        << PlayerCommand{PlayerCommand::Previous{}} << toBrowser << QStringList{u"Previous "_s + firefoxBus};
    // Stopped players are no now-playing player for commands either, just as for snapshots.
    QTest::newRow("toggle to the browser with only stopped players: nothing")
        << QList<PlayerState>{firefox(u"Stopped"_s, 1)} << PlayerCommand{PlayerCommand::Toggle{}} << toBrowser
        << QStringList();
}

void tst_MediaService::commands()
{
    QFETCH(QList<PlayerState>, players);
    QFETCH(PlayerCommand, command);
    QFETCH(std::optional<PlayerSource>, source);
    QFETCH(QStringList, requests);

    MediaFixture fixture(players);
    QCoro::waitFor(fixture.service->send(command, source));
    // Compares the whole log, so a stray position read fails the row as much as a wrong command.
    QCOMPARE(fixture.backend->requests, requests);
}

// Property values arrive as variants whose type the player chose. Texts, numbers and lists are
// taken in the forms shown, and a value of an unexpected type counts as absent instead of spoiling
// the rest of the snapshot.
void tst_MediaService::conversion_data()
{
    QTest::addColumn<QVariantMap>("player"); // properties of the player interface
    QTest::addColumn<double>("position");    // microseconds read
    QTest::addColumn<MediaSnapshot>("expected");

    // Leaves out CanSeek, and expect() does not set canSeek either, so both sides rest on the
    // default.
    const auto spotifyWith = [](const QVariantMap &metadata, const QString &status = u"Playing"_s) {
        return QVariantMap{{u"PlaybackStatus"_s, status}, {u"Metadata"_s, metadata}};
    };
    const auto expect = [](const QString &title, const QString &artist, double duration, double position,
                           bool playing, std::optional<QUrl> art = std::nullopt) {
        MediaSnapshot snapshot;
        snapshot.source = PlayerSource::spotify;
        snapshot.title = title;
        snapshot.artist = artist;
        snapshot.duration = duration;
        snapshot.position = position;
        snapshot.isPlaying = playing;
        snapshot.artworkURL = std::move(art);
        return snapshot;
    };
    const QVariantMap song{{u"xesam:title"_s, u"Song"_s}, {u"mpris:length"_s, qlonglong(215'300'000)}};
    // Works on a copy, so the rows do not affect one another. Inserting an existing key such as
    // mpris:length replaces the value of song.
    const auto songWith = [&song](const QString &key, const QVariant &value) {
        QVariantMap metadata = song;
        metadata.insert(key, value);
        return metadata;
    };

    // Several artists are joined with a comma and a space. Position and length go from
    // microseconds to seconds: 12'500'000 gives 12.5 and 215'300'000 gives 215.3.
    QTest::newRow("artists as a list, joined") << spotifyWith(songWith(u"xesam:artist"_s,
                                                                        QStringList{u"A"_s, u"B"_s, u"C"_s}))
                                               << 12'500'000.0 << expect(u"Song"_s, u"A, B, C"_s, 215.3, 12.5, true);
    QTest::newRow("an artist as a single text") << spotifyWith(songWith(u"xesam:artist"_s, u"Solo"_s)) << 0.0
                                                << expect(u"Song"_s, u"Solo"_s, 215.3, 0, true);
    QTest::newRow("an artist of another type: absent") << spotifyWith(songWith(u"xesam:artist"_s, 7)) << 0.0
                                                       << expect(u"Song"_s, QString(), 215.3, 0, true);
    // This row and the next two cover the number types players use for the length. All convert
    // alike: 60'000'000 gives 60 s, 1'500'000 gives 1.5 s and 2'250'000.0 gives 2.25 s.
    QTest::newRow("length as an unsigned 64-bit number") << spotifyWith(songWith(u"mpris:length"_s,
                                                                                 qulonglong(60'000'000)))
                                                         << 0.0 << expect(u"Song"_s, QString(), 60, 0, true);
    QTest::newRow("length as a 32-bit number") << spotifyWith(songWith(u"mpris:length"_s, int(1'500'000))) << 0.0
                                               << expect(u"Song"_s, QString(), 1.5, 0, true);
    QTest::newRow("length as a double") << spotifyWith(songWith(u"mpris:length"_s, 2'250'000.0)) << 0.0
                                        << expect(u"Song"_s, QString(), 2.25, 0, true);
    QTest::newRow("negative length: 0") << spotifyWith(songWith(u"mpris:length"_s, qlonglong(-5))) << 0.0
                                        << expect(u"Song"_s, QString(), 0, 0, true);
    // The text "215" looks like a number but is not parsed as one; only numeric types count.
    QTest::newRow("length as a text: absent, 0") << spotifyWith(songWith(u"mpris:length"_s, u"215"_s)) << 0.0
                                                 << expect(u"Song"_s, QString(), 0, 0, true);
    QTest::newRow("title of another type: absent") << spotifyWith(songWith(u"xesam:title"_s, 3)) << 0.0
                                                   << expect(QString(), QString(), 215.3, 0, true);
    QTest::newRow("a title with leading spaces kept") << spotifyWith(songWith(u"xesam:title"_s, u"  Song"_s)) << 0.0
                                                      << expect(u"  Song"_s, QString(), 215.3, 0, true);
    QTest::newRow("negative position: 0") << spotifyWith(song) << -3.0 << expect(u"Song"_s, QString(), 215.3, 0, true);
    QTest::newRow("paused: not playing") << spotifyWith(song, u"Paused"_s) << 1'000'000.0
                                         << expect(u"Song"_s, QString(), 215.3, 1, false);
    // The status is compared by exact case. "playing" is not Stopped either, so the track is still
    // reported, just not as playing.
    QTest::newRow("status written otherwise: not playing") << spotifyWith(song, u"playing"_s) << 0.0
                                                           << expect(u"Song"_s, QString(), 215.3, 0, false);
    // Stopped, or no status in the next row, gives a snapshot without a source, which differs from
    // a paused player with an empty track.
    QTest::newRow("stopped: empty") << spotifyWith(song, u"Stopped"_s) << 0.0 << MediaSnapshot();
    QTest::newRow("no status: empty") << QVariantMap{{u"Metadata"_s, song}} << 0.0 << MediaSnapshot();
    QTest::newRow("artwork address kept")
        << spotifyWith(songWith(u"mpris:artUrl"_s, u"https://i.scdn.co/image/x"_s)) << 0.0
        << expect(u"Song"_s, QString(), 215.3, 0, true, QUrl(u"https://i.scdn.co/image/x"_s));
    // The space in the host makes the address invalid for QUrl, so the artwork is absent and not a
    // broken address.
    QTest::newRow("artwork address that is no address: none")
        << spotifyWith(songWith(u"mpris:artUrl"_s, u"http://exa mple.com/%zz"_s)) << 0.0
        << expect(u"Song"_s, QString(), 215.3, 0, true);
    // An empty address must end as an absent one, because artworkURL would otherwise be present
    // with an empty QUrl in it.
    QTest::newRow("empty artwork address: none") << spotifyWith(songWith(u"mpris:artUrl"_s, u""_s)) << 0.0
                                                 << expect(u"Song"_s, QString(), 215.3, 0, true);
    // Metadata is no map here. The source is still Spotify, as the paused status is readable, but
    // all track fields are empty.
    QTest::newRow("metadata of another type: an empty track")
        << QVariantMap{{u"PlaybackStatus"_s, u"Paused"_s}, {u"Metadata"_s, u"Song"_s}} << 0.0
        << expect(QString(), QString(), 0, 0, false);
}

void tst_MediaService::conversion()
{
    QFETCH(QVariantMap, player);
    QFETCH(double, position);
    QFETCH(MediaSnapshot, expected);

    // Only the player properties are filled; the root ones with identity and desktop entry stay
    // empty, as this conversion takes its source from being called for Spotify.
    PlayerState state;
    state.busName = spotifyBus;
    state.player = player;
    const MediaSnapshot result = MprisConversion::spotifySnapshot(state, position);
    QVERIFY2(result == expected, qPrintable(describe(result) + u" instead of "_s + describe(expected)));
}

// This record is the step between a player's properties and parseBrowser(): it keeps absent values
// absent and the rate as a number, and leaves the judgement about playing to the later step.
void tst_MediaService::nowPlayingRecord_data()
{
    QTest::addColumn<PlayerState>("player");
    QTest::addColumn<std::optional<double>>("position");
    QTest::addColumn<BrowserNowPlaying>("expected");

    // The record that firefox() with its video track gives at 30e6 microseconds; the variants
    // below change one field each.
    BrowserNowPlaying video;
    video.app = u"Mozilla Firefox"_s;
    video.bundle = u"firefox"_s;
    video.title = u"Video"_s;
    video.artist = u"Channel"_s;
    video.duration = 600;
    video.elapsed = 30;
    video.rate = 1;

    QTest::newRow("playing without Rate: 1") << PlayerState(firefox(u"Playing"_s, 1)) << std::optional(30e6) << video;
    // The rate is handed on unchanged; that 1.5 will not count as playing is decided later.
    BrowserNowPlaying fast = video;
    fast.rate = 1.5;
    QTest::newRow("playing at 1.5") << PlayerState(firefox(u"Playing"_s, 1).set(u"Rate"_s, 1.5))
                                    << std::optional(30e6) << fast;
    // Players may keep Rate at 1.0 while paused, so the status comes first and forces 0.
    BrowserNowPlaying paused = video;
    paused.rate = 0;
    QTest::newRow("paused with Rate still 1.0: 0") << PlayerState(firefox(u"Paused"_s, 1).set(u"Rate"_s, 1.0))
                                                   << std::optional(30e6) << paused;
    // An unread position stays absent here, so it can be told from a position of 0.
    BrowserNowPlaying noPosition = video;
    noPosition.elapsed.reset();
    QTest::newRow("no position: elapsed absent") << PlayerState(firefox(u"Playing"_s, 1))
                                                 << std::optional<double>() << noPosition;
    BrowserNowPlaying bare;
    bare.rate = 0;
    QTest::newRow("nothing announced: all absent, rate 0") << PlayerState() << std::optional<double>() << bare;
    // The rate differs from the bare record because this player is playing: the text "fast" is no
    // number and falls back to the default of 1, as if Rate were missing.
    BrowserNowPlaying wrongTypes = bare;
    wrongTypes.rate = 1;
    QTest::newRow("wrongly typed names and rate: absent, rate 1")
        << PlayerState(Player(otherBus, u"Playing"_s, 1).named(1, true).set(u"Rate"_s, u"fast"_s))
        << std::optional<double>() << wrongTypes;
}

void tst_MediaService::nowPlayingRecord()
{
    QFETCH(PlayerState, player);
    QFETCH(std::optional<double>, position);
    QFETCH(BrowserNowPlaying, expected);
    QVERIFY(MprisConversion::nowPlaying(player, position) == expected);
}

// The desktop entry decides when it has any text, and the name only when it has none. Spotify and
// Apple's music application are not browser clients, as they count as local players.
void tst_MediaService::browserClient_data()
{
    QTest::addColumn<std::optional<QString>>("bundle");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<bool>("expected");

    using Text = std::optional<QString>;
    QTest::newRow("firefox") << Text(u"firefox"_s) << Text(u"Mozilla Firefox"_s) << true;
    QTest::newRow("Spotify's desktop entry") << Text(u"spotify"_s) << Text(u"Spotify"_s) << false;
    QTest::newRow("Spotify as a flatpak") << Text(u"com.spotify.Client"_s) << Text() << false;
    QTest::newRow("Apple's music application") << Text(u"com.apple.Music"_s) << Text() << false;
    // An entry ending in Music is not enough to be ruled out, whereas a bare name of exactly
    // "Music", two rows on, is.
    QTest::newRow("GNOME Music is a client of its own") << Text(u"org.gnome.Music"_s) << Text() << true;
    // The empty entry counts as missing, so the name is used; "SPOTIFY Web" is recognised despite
    // its capitals and the word after it.
    QTest::newRow("the name decides without an entry") << Text(u""_s) << Text(u"SPOTIFY Web"_s) << false;
    QTest::newRow("a name of exactly Music") << Text() << Text(u"Music"_s) << false;
    QTest::newRow("an entry wins over the name") << Text(u"chromium"_s) << Text(u"Spotify"_s) << true;
    // A client that cannot be identified is no browser client. The decision rows show the one way
    // left for it: playing while no local player does.
    QTest::newRow("neither entry nor name") << Text() << Text() << false;
    QTest::newRow("both empty") << Text(u""_s) << Text(u""_s) << false;
}

void tst_MediaService::browserClient()
{
    QFETCH(std::optional<QString>, bundle);
    QFETCH(std::optional<QString>, name);
    QFETCH(bool, expected);
    QCOMPARE(MediaService::isBrowserClient(bundle, name), expected);
}

void tst_MediaService::parseBrowserNeedsATitle()
{
    // All the other arguments are filled in, so the missing title alone is the reason for the
    // refusal, here and with the empty one below.
    QCOMPARE(MediaService::parseBrowser(std::nullopt, u"A"_s, u"B"_s, 1, 2, 1, u"x"_s, u"X"_s), std::nullopt);
    QCOMPARE(MediaService::parseBrowser(u""_s, u"A"_s, u"B"_s, 1, 2, 1, u"x"_s, u"X"_s), std::nullopt);

    // Gives a title but leaves out or empties all the other texts: the absent artist becomes an
    // empty text, while the empty bundle becomes absent.
    const std::optional<MediaSnapshot> parsed =
        MediaService::parseBrowser(u"T"_s, std::nullopt, std::nullopt, 100, 20, 0.5, u""_s, std::nullopt);
    QVERIFY(parsed);
    QCOMPARE(parsed->source, PlayerSource::browser);
    QCOMPARE(parsed->artist, QString());
    QCOMPARE(parsed->duration, 100.0);
    QCOMPARE(parsed->position, 20.0);
    // Half speed is not rate 1 and so does not count as playing, as with 1.25 in the decision
    // rows.
    QVERIFY(!parsed->isPlaying);
    QCOMPARE(parsed->clientBundleID, std::nullopt);
    QCOMPARE(parsed->clientDisplayName, std::nullopt);
    QCOMPARE(parsed->artworkURL, std::nullopt);
}

void tst_MediaService::destroyedWhileReadingEndsEmpty()
{
    MediaFixture fixture({spotify(u"Playing"_s, 1), firefox(u"Paused"_s, 2)});
    // Shared ownership lets the test set off the event after the backend, which holds the other
    // reference, is gone.
    const auto release = std::make_shared<OneShotEvent>();
    fixture.backend->hold = release;
    // A QCoro task starts running when it is called, so it has reached the held read by the time
    // the call returns. The next line checks this; without it the test could pass without an
    // interrupted read.
    QCoro::Task<MediaSnapshot> pending = fixture.service->snapshot(std::nullopt);
    QCOMPARE(fixture.backend->requests, QStringList{u"Position "_s + spotifyBus});

    // From here on fixture.backend points at a destroyed object and must not be used.
    fixture.service.reset(); // the backend goes with it
    release->set();
    // The read itself succeeded with 12 s, yet the answer is the empty snapshot: after the wait
    // the coroutine has to notice that its service is gone before it touches any member.
    QCOMPARE(QCoro::waitFor(std::move(pending)), MediaSnapshot());
}

} // namespace MediaServiceTest

// QtDBus types and the event loop need a core application only, so the tests run without a
// display.
QTEST_GUILESS_MAIN(MediaServiceTest::tst_MediaService)
#include "tst_MediaService.moc"
