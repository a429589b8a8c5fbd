#pragma once

#include "AudioOutputBackend.h"

#include "CorvaneModels/Media/AudioOutputDevice.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>
#include <optional>

/// Where sound goes: the sound server's outputs with their kind and which is the default,
/// switching the default, and the default output's volume. Reads answer at once from the
/// backend's mirror of the server; writes ask the server and answer with what it said.
/// GUI thread.
class AudioOutputService : public QObject
{
    Q_OBJECT

public:
    /// Seconds a write waits for the server's answer before it counts as refused.
    static constexpr double answerLimit = 2.0;

    /// Over `backend`, which it starts; `clock` times the writes and must outlive the service.
    explicit AudioOutputService(std::unique_ptr<AudioOutputBackend> backend,
                                SleepClock &clock = SleepClock::system(), QObject *parent = nullptr);
    ~AudioOutputService() override;

    /// The default output's `id`; none when the server names no default it listed.
    [[nodiscard]] std::optional<quint32> defaultOutputID() const;
    /// The outputs with a name, the default first, the rest in the server's order.
    [[nodiscard]] QList<AudioOutputDevice> outputDevices() const;
    /// The default output's volume, 0 to 1; none without a default or a known level.
    [[nodiscard]] std::optional<float> volume() const;

    /// Makes the output `id` the default: true once the server agreed; false for an unknown
    /// output, a refusal, no answer within answerLimit, or the service going away.
    [[nodiscard]] QCoro::Task<bool> setDefaultOutput(quint32 id);
    /// Sets the default output's volume to `volume`, held to 0…1: true once the server
    /// agreed; false without a default, when its level is fixed, for not-a-number, and as
    /// setDefaultOutput().
    [[nodiscard]] QCoro::Task<bool> setVolume(float volume);

    /// `volume` held to 0…1 (at or below 0 is 0, above 1 is 1); none for not-a-number.
    [[nodiscard]] static std::optional<float> clampedVolume(float volume);

Q_SIGNALS:
    /// The outputs, the default or its volume changed: read them again.
    void devicesChanged();

private:
    [[nodiscard]] std::optional<AudioSink> defaultSink() const;
    /// The server's answer to `reply`; false when it does not come within answerLimit.
    [[nodiscard]] static QCoro::Task<bool> answer(QFuture<bool> reply, SleepClock &clock);

    std::unique_ptr<AudioOutputBackend> m_backend;
    SleepClock &m_clock;
};
