#pragma once

#include "CorvaneServices/Media/VoiceMemoBackend.h"

/// A computer without a microphone or speakers: nothing records and nothing plays.
class SilentVoiceMemoBackend final : public VoiceMemoBackend
{
public:
    [[nodiscard]] bool hasInput() const override { return false; }
    QCoro::Task<bool> startRecording(QString) override { co_return false; }
    void stopRecording() override { }
    [[nodiscard]] double recordedSeconds() const override { return 0; }
    double takeInputDecibels() override { return 0; }
    bool play(const QString &) override { return false; }
    void stopPlayback() override { }
    [[nodiscard]] bool isPlaying() const override { return false; }
};
