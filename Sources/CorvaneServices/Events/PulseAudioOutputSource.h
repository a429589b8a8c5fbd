#pragma once

#include "AudioOutputSource.h"
#include "CorvaneServices/Audio/PulseConnection.h"

#include <QtCore/QHash>

#include <memory>

/// The default output (sink) of the sound server through libpulse, which PipeWire also
/// serves. What the connection reports on libpulse's thread is copied to this object's
/// thread, so every read answers at once from the last report. Device numbers are sink
/// index + 1.
class PulseAudioOutputSource : public AudioOutputSource
{
    Q_OBJECT

public:
    /// With a connection of its own.
    explicit PulseAudioOutputSource(QObject *parent = nullptr);
    /// On a connection shared with the other audio adapters.
    explicit PulseAudioOutputSource(std::shared_ptr<PulseConnection> connection, QObject *parent = nullptr);
    ~PulseAudioOutputSource() override;

    void start() override;

    [[nodiscard]] std::optional<quint32> defaultOutputDevice() const override;
    [[nodiscard]] bool readName(quint32 device, std::optional<QString> &name) const override;
    [[nodiscard]] bool hasMute(quint32 device) const override;
    [[nodiscard]] bool hasVolume(quint32 device) const override;
    [[nodiscard]] std::optional<float> volume(quint32 device) const override;
    [[nodiscard]] std::optional<bool> isMuted(quint32 device) const override;

    /// One sink as the server describes it.
    struct Sink {
        quint32 device = 0;
        QString name;
        QString description;
        float volume = 0;
        bool muted = false;
    };

    /// Called on this object's thread with each report of the server.
    void sinkReported(const Sink &sink);
    void sinkRemoved(quint32 device);
    void defaultSinkReported(const QString &name);

    struct Private;

private:
    void updateDefault();

    std::shared_ptr<PulseConnection> m_connection;
    std::shared_ptr<Private> d;
    bool m_started = false;
    QHash<quint32, Sink> m_sinks;
    QString m_defaultName;
    std::optional<quint32> m_default;
};
