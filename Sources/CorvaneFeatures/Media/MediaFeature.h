#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneServices/Media/MediaKey.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneModels/Media/PlayerCommand.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class MediaKeySource;
class CompactWaveFeature;
class AudioSpectrumFeature;
class SystemBannersFeature;
class LyricsFeature;
class ArtworkService;
class MediaService;

/// What the playing track is read, commanded and decorated with; each outlives the feature.
struct MediaServices {
    /// The players: their snapshot, their announcements and the commands sent to them.
    MediaService &players;
    /// The track's artwork.
    ArtworkService &artwork;
    /// Finds the track's lyrics; the artwork shows once they have come too.
    std::function<QCoro::Task<void>(MediaSnapshot)> loadLyrics;
    /// Empties the lyrics when no track is left.
    std::function<void()> clearLyrics;
};

/// Now playing: the followed player's track and its artwork, its position, the commands sent
/// to the player (from the views, the media keys and other features) and the track details
/// view. The one writer of its state; the panel's media views, the lyrics, the lock screen,
/// the Dashboard and the tray read the state and call these operations. Whether a new track
/// gets a banner is the model's: the feature only says that one started or stopped.
class MediaFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its players.")
    Q_PROPERTY(MediaState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("media"); }
    using Needs = FeatureNeeds<LyricsFeature, SystemBannersFeature, AudioSpectrumFeature, CompactWaveFeature>;
    /// Made from its services and the features it needs (MediaFeature+Registration.cpp).
    [[nodiscard]] static MediaFeature *make(FeatureBuild<MediaFeature> &build);
    /// Follows the players and takes the media keys.
    void start() override;
    /// Its part of a full refresh and of a wake, and the system loop's one read of the players.
    [[nodiscard]] FeatureRefresh refreshes() override;
    /// The media keys are taken (once, at the start).
    [[nodiscard]] bool remoteCommandsConfigured() const { return m_mediaKeys != nullptr; }

    MediaFeature(FeatureContext context, MediaServices services, QObject *parent = nullptr);
    ~MediaFeature() override;

    [[nodiscard]] MediaState *state() const { return m_state; }

    /// Reads the players again whenever they announce a change; nothing asks them while
    /// nothing changes.
    void followMediaPlayers();
    /// Reads the followed player; a new track (or `forceAssets`) fetches its artwork and lyrics.
    QCoro::Task<void> refreshMedia(bool forceAssets = false);
    /// Reads the playing track again and fetches its artwork and lyrics anew; returns at once.
    Q_INVOKABLE void reloadLyrics();

    /// Sends `command` to the player of the shown track and shows its effect at once; the
    /// player is read again as the command settles. Nothing without a player.
    void send(const PlayerCommand &command);
    /// The views' commands: "toggle", "previous", "next", or "seek" to `seconds`; anything
    /// else changes nothing.
    Q_INVOKABLE void send(const QString &command, double seconds);
    /// A media key: answered at once, the command goes out on the next turn. A play key
    /// leaves playing media alone and a pause key paused media.
    void mediaKeyPressed(MediaKey key);
    /// Pauses the track when it plays.
    void pausePlayback();

    /// The playback position at `date`: a playing track has moved on from its sample, never
    /// past its length.
    Q_INVOKABLE double currentPosition(const QDateTime &date) const;
    /// The playback position now.
    Q_INVOKABLE double currentPosition() const;
    /// The position counts on from now, as after a sleep.
    void restartPositionClock();
    /// A player command is under way: it reads the player itself as it settles.
    [[nodiscard]] bool commandUnderWay() const { return m_pendingMediaCommands > 0; }

    /// Opens or closes the track details view of the track there is; nothing without one.
    Q_INVOKABLE void toggleTrackDetails();

    /// A pass saw a track start playing, as the now-playing banner is shown for: a newly
    /// playing track, or another track while one played, after the first pass.
    [[nodiscard]] static bool shouldShowNowPlaying(const MediaSnapshot &previous, const MediaSnapshot &next,
                                                   bool hasObservedMedia);
    /// Playing began, whatever the track: nothing played before and something plays now.
    [[nodiscard]] static bool didStartPlaying(const MediaSnapshot &previous, const MediaSnapshot &next,
                                              bool hasObservedMedia);
    /// The position kept for a browser's new sample: the live one across a pause of the same
    /// track, the paused one across its resume, else the sample's.
    [[nodiscard]] static double adjustedBrowserPosition(const MediaSnapshot &previous, double live,
                                                        const MediaSnapshot &next);

    // What tests set up and look at.
    [[nodiscard]] bool hasObservedMedia() const { return m_hasObservedMedia; }
    void setHasObservedMedia(bool observed) { m_hasObservedMedia = observed; }
    [[nodiscard]] qint64 pendingMediaCommands() const { return m_pendingMediaCommands; }
    void setPendingMediaCommands(qint64 count) { m_pendingMediaCommands = count; }
    [[nodiscard]] qint64 mediaCommandGeneration() const { return m_mediaCommandGeneration; }
    [[nodiscard]] const std::optional<QDateTime> &lastUserPauseAt() const { return m_lastUserPauseAt; }
    void setLastUserPauseAt(const std::optional<QDateTime> &at) { m_lastUserPauseAt = at; }

Q_SIGNALS:
    /// A track started playing (see shouldShowNowPlaying): the model shows its banner.
    void nowPlayingStarted(const MediaSnapshot &track);
    /// Playing stopped or the player went: the model takes the now-playing banner away.
    void nowPlayingStopped();
    /// A pass read the players, whether or not anything changed.
    void mediaRefreshed();

private:
    /// The system loop's one read of the players.
    QCoro::Task<void> readPlayersOnce();
    /// The media keys' source, made as the feature starts; set by make(), so a bare feature takes none.
    std::function<std::unique_ptr<MediaKeySource>()> m_makeMediaKeys;
    std::unique_ptr<MediaKeySource> m_mediaKeys;
    bool m_playersRead = false; ///< the system loop has read the players once
    /// Stores a new sample and its anchor.
    void showMedia(const MediaSnapshot &media, const QDateTime &anchor);
    /// Stores the artwork and the wave's colours taken from it.
    void showArtwork(const QImage &image);
    QCoro::Task<void> followMediaCommand(PlayerCommand command, std::optional<PlayerSource> source,
                                         qint64 generation);

    FeatureContext m_context;
    MediaServices m_services;
    MediaState *m_state;
    bool m_hasObservedMedia = false;          ///< a pass has completed once
    std::optional<QDateTime> m_lastUserPauseAt;
    qint64 m_mediaCommandGeneration = 0;
    qint64 m_pendingMediaCommands = 0;        ///< commands sent and not settled
    bool m_changedDuringCommand = false;      ///< an announcement came while a command settled
    /// Ends the commands' waits with the feature.
    struct Stop {
        CancellationToken token;
        Stop() = default;
        Stop(const Stop &) = delete;
        Stop &operator=(const Stop &) = delete;
        ~Stop() { token.cancel(); }
    };
    Stop m_stop;
    LivenessGuard m_liveness; ///< last: ends first
};
