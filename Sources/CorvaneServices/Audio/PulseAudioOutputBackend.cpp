/*
 * Forwards reads and writes to the shared sink client and folds its five change signals into one
 * changed(). The first signal of a burst raises a flag and queues a zero-length timer; later ones
 * return early until the timer fires.
 */
#include "PulseAudioOutputBackend.h"

#include "PulseSinkClient.h"

#include <QtCore/QTimer>

#include <utility>

PulseAudioOutputBackend::PulseAudioOutputBackend(std::shared_ptr<PulseSinkClient> client, QObject *parent)
    : AudioOutputBackend(parent)
    , m_client(std::move(client))
{
    const PulseSinkClient *sinks = m_client.get();
    connect(sinks, &PulseSinkClient::sinksCleared, this, &PulseAudioOutputBackend::announce);
    connect(sinks, &PulseSinkClient::sinkAdded, this, &PulseAudioOutputBackend::announce);
    connect(sinks, &PulseSinkClient::sinkUpdated, this, &PulseAudioOutputBackend::announce);
    connect(sinks, &PulseSinkClient::sinkRemoved, this, &PulseAudioOutputBackend::announce);
    connect(sinks, &PulseSinkClient::defaultSinkChanged, this, &PulseAudioOutputBackend::announce);
}

PulseAudioOutputBackend::~PulseAudioOutputBackend() = default;

void PulseAudioOutputBackend::start()
{
    m_client->start();
}

QList<AudioSink> PulseAudioOutputBackend::sinks() const
{
    return m_client->sinks().values();
}

QString PulseAudioOutputBackend::defaultSinkName() const
{
    return m_client->defaultSinkName();
}

QFuture<bool> PulseAudioOutputBackend::setDefaultSink(const AudioSink &sink)
{
    return m_client->setDefaultSink(sink.name);
}

QFuture<bool> PulseAudioOutputBackend::setVolume(const AudioSink &sink, float volume)
{
    // The client addresses a volume change by the sink's index, whereas the default is set by
    // name.
    return m_client->setVolume(sink.index, volume);
}

void PulseAudioOutputBackend::announce()
{
    if (std::exchange(m_announcing, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // Cleared before emitting, so a report that arrives while listeners react queues another
        // round instead of being lost.
        m_announcing = false;
        Q_EMIT changed();
    });
}

#include "moc_PulseAudioOutputBackend.cpp"
