// Media: the now-playing refresh, player commands and media keys, and the voice memos.
#include "AppModel.h"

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

bool AppModel::didStartPlaying(const MediaSnapshot &previous, const MediaSnapshot &next, bool hasObservedMedia)
{
    return hasObservedMedia && isPlayingAndAvailable(next) && !isPlayingAndAvailable(previous);
}

bool AppModel::shouldShowNowPlaying(const MediaSnapshot &previous, const MediaSnapshot &next, bool hasObservedMedia)
{
    if (!hasObservedMedia || !next.isAvailable())
        return false;
    if (!next.isPlaying)
        return false;
    if (!isPlayingAndAvailable(previous))
        return true;
    return previous.identity() != next.identity();
}

SystemEvent AppModel::nowPlayingBanner(const MediaSnapshot &next)
{
    SystemEvent banner;
    banner.eyebrow = u"NOW PLAYING"_s;
    banner.title = next.title;
    banner.detail = next.artist + u" \u00B7 "_s + next.sourceLabel();
    banner.symbol = u"play.fill"_s;
    return banner;
}

double AppModel::adjustedBrowserPosition(const MediaSnapshot &previous, double live, const MediaSnapshot &next)
{
    const bool sameTrack = previous.identity() == next.identity();
    if (previous.isPlaying && !next.isPlaying && sameTrack)
        return live;
    if (!previous.isPlaying && next.isPlaying && sameTrack)
        return previous.position;
    return next.position;
}

double AppModel::currentPosition(const QDateTime &date) const
{
    const MediaSnapshot &shown = media();
    if (!shown.isPlaying)
        return shown.position;
    const double elapsed = secondsBetween(mediaAnchor(), date);
    const double position = shown.position + elapsed;
    if (!(shown.duration > 0))
        return position;
    return std::min(position, shown.duration);
}

void AppModel::followMediaPlayers()
{
    // Nothing asks the players while nothing changes: each announcement brings one read.
    connect(&mediaService(), &MediaService::changed, this, [this] {
        // A command under way reads the player itself; what it may miss is read as it settles.
        if (m_pendingMediaCommands > 0) {
            m_mediaChangedDuringCommand = true;
            return;
        }
        static_cast<void>(refreshMedia(false));
    });
}

QCoro::Task<void> AppModel::refreshMedia(bool forceAssets)
{
    trace("refreshMedia"_L1);
    const QPointer<AppModel> self(this);
    MediaSnapshot next = co_await mediaService().snapshot(media());
    if (!self)
        co_return;

    // Browsers report their position coarsely; a pause or resume of the same track keeps the
    // position playback had reached instead.
    if (next.source == PlayerSource::browser)
        next.position = adjustedBrowserPosition(media(), currentPosition(now()), next);

    // A player can still report playing just after the user paused it here.
    if (m_lastUserPauseAt && secondsBetween(*m_lastUserPauseAt, now()) < pauseGraceSeconds
        && next.identity() == media().identity() && next.isPlaying)
        next.isPlaying = false;

    const MediaSnapshot prior = media();
    const bool trackChanged = prior.identity() != next.identity();
    const bool loadAssets = trackChanged || forceAssets;
    const bool started = shouldShowNowPlaying(prior, next, m_hasObservedMedia);

    // An unchanged sample keeps the old anchor, so the extrapolated position keeps running.
    if (next != media()) {
        setMediaAnchor(now());
        setMedia(next);
    }
    m_hasObservedMedia = true;

    if (started) {
        const SystemEvent banner = nowPlayingBanner(next);
        m_nowPlayingEventID = banner.id;
        showSystemEvent(banner);
    } else if ((prior.isPlaying && !next.isPlaying) || (prior.isAvailable() && !next.isAvailable())) {
        clearNowPlayingBanner();
    }

    publishWidgetSnapshot();

    if (!loadAssets)
        co_return;
    if (!artwork().isNull())
        setArtwork(QImage());

    if (!next.isAvailable()) {
        m_lyrics->clearLyrics();
        if (showsTrackDetails()) {
            setShowsTrackDetails(false);
            Q_EMIT layoutChanged();
        }
        co_return;
    }

    // Both fetches start now and run side by side; the lyrics feature drops its answer when
    // another track has been asked for meanwhile.
    QCoro::Task<QImage> artworkFetch = artworkService().artwork(next);
    QCoro::Task<void> lyricsFetch = m_lyrics->loadLyrics(next);
    const QImage image = co_await artworkFetch;
    if (!self)
        co_return;
    // The artwork shows once the lines have come too.
    co_await lyricsFetch;
    if (!self)
        co_return;
    // Another track is shown by now: the artwork belongs to the old one.
    if (media().identity() == next.identity())
        setArtwork(image);
}

void AppModel::send(const PlayerCommand &asked)
{
    trace("send"_L1);
    const std::optional<PlayerSource> source = media().source;
    if (!source)
        return;

    PlayerCommand command = asked;
    const QDateTime at = now();
    if (auto *seek = std::get_if<PlayerCommand::Seek>(&command.action)) {
        // A position that is no number counts as the start, here and at the player.
        if (!std::isfinite(seek->seconds))
            seek->seconds = 0;
        // A browser's position is not moved ahead of it: its re-read tells where it went.
        if (*source != PlayerSource::browser) {
            const double position = std::max(seek->seconds, 0.0);
            setMediaAnchor(at);
            editMedia([position](MediaSnapshot &shown) { shown.position = position; });
        }
    } else if (std::holds_alternative<PlayerCommand::Toggle>(command.action)) {
        if (media().isPlaying) {
            clearNowPlayingBanner();
            const double position = currentPosition(at);
            editMedia([position](MediaSnapshot &shown) {
                shown.position = position;
                shown.isPlaying = false;
            });
            m_lastUserPauseAt = at;
        } else {
            setMediaAnchor(at);
            editMedia([](MediaSnapshot &shown) { shown.isPlaying = true; });
            m_lastUserPauseAt.reset();
        }
    }

    ++m_pendingMediaCommands;
    const qint64 generation = ++m_mediaCommandGeneration;
    // Dropping the task detaches it: it runs on and settles the count itself.
    static_cast<void>(followMediaCommand(command, source, generation));
}

QCoro::Task<void> AppModel::followMediaCommand(PlayerCommand command, std::optional<PlayerSource> source,
                                               qint64 generation)
{
    const QPointer<AppModel> self(this);
    const CancellationToken stop = m_mediaStop.token;
    SleepClock &waits = clock();
    mediaService().invalidateBrowserCache();
    co_await mediaService().send(command, source);
    if (!self)
        co_return;
    co_await Async::sleep(commandReadDelay, stop, waits);
    if (!self)
        co_return;
    // A newer command reads the player for both.
    if (m_mediaCommandGeneration == generation) {
        m_mediaChangedDuringCommand = false;
        co_await refreshMedia(false);
        if (!self)
            co_return;
        if (std::holds_alternative<PlayerCommand::Toggle>(command.action)) {
            co_await Async::sleep(toggleSecondReadDelay, stop, waits);
            if (!self)
                co_return;
            if (m_mediaCommandGeneration == generation) {
                m_mediaChangedDuringCommand = false;
                co_await refreshMedia(false);
                if (!self)
                    co_return;
            }
        }
    }
    --m_pendingMediaCommands;
    if (m_pendingMediaCommands == 0 && std::exchange(m_mediaChangedDuringCommand, false))
        static_cast<void>(refreshMedia(false));
}

void AppModel::mediaKeyPressed(MediaKey key)
{
    // Answered at once; the command goes out on the next turn, decided on what shows then.
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            // A play key leaves playing media alone and a pause key paused media: toggling
            // would do the opposite of the key.
            if ((key == MediaKey::play && media().isPlaying) || (key == MediaKey::pause && !media().isPlaying))
                return;
            send(mediaKeyCommand(key));
        },
        Qt::QueuedConnection);
}

void AppModel::artworkStored(const QImage &previous)
{
    // The wave's colours are taken once per artwork here, not on every read of them.
    if (artwork().cacheKey() == previous.cacheKey() && !previous.isNull())
        return;
    setArtworkWaveColors(ArtworkPalette::colors(artwork()));
    setArtworkWaveAverage(ArtworkPalette::average(artwork()));
}
