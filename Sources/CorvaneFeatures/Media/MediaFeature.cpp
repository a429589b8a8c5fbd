// Now playing: following the players, their commands and media keys, the position and the artwork.
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneServices/Media/MediaKeySource.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Media/ArtworkPalette.h"
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/MediaService.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// A player that reports playing this soon after the user paused the same track is not believed.
constexpr double pauseGraceSeconds = 1.5;
/// When a command's follow-up reads the player, and when a toggle's reads it once more.
constexpr double commandReadDelay = 0.4;
constexpr double toggleSecondReadDelay = 0.6;

[[nodiscard]] bool isPlayingAndAvailable(const MediaSnapshot &media)
{
    return media.isAvailable() && media.isPlaying;
}

[[nodiscard]] double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

MediaFeature::MediaFeature(FeatureContext context, MediaServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new MediaState(this))
{
    m_state->setMediaAnchor(m_context.now());
}

MediaFeature::~MediaFeature()
{
    m_liveness.end();
}

bool MediaFeature::didStartPlaying(const MediaSnapshot &previous, const MediaSnapshot &next, bool hasObservedMedia)
{
    return hasObservedMedia && isPlayingAndAvailable(next) && !isPlayingAndAvailable(previous);
}

bool MediaFeature::shouldShowNowPlaying(const MediaSnapshot &previous, const MediaSnapshot &next,
                                        bool hasObservedMedia)
{
    if (!hasObservedMedia || !next.isAvailable())
        return false;
    if (!next.isPlaying)
        return false;
    if (!isPlayingAndAvailable(previous))
        return true;
    return previous.identity() != next.identity();
}

double MediaFeature::adjustedBrowserPosition(const MediaSnapshot &previous, double live, const MediaSnapshot &next)
{
    const bool sameTrack = previous.identity() == next.identity();
    if (previous.isPlaying && !next.isPlaying && sameTrack)
        return live;
    if (!previous.isPlaying && next.isPlaying && sameTrack)
        return previous.position;
    return next.position;
}

double MediaFeature::currentPosition(const QDateTime &date) const
{
    const MediaSnapshot &shown = m_state->media();
    if (!shown.isPlaying)
        return shown.position;
    const double elapsed = secondsBetween(m_state->mediaAnchor(), date);
    const double position = shown.position + elapsed;
    if (!(shown.duration > 0))
        return position;
    return std::min(position, shown.duration);
}

double MediaFeature::currentPosition() const
{
    return currentPosition(m_context.now());
}

void MediaFeature::restartPositionClock()
{
    m_state->setMediaAnchor(m_context.now());
}

void MediaFeature::showMedia(const MediaSnapshot &media, const QDateTime &anchor)
{
    m_state->setMediaAnchor(anchor);
    m_state->setMedia(media);
}

void MediaFeature::showArtwork(const QImage &image)
{
    const bool sameImage = m_state->artwork().cacheKey() == image.cacheKey() && !image.isNull();
    m_state->setArtwork(image);
    // The wave's colours are taken once per artwork here, not on every read of them.
    if (sameImage)
        return;
    m_state->setArtworkWaveColors(ArtworkPalette::colors(image));
    m_state->setArtworkWaveAverage(ArtworkPalette::average(image));
}

void MediaFeature::followMediaPlayers()
{
    // Nothing asks the players while nothing changes: each announcement brings one read.
    connect(&m_services.players, &MediaService::changed, this, [this] {
        // A command under way reads the player itself; what it may miss is read as it settles.
        if (m_pendingMediaCommands > 0) {
            m_changedDuringCommand = true;
            return;
        }
        Async::detach(refreshMedia(false));
    });
}

QCoro::Task<void> MediaFeature::refreshMedia(bool forceAssets)
{
    m_context.traceOperation("refreshMedia"_L1);
    const LivenessToken alive = m_liveness.token();
    MediaSnapshot next = co_await m_services.players.snapshot(m_state->media());
    if (!alive)
        co_return;

    const QDateTime at = m_context.now();
    const MediaSnapshot prior = m_state->media();
    // Browsers report their position coarsely; a pause or resume of the same track keeps the
    // position playback had reached instead.
    if (next.source == PlayerSource::browser)
        next.position = adjustedBrowserPosition(prior, currentPosition(at), next);

    // A player can still report playing just after the user paused it here.
    if (m_lastUserPauseAt && secondsBetween(*m_lastUserPauseAt, at) < pauseGraceSeconds
        && next.identity() == prior.identity() && next.isPlaying)
        next.isPlaying = false;

    const bool trackChanged = prior.identity() != next.identity();
    const bool loadAssets = trackChanged || forceAssets;
    const bool started = shouldShowNowPlaying(prior, next, m_hasObservedMedia);

    // An unchanged sample keeps the old anchor, so the extrapolated position keeps running.
    if (next != prior) {
        // Nobody is told of the new track while the old one's cover is still shown with it.
        if (trackChanged && !m_state->artwork().isNull())
            showArtwork(QImage());
        showMedia(next, at);
    }
    m_hasObservedMedia = true;

    if (started)
        Q_EMIT nowPlayingStarted(next);
    else if ((prior.isPlaying && !next.isPlaying) || (prior.isAvailable() && !next.isAvailable()))
        Q_EMIT nowPlayingStopped();

    Q_EMIT mediaRefreshed();

    if (!loadAssets)
        co_return;
    if (!m_state->artwork().isNull())
        showArtwork(QImage());

    if (!next.isAvailable()) {
        if (m_services.clearLyrics)
            m_services.clearLyrics();
        if (m_state->showsTrackDetails()) {
            m_state->setShowsTrackDetails(false);
            m_context.requests.relayout();
        }
        co_return;
    }

    // Both fetches start now and run side by side; the lyrics drop their answer when another
    // track has been asked for meanwhile.
    QCoro::Task<QImage> artworkFetch = m_services.artwork.artwork(next);
    std::optional<QCoro::Task<void>> lyricsFetch;
    if (m_services.loadLyrics)
        lyricsFetch.emplace(m_services.loadLyrics(next));
    const QImage image = co_await artworkFetch;
    if (!alive)
        co_return;
    // The artwork shows once the lines have come too.
    if (lyricsFetch) {
        co_await std::move(*lyricsFetch);
        if (!alive)
            co_return;
    }
    // Another track is shown by now: the artwork belongs to the old one.
    if (m_state->media().identity() == next.identity())
        showArtwork(image);
}

void MediaFeature::reloadLyrics()
{
    m_context.traceOperation("reloadLyrics"_L1);
    // Presses are not guarded: each starts its own reload, as the page's button stays enabled.
    Async::detach(refreshMedia(true));
}

void MediaFeature::send(const PlayerCommand &asked)
{
    m_context.traceOperation("send"_L1);
    const std::optional<PlayerSource> source = m_state->media().source;
    if (!source)
        return;

    PlayerCommand command = asked;
    const QDateTime at = m_context.now();
    if (auto *seek = std::get_if<PlayerCommand::Seek>(&command.action)) {
        // A position that is no number counts as the start, here and at the player.
        if (!std::isfinite(seek->seconds))
            seek->seconds = 0;
        // A browser's position is not moved ahead of it (its re-read tells where it went),
        // unless its player takes a position as asked.
        if (*source != PlayerSource::browser || m_state->media().canSeek) {
            MediaSnapshot shown = m_state->media();
            shown.position = std::max(seek->seconds, 0.0);
            showMedia(shown, at);
        }
    } else if (std::holds_alternative<PlayerCommand::Toggle>(command.action)) {
        MediaSnapshot shown = m_state->media();
        if (shown.isPlaying) {
            Q_EMIT nowPlayingStopped();
            shown.position = currentPosition(at);
            shown.isPlaying = false;
            m_state->setMedia(shown);
            m_lastUserPauseAt = at;
        } else {
            shown.isPlaying = true;
            showMedia(shown, at);
            m_lastUserPauseAt.reset();
        }
    }

    ++m_pendingMediaCommands;
    const qint64 generation = ++m_mediaCommandGeneration;
    // Detached: it runs on and settles the count itself.
    Async::detach(followMediaCommand(command, source, generation));
}

void MediaFeature::send(const QString &command, double seconds)
{
    if (command == "toggle"_L1)
        send(PlayerCommand{PlayerCommand::Toggle{}});
    else if (command == "previous"_L1)
        send(PlayerCommand{PlayerCommand::Previous{}});
    else if (command == "next"_L1)
        send(PlayerCommand{PlayerCommand::Next{}});
    else if (command == "seek"_L1)
        send(PlayerCommand{PlayerCommand::Seek{seconds}});
}

QCoro::Task<void> MediaFeature::followMediaCommand(PlayerCommand command, std::optional<PlayerSource> source,
                                                   qint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    const CancellationToken stop = m_stop.token;
    SleepClock &waits = m_context.clock;
    m_services.players.invalidateBrowserCache();
    co_await m_services.players.send(command, source);
    if (!alive)
        co_return;
    co_await Async::sleep(commandReadDelay, stop, waits);
    if (!alive)
        co_return;
    // A newer command reads the player for both.
    if (m_mediaCommandGeneration == generation) {
        m_changedDuringCommand = false;
        co_await refreshMedia(false);
        if (!alive)
            co_return;
        if (std::holds_alternative<PlayerCommand::Toggle>(command.action)) {
            co_await Async::sleep(toggleSecondReadDelay, stop, waits);
            if (!alive)
                co_return;
            if (m_mediaCommandGeneration == generation) {
                m_changedDuringCommand = false;
                co_await refreshMedia(false);
                if (!alive)
                    co_return;
            }
        }
    }
    --m_pendingMediaCommands;
    if (m_pendingMediaCommands == 0 && std::exchange(m_changedDuringCommand, false))
        Async::detach(refreshMedia(false));
}

void MediaFeature::mediaKeyPressed(MediaKey key)
{
    // Answered at once; the command goes out on the next turn, decided on what shows then.
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            // A play key leaves playing media alone and a pause key paused media: toggling
            // would do the opposite of the key.
            const bool playing = m_state->media().isPlaying;
            if ((key == MediaKey::play && playing) || (key == MediaKey::pause && !playing))
                return;
            send(mediaKeyCommand(key));
        },
        Qt::QueuedConnection);
}

void MediaFeature::pausePlayback()
{
    if (m_state->media().isPlaying)
        send(PlayerCommand{PlayerCommand::Toggle{}});
}

void MediaFeature::toggleTrackDetails()
{
    m_context.traceOperation("toggleTrackDetails"_L1);
    if (!m_state->media().isAvailable())
        return;
    m_state->setShowsTrackDetails(!m_state->showsTrackDetails());
    m_context.requests.relayout();
}

#include "moc_MediaFeature.cpp"
