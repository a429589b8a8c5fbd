#pragma once

#include "MicrophoneControl.h"

#include <QtCore/QFuture>

#include <memory>

class PulseConnection;

/// The sound server's default source through the shared connection. The monitor of an
/// output, which the server makes the default source when there is no microphone, is no
/// input device: it reads as none and cannot be muted here. Tells `changed` when the server
/// announces a change of its sources or of its defaults, through the connection's one
/// subscription; it does not connect by itself for that.
class PulseMicrophoneControl final : public MicrophoneControl
{
    Q_OBJECT

public:
    explicit PulseMicrophoneControl(std::shared_ptr<PulseConnection> connection);
    ~PulseMicrophoneControl() override;

    [[nodiscard]] QCoro::Task<std::optional<bool>> isMuted() override;
    [[nodiscard]] QCoro::Task<bool> setMuted(bool muted) override;

private:
    /// Reads the default source's mute, or sets it to `target`; the mute it has afterwards,
    /// none when there is no input device or the server did not answer.
    [[nodiscard]] QFuture<std::optional<bool>> ask(std::optional<bool> target);

    struct Watch;

    std::shared_ptr<PulseConnection> m_connection;
    std::shared_ptr<Watch> m_watch;
};
