#pragma once

#include "CorvaneServices/Media/MediaKey.h"
#include "CorvaneModels/Media/PlayerCommand.h"

#include <QtTest/QTest>

#include <optional>

/// What each media key sends to a player that is playing or paused, as a data table of the
/// columns "playing", "key" and "sent" (none when the key leaves the player as it is).
namespace MediaKeyTable {

inline void addRows()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<MediaKey>("key");
    QTest::addColumn<std::optional<PlayerCommand>>("sent");

    const std::optional<PlayerCommand> nothing;
    const std::optional<PlayerCommand> toggle = PlayerCommand{PlayerCommand::Toggle{}};
    QTest::newRow("play while playing: left playing") << true << MediaKey::play << nothing;
    QTest::newRow("play while paused: plays") << false << MediaKey::play << toggle;
    QTest::newRow("pause while playing: pauses") << true << MediaKey::pause << toggle;
    QTest::newRow("pause while paused: left paused") << false << MediaKey::pause << nothing;
    QTest::newRow("play/pause while playing") << true << MediaKey::togglePlayPause << toggle;
    QTest::newRow("play/pause while paused") << false << MediaKey::togglePlayPause << toggle;
    QTest::newRow("next track") << true << MediaKey::nextTrack << std::optional<PlayerCommand>(PlayerCommand{PlayerCommand::Next{}});
    QTest::newRow("previous track")
        << false << MediaKey::previousTrack << std::optional<PlayerCommand>(PlayerCommand{PlayerCommand::Previous{}});
}

} // namespace MediaKeyTable
