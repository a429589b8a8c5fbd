/*
 * Builds the media feature, ties it to lyrics, banners and spectrum, and supplies its refresh
 * steps. Player changes travel through the media state: its change signal drives the spectrum and
 * reschedules the system loop. Media keys are only prepared while building; start() creates their
 * source and begins listening.
 */
#include "CorvaneFeatures/Media/MediaFeature.h"

#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneServices/Media/MediaKeySource.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include <utility>

using namespace Qt::StringLiterals;

MediaFeature *MediaFeature::make(FeatureBuild<MediaFeature> &build)
{
    AppServices &services = build.services();
    LyricsFeature &lyrics = build.feature<LyricsFeature>();
    // Both lambdas hold lyrics by reference, so it must live as long as they can be called.
    auto *media = new MediaFeature(build.context(), MediaServices{
        .players = services.mediaService(),
        .artwork = services.artworkService(),
        .loadLyrics = [&lyrics](MediaSnapshot track) { return lyrics.loadLyrics(std::move(track)); },
        .clearLyrics = [&lyrics] { lyrics.clearLyrics(); },
    }, build.owner());
    // Lyrics and media need each other, so this half of the link waits until media exists.
    lyrics.followPlayer(*media);
    media->m_makeMediaKeys = [&services] { return services.mediaKeySource(); };
    SystemBannersFeature &banners = build.feature<SystemBannersFeature>();
    connect(media, &MediaFeature::nowPlayingStarted, &banners, &SystemBannersFeature::showNowPlayingBanner);
    connect(media, &MediaFeature::nowPlayingStopped, &banners, &SystemBannersFeature::clearNowPlayingBanner);
    // The spectrum follows what plays.
    AudioSpectrumFeature &spectrum = build.feature<AudioSpectrumFeature>();
    const CompactWaveFeature &wave = build.feature<CompactWaveFeature>();
    // The signal reports only later changes, so the track already in the state is handed over
    // first.
    spectrum.setTrack(media->state()->media().identity());
    connect(media->state(), &MediaState::mediaChanged, &spectrum, [media, &spectrum, &wave] {
        const MediaSnapshot &shown = media->state()->media();
        // The wave setting is read at each media change; switching it alone does not reach the
        // spectrum through this connection.
        spectrum.followPlaying(shown.identity(), shown.isPlaying, wave.state()->pcmReactiveEnabled());
    });
    return media;
}

void MediaFeature::start()
{
    followMediaPlayers();
    // A repeated start() keeps the existing key source, so presses are not connected twice.
    if (m_mediaKeys || !m_makeMediaKeys)
        return;
    m_context.traceOperation("setupRemoteCommands"_L1);
    m_mediaKeys = m_makeMediaKeys();
    // The press is answered at once; the command goes out on the next turn.
    connect(m_mediaKeys.get(), &MediaKeySource::pressed, this, &MediaFeature::mediaKeyPressed);
    m_mediaKeys->listen();
}

// The flag is set before the command check and the wait. A first call during a command therefore
// uses up the one read, and a call made while the read is suspended starts no second one.
QCoro::Task<void> MediaFeature::readPlayersOnce()
{
    // The player is read once here; after that its own announcements bring each change. A
    // player command under way settles the state itself; reading now would undo it.
    if (!std::exchange(m_playersRead, true) && !commandUnderWay())
        co_await refreshMedia(false);
}

FeatureRefresh MediaFeature::refreshes()
{
    return FeatureRefresh{
        .passes = {
            {.pass = RefreshPass::all, .order = 0, .run = [this] { return refreshMedia(true); }},
            // The position estimate counts on from the wake, not across the sleep.
            PassStep::now(RefreshPass::wake, 10, {}, [this] { restartPositionClock(); }),
        },
        .systemLoop = {{
            .order = 60,
            .run = [this] { return readPlayersOnce(); },
            .quickens = [this] { return m_state->media().isPlaying; },
        }},
        .followForSystemLoop = [this](QObject *context, const std::function<void()> &reschedule) {
            // The quickens answer depends on whether media is playing, so a media change must
            // reschedule the loop.
            connect(m_state, &MediaState::mediaChanged, context, reschedule);
        },
    };
}
#include "moc_MediaSnapshotValueType.cpp"
