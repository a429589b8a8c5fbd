#pragma once

#include "MicrophoneControl.h"

/// The default source of the sound server (PulseAudio, or PipeWire through its PulseAudio
/// interface). Each call connects, asks and disconnects, waiting at most about a second.
class PulseMicrophoneControl final : public MicrophoneControl
{
public:
    [[nodiscard]] std::optional<bool> isMuted() override;
    bool setMuted(bool muted) override;
};
