#pragma once

#include "CorvaneModels/Media/PlayerCommand.h"

/// The media keys the media feature answers.
enum class MediaKey {
    play,
    pause,
    togglePlayPause,
    nextTrack,
    previousTrack,
};

/// The player command a media key sends. A command has no separate play and pause, so both
/// toggle whatever the player is doing.
[[nodiscard]] constexpr PlayerCommand mediaKeyCommand(MediaKey key)
{
    switch (key) {
    case MediaKey::play:
    case MediaKey::pause:
    case MediaKey::togglePlayPause:
        return {PlayerCommand::Toggle{}};
    case MediaKey::nextTrack:
        return {PlayerCommand::Next{}};
    case MediaKey::previousTrack:
        return {PlayerCommand::Previous{}};
    }
    return {PlayerCommand::Toggle{}};
}
