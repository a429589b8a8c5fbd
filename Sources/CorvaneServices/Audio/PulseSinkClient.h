#pragma once

#include "AudioSink.h"
#include "PulseConnection.h"

#include <QtCore/QFuture>
#include <QtCore/QMap>
#include <QtCore/QObject>

#include <memory>

/// The sound server's outputs (sinks) and its default output, followed through the one shared
/// connection. What libpulse reports on its own thread is copied to this object's thread, so
/// every read answers at once from the last report; writes are answered by the server.
class PulseSinkClient final : public QObject
{
    Q_OBJECT

public:
    explicit PulseSinkClient(std::shared_ptr<PulseConnection> connection, QObject *parent = nullptr);
    ~PulseSinkClient() override;

    /// Starts following the server; later calls do nothing.
    void start();

    /// By the server's index, in the server's order.
    [[nodiscard]] const QMap<quint32, AudioSink> &sinks() const { return m_sinks; }
    /// Empty until the server named one.
    [[nodiscard]] QString defaultSinkName() const { return m_defaultName; }

    /// Makes the sink named `name` the default; true once the server agreed.
    [[nodiscard]] QFuture<bool> setDefaultSink(const QString &name);
    /// Sets the loudest channel of sink `index` to `volume` (1 = the normal level), keeping the
    /// balance between channels; true once the server agreed.
    [[nodiscard]] QFuture<bool> setVolume(quint32 index, float volume);

    struct Private;

Q_SIGNALS:
    /// The server was met (again) and what the last one said was dropped: it may number its
    /// sinks anew.
    void sinksCleared();
    /// A sink not known before.
    void sinkAdded(const AudioSink &sink);
    /// A known sink changed; both forms are given so listeners can tell what moved.
    void sinkUpdated(const AudioSink &before, const AudioSink &after);
    void sinkRemoved(const AudioSink &sink);
    void defaultSinkChanged();

private:
    void serverConnected();
    void sinkReported(const AudioSink &sink);
    void sinkGone(quint32 index);
    void defaultSinkReported(const QString &name);

    std::shared_ptr<PulseConnection> m_connection;
    std::shared_ptr<Private> d;
    bool m_started = false;
    QMap<quint32, AudioSink> m_sinks;
    QString m_defaultName;
};
