#pragma once

#include <variant>

/// What the user asks a player to do; the media service sends it to the snapshot's player.
struct PlayerCommand {
    /// Move the playback position; the media service sends a negative position as 0.
    struct Seek {
        double seconds = 0; ///< from the start of the track
        friend bool operator==(const Seek &, const Seek &) = default;
    };
    struct Previous {
        friend bool operator==(const Previous &, const Previous &) = default;
    };
    /// Play when paused, pause when playing.
    struct Toggle {
        friend bool operator==(const Toggle &, const Toggle &) = default;
    };
    struct Next {
        friend bool operator==(const Next &, const Next &) = default;
    };

    std::variant<Seek, Previous, Toggle, Next> action;

    friend bool operator==(const PlayerCommand &, const PlayerCommand &) = default;
};
