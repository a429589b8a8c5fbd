#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>

/// One MPRIS player as its last announcements left it. Values keep the D-Bus types the player
/// sent, so a wrongly typed one can be told apart when it is read.
struct PlayerState {
    /// The player's well-known name ("org.mpris.MediaPlayer2.firefox.instance42").
    QString busName;
    /// Properties of the root interface (Identity, DesktopEntry, …).
    QVariantMap root;
    /// Properties of the player interface (PlaybackStatus, Rate, Metadata, CanSeek, …).
    QVariantMap player;
    /// Grows each time a player's playback status changes; the player with the larger value
    /// entered its current status later.
    quint64 statusOrder = 0;

    friend bool operator==(const PlayerState &, const PlayerState &) = default;
};
