#pragma once

#include "AudioOutputBackend.h"
#include "PulseConnection.h"

#include <QtCore/QMap>

#include <memory>

/// The sound server's outputs (sinks) through libpulse, which PipeWire also serves. What the
/// connection reports on libpulse's thread is copied to this object's thread, so reads answer
/// at once from the last report; writes are answered by the server on libpulse's thread.
class PulseAudioOutputBackend final : public AudioOutputBackend
{
    Q_OBJECT

public:
    /// On a connection shared with the other audio adapters.
    explicit PulseAudioOutputBackend(std::shared_ptr<PulseConnection> connection, QObject *parent = nullptr);
    ~PulseAudioOutputBackend() override;

    void start() override;
    [[nodiscard]] QList<AudioSink> sinks() const override;
    [[nodiscard]] QString defaultSinkName() const override;
    [[nodiscard]] QFuture<bool> setDefaultSink(const AudioSink &sink) override;
    [[nodiscard]] QFuture<bool> setVolume(const AudioSink &sink, float volume) override;

    struct Private;

private:
    void serverConnected();
    void sinkReported(const AudioSink &sink);
    void sinkRemoved(quint32 index);
    void defaultSinkReported(const QString &name);
    /// Tells listeners once for a burst of reports.
    void announce();

    std::shared_ptr<PulseConnection> m_connection;
    std::shared_ptr<Private> d;
    bool m_started = false;
    bool m_announcing = false;
    /// By index: the server's order.
    QMap<quint32, AudioSink> m_sinks;
    QString m_defaultName;
};
