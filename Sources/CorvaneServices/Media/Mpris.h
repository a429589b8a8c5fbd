#pragma once

#include "CorvaneServices/Bus/DBusTarget.h"

#include <QtCore/QString>

/// The media player interfaces every MPRIS player offers on the session bus, named once for
/// the backend and the fakes of the tests.
namespace Mpris {

/// Every player's one object.
inline const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
inline const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
inline const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
/// The bus name Spotify's desktop client takes.
inline const QString spotifyBusName = QStringLiteral("org.mpris.MediaPlayer2.spotify");
/// The track id a player reports when no track is loaded; it names no track to seek in.
inline const QString noTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

/// Whether a bus name is an MPRIS player's: the prefix and something after it.
[[nodiscard]] inline bool isPlayerName(const QString &busName)
{
    const QLatin1StringView prefix("org.mpris.MediaPlayer2.");
    return busName.startsWith(prefix) && busName.size() > prefix.size();
}

[[nodiscard]] inline DBusTarget root(const QString &busName) { return {busName, objectPath, rootInterface}; }
[[nodiscard]] inline DBusTarget player(const QString &busName) { return {busName, objectPath, playerInterface}; }

/// Root properties.
inline const QString identity = QStringLiteral("Identity");
inline const QString desktopEntry = QStringLiteral("DesktopEntry");

/// Player properties.
inline const QString playbackStatus = QStringLiteral("PlaybackStatus");
inline const QString rate = QStringLiteral("Rate");
inline const QString metadata = QStringLiteral("Metadata");
inline const QString canSeek = QStringLiteral("CanSeek");
/// Microseconds; players do not signal it as it moves, so it is read when needed.
inline const QString position = QStringLiteral("Position");

/// Player methods.
inline const QString playPause = QStringLiteral("PlayPause");
inline const QString next = QStringLiteral("Next");
inline const QString previous = QStringLiteral("Previous");
/// SetPosition(o track, x microseconds).
inline const QString setPosition = QStringLiteral("SetPosition");
/// Seek(x microseconds, relative).
inline const QString seek = QStringLiteral("Seek");
/// Player signal: Seeked(x microseconds), a jump of the position.
inline const QString seeked = QStringLiteral("Seeked");

/// Playback states.
inline const QString playing = QStringLiteral("Playing");
inline const QString paused = QStringLiteral("Paused");
inline const QString stopped = QStringLiteral("Stopped");

/// Metadata keys.
inline const QString trackId = QStringLiteral("mpris:trackid");
inline const QString length = QStringLiteral("mpris:length");
inline const QString artUrl = QStringLiteral("mpris:artUrl");
inline const QString title = QStringLiteral("xesam:title");
inline const QString artist = QStringLiteral("xesam:artist");
inline const QString album = QStringLiteral("xesam:album");

} // namespace Mpris
