/*
 * Answers every voice memo call at once with a refusal or an empty value, keeping no state and
 * emitting no signal.
 */
#pragma once

#include "VoiceMemoBackend.h"

#include <limits>

/// A system without audio: no input to record from, nothing plays.
class NullVoiceMemoBackend final : public VoiceMemoBackend
{
public:
    [[nodiscard]] bool hasInput() const override { return false; }
    [[nodiscard]] QCoro::Task<bool> startRecording(QString) override { co_return false; }
    void stopRecording() override { }
    [[nodiscard]] double recordedSeconds() const override { return 0; }
    // The value for silence; 0 would mean full scale on this decibel scale.
    [[nodiscard]] double takeInputDecibels() override { return -std::numeric_limits<double>::infinity(); }
    [[nodiscard]] bool play(const QString &) override { return false; }
    void stopPlayback() override { }
    [[nodiscard]] bool isPlaying() const override { return false; }
};
