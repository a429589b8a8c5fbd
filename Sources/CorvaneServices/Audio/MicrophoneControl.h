#pragma once

#include <QtCore/QObject>

#include <QCoro/QCoroTask>

#include <optional>

/// The mute switch of the default input device. Calls answer asynchronously on the caller's
/// thread; none waits on it.
class MicrophoneControl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~MicrophoneControl() override = default;

    /// Whether the default input is muted; none when there is no input or it cannot be read.
    [[nodiscard]] virtual QCoro::Task<std::optional<bool>> isMuted() = 0;
    /// Mutes or unmutes the default input; false when there is none or the change failed.
    [[nodiscard]] virtual QCoro::Task<bool> setMuted(bool muted) = 0;

Q_SIGNALS:
    /// The default input, or its mute, may have changed: a reading now may differ.
    void changed();
};
