#pragma once

#include "BrowserNowPlaying.h"
#include "PlayerState.h"

#include "CorvaneModels/Media/MediaSnapshot.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <optional>

/// Turning what MPRIS players announce into the media service's values. A value of another
/// D-Bus type than MPRIS gives it is treated as absent, never converted.
namespace MprisConversion {

/// `value` with the D-Bus wrappers taken off: a variant unwrapped, and a text list or a
/// string-keyed map still in D-Bus form decoded (also inside maps), so the rest can test types.
[[nodiscard]] QVariant plain(const QVariant &value);
/// Every value of `properties` made plain().
[[nodiscard]] QVariantMap plain(const QVariantMap &properties);

/// A number of any D-Bus numeric type; none for anything else (Booleans and texts included).
[[nodiscard]] std::optional<double> number(const QVariant &value);
/// Microseconds as seconds, a negative value as 0; none when `microseconds` is no number.
[[nodiscard]] std::optional<double> seconds(const QVariant &microseconds);
[[nodiscard]] std::optional<double> seconds(std::optional<double> microseconds);
/// A text; none for any other type.
[[nodiscard]] std::optional<QString> text(const QVariant &value);
/// The artists of a track: a list joined with ", ", or a single text as it stands.
[[nodiscard]] std::optional<QString> artists(const QVariant &value);
/// The track's artwork address (mpris:artUrl) when it is a valid address; none otherwise.
[[nodiscard]] std::optional<QUrl> artworkAddress(const QVariant &value);

/// The player's playback status ("Playing", "Paused", "Stopped"); none when not reported.
[[nodiscard]] std::optional<QString> playbackStatus(const PlayerState &player);
/// The object path of the loaded track; none when the player names none (or NoTrack).
[[nodiscard]] std::optional<QString> trackId(const PlayerState &player);
/// Whether the player says it can seek; false when it does not say.
[[nodiscard]] bool canSeek(const PlayerState &player);

/// Spotify's snapshot from its announced state and a position just read (microseconds):
/// the empty snapshot while it is stopped or reports no status.
[[nodiscard]] MediaSnapshot spotifySnapshot(const PlayerState &player, std::optional<double> positionMicroseconds);
/// The now-playing record of a player and a position just read (microseconds). Its rate is the
/// player's Rate (1.0 when absent) while playing, else 0: MPRIS keeps Rate at 1.0 when paused.
[[nodiscard]] BrowserNowPlaying nowPlaying(const PlayerState &player, std::optional<double> positionMicroseconds);

/// The system's now-playing player: the one that most recently started playing, else the one
/// most recently paused. Stopped players never count.
[[nodiscard]] std::optional<PlayerState> nowPlayingPlayer(const QList<PlayerState> &players);

} // namespace MprisConversion
