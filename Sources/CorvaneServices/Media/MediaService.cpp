/*
 * Turns the states and positions held by a PlayerBackend into one snapshot, and sends commands
 * back to the player that snapshot came from. A snapshot asks Spotify first, then the now-playing
 * player, and falls back to a paused local player; both reads share one table of positions. The
 * now-playing answer is cached for a few seconds, and a generation counter decides which read may
 * store it. The reads and seeks are coroutines that can outlive the service, so they take a
 * liveness token before waiting and check it before they touch a member again.
 */
#include "MediaService.h"

#include "Mpris.h"
#include "MprisConversion.h"

#include <chrono>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

/// Seconds as whole microseconds, held within what the bus's 64-bit integers carry.
qint64 microseconds(double seconds)
{
    // 1.5 seconds gives 1,500,000. The bounds are tested before the cast, because casting a double
    // outside the integer's range is undefined. Both tests are negated so that a NaN fails the
    // first and returns the minimum. The largest qint64 rounds up to 2^63 as a double, so a value
    // equal to it must be clamped too.
    const double value = std::round(seconds * 1'000'000.0);
    if (!(value > static_cast<double>(std::numeric_limits<qint64>::min())))
        return std::numeric_limits<qint64>::min();
    if (!(value < static_cast<double>(std::numeric_limits<qint64>::max())))
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(value);
}

bool isAvailableAndPlaying(const MediaSnapshot &snapshot)
{
    return snapshot.isAvailable() && snapshot.isPlaying;
}

} // namespace

MediaService::MediaService(std::unique_ptr<PlayerBackend> backend, SleepClock &clock, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_clock(clock)
{
    // What a player announces may be newer than the now-playing read kept for a few seconds.
    connect(m_backend.get(), &PlayerBackend::changed, this, [this] {
        // Must come before the signal: a listener that takes a snapshot at once would otherwise
        // get the cached answer from before the change.
        invalidateBrowserCache();
        Q_EMIT changed();
    });
}

MediaService::~MediaService()
{
    // Runs before the members are destroyed, so a coroutine resumed later finds its token ended
    // and returns without using them.
    m_liveness.end();
}

QCoro::Task<MediaSnapshot> MediaService::snapshot(std::optional<MediaSnapshot> previous)
{
    // Taken before the first wait, since the service may be gone after any of them.
    const LivenessToken alive = m_liveness.token();
    PositionReads reads;
    const MediaSnapshot spotify = co_await spotifySnapshot(reads);
    if (!alive)
        co_return MediaSnapshot{};
    // No other local player exists on this system: its read is always empty.
    const MediaSnapshot music;

    // First pass: only a local player that is playing wins here. A paused one has to wait until
    // the now-playing player has been asked.
    if (std::optional<MediaSnapshot> playing = resolve(spotify, music, previous, true))
        co_return *playing;

    // With no local player playing, the now-playing read may also report Spotify, for instance
    // when it started after the read above.
    const bool attribute = !spotify.isPlaying && !music.isPlaying;
    std::optional<MediaSnapshot> browser = co_await readBrowser(attribute, reads);
    if (!alive)
        co_return MediaSnapshot{};
    if (browser)
        co_return *browser;

    // Second pass: nothing else is offered, so a paused local player may show, the one from
    // `previous` first.
    co_return resolve(spotify, music, previous, false).value_or(MediaSnapshot{});
}

QCoro::Task<std::optional<MediaSnapshot>> MediaService::browserSnapshot(bool allowLocalPlayerAttribution)
{
    PositionReads reads;
    co_return co_await readBrowser(allowLocalPlayerAttribution, reads);
}

void MediaService::invalidateBrowserCache()
{
    m_lastBrowserPoll.reset();
    m_lastBrowserSnapshot.reset();
    // A read still waiting holds the older number, so it returns its result to its caller but does
    // not refill the cache.
    ++m_browserGeneration;
}

QCoro::Task<MediaSnapshot> MediaService::spotifySnapshot(PositionReads &reads)
{
    // A player that is not running or has nothing loaded is not asked.
    const std::optional<PlayerState> announced = player(Mpris::spotifyBusName);
    // Converting without a position costs no call to the player; an empty result means there is
    // nothing worth asking about.
    if (!announced || MprisConversion::spotifySnapshot(*announced, std::nullopt) == MediaSnapshot{})
        co_return MediaSnapshot{};
    const auto read = co_await readPlayer(Mpris::spotifyBusName, reads);
    if (!read)
        co_return MediaSnapshot{};
    co_return MprisConversion::spotifySnapshot(read->first, read->second.microseconds);
}

QCoro::Task<std::optional<MediaSnapshot>> MediaService::readBrowser(bool allowLocalPlayerAttribution,
                                                                    PositionReads &reads)
{
    const SleepClock::Duration now = m_clock.now();
    // With a read at 10.0 s, a call at 12.9 s gets the cached answer and one at 13.0 s reads
    // again. An empty answer is cached in the same way.
    if (m_lastBrowserPoll && now - *m_lastBrowserPoll < SleepClock::fromSeconds(browserReadInterval)) {
        // A copy: QCoro moves from an lvalue given to co_return, which would empty the cache.
        std::optional<MediaSnapshot> cached = m_lastBrowserSnapshot;
        co_return cached;
    }
    // Set before the wait, so a second call made during this read takes the cache instead of
    // asking the player again.
    m_lastBrowserPoll = now;
    const quint64 generation = ++m_browserGeneration;
    const LivenessToken alive = m_liveness.token();

    std::optional<MediaSnapshot> result;
    if (const std::optional<PlayerState> chosen = MprisConversion::nowPlayingPlayer(m_backend->players())) {
        const auto read = co_await readPlayer(chosen->busName, reads);
        if (!alive)
            co_return std::nullopt;
        if (read) {
            const BrowserNowPlaying record = MprisConversion::nowPlaying(read->first, read->second.microseconds);
            const bool browserClient = isBrowserClient(record.bundle, record.app);
            // A browser client is accepted even when paused. Any other client needs the caller's
            // permission and a known rate above zero.
            const bool accepted = browserClient
                || (allowLocalPlayerAttribution && record.rate && *record.rate > 0);
            if (accepted) {
                // Missing numbers become 0, so a client that gives no rate shows as paused.
                result = parseBrowser(record.title, record.artist, record.album, record.duration.value_or(0),
                                      record.elapsed.value_or(0), record.rate.value_or(0), record.bundle,
                                      record.app);
                // Local players (mpv, the desktop's music players) name their own artwork and
                // say whether they can be sought.
                if (result) {
                    result->artworkURL = record.artwork;
                    result->canSeek = MprisConversion::canSeek(read->first);
                }
            }
        }
    }
    // A read overtaken by a newer one or by a forgetting leaves the cache to that one.
    if (generation == m_browserGeneration)
        m_lastBrowserSnapshot = result;
    co_return result;
}

QCoro::Task<std::optional<std::pair<PlayerState, PlayerBackend::PositionReading>>>
MediaService::readPlayer(QString busName, PositionReads &reads)
{
    // Within one snapshot Spotify may be wanted twice, first as itself and then as the now-playing
    // player; the second time finds the stored reading. Failed readings are stored too, so a
    // silent player is not waited for again.
    auto known = reads.constFind(busName);
    if (known == reads.cend()) {
        const LivenessToken alive = m_liveness.token();
        PlayerBackend::PositionReading reading = co_await m_backend->position(busName);
        if (!alive)
            co_return std::nullopt;
        known = reads.insert(busName, reading);
    }
    // A player that quit while it was asked, or did not answer, offers nothing.
    std::optional<PlayerState> now = player(busName);
    if (!now || !known->reached)
        co_return std::nullopt;
    co_return std::pair{std::move(*now), *known};
}

// Returns a copy, which a caller can keep across a wait while the backend's list changes.
std::optional<PlayerState> MediaService::player(const QString &busName) const
{
    const QList<PlayerState> players = m_backend->players();
    for (const PlayerState &player : players) {
        if (player.busName == busName)
            return player;
    }
    return std::nullopt;
}

QCoro::Task<void> MediaService::send(PlayerCommand command, std::optional<PlayerSource> source)
{
    // Music never runs here, so its commands go nowhere.
    if (!source || *source == PlayerSource::appleMusic)
        co_return;

    // `command` was taken by value and lives in the coroutine, so this pointer into it stays valid
    // through the waits below.
    if (const auto *seek = std::get_if<PlayerCommand::Seek>(&command.action)) {
        // Any other MPRIS player is the system's now-playing client: the one it shows is sought.
        if (*source == PlayerSource::spotify) {
            co_await seekPlayer(Mpris::spotifyBusName, seek->seconds);
        } else if (const std::optional<PlayerState> chosen = MprisConversion::nowPlayingPlayer(m_backend->players())) {
            co_await seekPlayer(chosen->busName, seek->seconds);
        }
        co_return;
    }

    // The default for every action that is not a seek, next or previous.
    PlayerBackend::Transport transport = PlayerBackend::Transport::playPause;
    if (std::holds_alternative<PlayerCommand::Next>(command.action))
        transport = PlayerBackend::Transport::next;
    else if (std::holds_alternative<PlayerCommand::Previous>(command.action))
        transport = PlayerBackend::Transport::previous;

    QString busName = Mpris::spotifyBusName;
    if (*source == PlayerSource::browser) {
        // Chosen by the same rule as in readBrowser, but from the players of this moment, so it
        // may differ from the one last shown.
        const std::optional<PlayerState> chosen = MprisConversion::nowPlayingPlayer(m_backend->players());
        if (!chosen)
            co_return;
        busName = chosen->busName;
    } else if (!player(busName)) {
        co_return;
    }
    co_await m_backend->transport(std::move(busName), transport);
}

QCoro::Task<void> MediaService::seekPlayer(QString busName, double seconds)
{
    const std::optional<PlayerState> chosen = player(busName);
    if (!chosen || !MprisConversion::canSeek(*chosen))
        co_return;
    // NaN is tested by itself because std::max would pass it through. Negative targets become 0,
    // and an infinite one is clamped by microseconds().
    const double target = std::isnan(seconds) ? 0.0 : std::max(seconds, 0.0);
    const qint64 targetMicroseconds = microseconds(target);
    // An absolute position names its track, so this way needs no position read first.
    if (const std::optional<QString> track = MprisConversion::trackId(*chosen)) {
        co_await m_backend->setPosition(std::move(busName), *track, targetMicroseconds);
        co_return;
    }
    // Without a track to name, move by the distance from where the player is.
    const LivenessToken alive = m_liveness.token();
    const PlayerBackend::PositionReading current = co_await m_backend->position(busName);
    if (!alive || !current.microseconds)
        co_return;
    // From 90 s to a target of 30 s the offset is -60,000,000, which moves backwards.
    const qint64 offset = targetMicroseconds - static_cast<qint64>(std::llround(*current.microseconds));
    co_await m_backend->seek(std::move(busName), offset);
}

std::optional<MediaSnapshot> MediaService::resolve(const MediaSnapshot &spotify, const MediaSnapshot &music,
                                                   const std::optional<MediaSnapshot> &previous, bool preferPlaying)
{
    if (preferPlaying) {
        if (isAvailableAndPlaying(spotify))
            return spotify;
        if (isAvailableAndPlaying(music))
            return music;
        return std::nullopt;
    }
    // When both are paused, the player already shown stays: with `previous` from Music, Music is
    // returned although Spotify is available too.
    if (previous && previous->source == PlayerSource::spotify && spotify.isAvailable())
        return spotify;
    if (previous && previous->source == PlayerSource::appleMusic && music.isAvailable())
        return music;
    if (spotify.isAvailable())
        return spotify;
    if (music.isAvailable())
        return music;
    return std::nullopt;
}

bool MediaService::isBrowserClient(const std::optional<QString> &bundleID, const std::optional<QString> &displayName)
{
    QString key;
    // The name counts only when the desktop entry is missing or empty. A client with neither is
    // refused below, as nothing tells what it is.
    if (bundleID && !bundleID->isEmpty())
        key = *bundleID;
    else if (displayName)
        key = *displayName;
    key = key.toLower();
    if (key.isEmpty())
        return false;
    // "music" must match the whole key, so a client named "YouTube Music" still counts as a
    // browser client, while "com.spotify.Client" does not.
    return !(key.contains("spotify"_L1) || key.contains("apple.music"_L1) || key == "music"_L1);
}

// Leaves the artwork and the ability to seek unset; readBrowser fills them in from the player's
// state.
std::optional<MediaSnapshot> MediaService::parseBrowser(const std::optional<QString> &title,
                                                        const std::optional<QString> &artist,
                                                        const std::optional<QString> &album, double duration,
                                                        double elapsed, double rate,
                                                        const std::optional<QString> &bundle,
                                                        const std::optional<QString> &displayName)
{
    if (!title || title->isEmpty())
        return std::nullopt;
    MediaSnapshot snapshot;
    snapshot.source = PlayerSource::browser;
    snapshot.title = *title;
    snapshot.artist = artist.value_or(QString());
    snapshot.album = album.value_or(QString());
    snapshot.duration = duration;
    snapshot.position = elapsed;
    // A rate of 0 or 2 both give a snapshot that is not playing.
    snapshot.isPlaying = rate == 1.0;
    if (bundle && !bundle->isEmpty())
        snapshot.clientBundleID = *bundle;
    if (displayName && !displayName->isEmpty())
        snapshot.clientDisplayName = *displayName;
    return snapshot;
}

#include "moc_MediaService.cpp"
