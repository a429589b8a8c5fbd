#pragma once

#include <optional>

/// The mute switch of the default input device.
class MicrophoneControl
{
public:
    virtual ~MicrophoneControl() = default;

    /// Whether the default input is muted; none when there is no input or it cannot be read.
    [[nodiscard]] virtual std::optional<bool> isMuted() = 0;
    /// Mutes or unmutes the default input; false when there is none or the change failed.
    virtual bool setMuted(bool muted) = 0;
};
