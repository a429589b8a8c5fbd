#pragma once

#include "BrowserNowPlaying.h"
#include "PlayerBackend.h"

#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneModels/Media/PlayerCommand.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>

#include <memory>
#include <optional>
#include <utility>

/// Reads what the desktop's media players play and carries out player commands. Spotify is
/// the player named "org.mpris.MediaPlayer2.spotify"; the system's now-playing player is any
/// MPRIS player, browsers included. Nothing here reports an error: a player that cannot be
/// read offers nothing, and a command's effect shows in the next snapshot. GUI thread.
///
/// It has no timer: `changed()` tells when the players announced something, and callers read
/// a snapshot when they need one.
class MediaService : public QObject
{
    Q_OBJECT

public:
    using BrowserNowPlaying = ::BrowserNowPlaying;

    /// The least time between two reads of the system's now-playing player, in seconds.
    static constexpr double browserReadInterval = 3.0;

    /// Decides over the players of `backend`; `clock` times the now-playing reads and must
    /// outlive the service.
    MediaService(std::unique_ptr<PlayerBackend> backend, SleepClock &clock, QObject *parent = nullptr);
    ~MediaService() override;

    /// What plays now: a playing Spotify first, then the system's now-playing player, then a
    /// paused Spotify; the empty snapshot when nothing plays and nothing is paused. `previous`
    /// is the snapshot the caller shows now. Ends empty when the service is destroyed meanwhile.
    [[nodiscard]] virtual QCoro::Task<MediaSnapshot> snapshot(std::optional<MediaSnapshot> previous);
    /// The system's now-playing player as a browser snapshot, read at most once every 3
    /// seconds; none when it offers nothing acceptable. `allowLocalPlayerAttribution` accepts
    /// Spotify itself while it plays.
    [[nodiscard]] QCoro::Task<std::optional<MediaSnapshot>> browserSnapshot(bool allowLocalPlayerAttribution = false);
    /// Forgets the last now-playing read, so the next one asks the players again.
    virtual void invalidateBrowserCache();
    /// Carries `command` to the player of `source`; nothing for no source.
    virtual QCoro::Task<void> send(PlayerCommand command, std::optional<PlayerSource> source);

    /// The choice between the local players. With `preferPlaying`, only a playing one;
    /// without, the one `previous` came from keeps its place, else Spotify, else Music.
    [[nodiscard]] static std::optional<MediaSnapshot> resolve(const MediaSnapshot &spotify, const MediaSnapshot &music,
                                                              const std::optional<MediaSnapshot> &previous,
                                                              bool preferPlaying);
    /// Whether a now-playing client is an application other than Spotify and Music: decided by
    /// its desktop entry when it has one, else by its name.
    [[nodiscard]] static bool isBrowserClient(const std::optional<QString> &bundleID,
                                              const std::optional<QString> &displayName);
    /// A browser snapshot from the parts of a now-playing read; none without a title. Playing
    /// only at a rate of exactly 1.
    [[nodiscard]] static std::optional<MediaSnapshot>
    parseBrowser(const std::optional<QString> &title, const std::optional<QString> &artist,
                 const std::optional<QString> &album, double duration, double elapsed, double rate,
                 const std::optional<QString> &bundle, const std::optional<QString> &displayName);

Q_SIGNALS:
    /// Players appeared, went or announced new state; once per burst of announcements.
    void changed();

private:
    /// Positions already read during one snapshot, by bus name, so none is read twice.
    using PositionReads = QHash<QString, PlayerBackend::PositionReading>;

    [[nodiscard]] QCoro::Task<MediaSnapshot> spotifySnapshot(PositionReads &reads);
    [[nodiscard]] QCoro::Task<std::optional<MediaSnapshot>> readBrowser(bool allowLocalPlayerAttribution,
                                                                        PositionReads &reads);
    /// The player's state now, after a position read, or none when it has gone meanwhile.
    [[nodiscard]] QCoro::Task<std::optional<std::pair<PlayerState, PlayerBackend::PositionReading>>>
    readPlayer(QString busName, PositionReads &reads);
    [[nodiscard]] std::optional<PlayerState> player(const QString &busName) const;
    /// Moves the player `busName` to `seconds`, when it says it can seek.
    QCoro::Task<void> seekPlayer(QString busName, double seconds);

    std::unique_ptr<PlayerBackend> m_backend;
    SleepClock &m_clock;
    /// When the now-playing player was last read (set as the read starts), and what it gave.
    std::optional<SleepClock::Duration> m_lastBrowserPoll;
    std::optional<MediaSnapshot> m_lastBrowserSnapshot;
    /// Counts reads and forgettings, so a read overtaken by either stores nothing.
    quint64 m_browserGeneration = 0;
    LivenessGuard m_liveness;
};
