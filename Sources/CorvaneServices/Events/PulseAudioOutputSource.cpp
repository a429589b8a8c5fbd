#include "PulseAudioOutputSource.h"

#include "CorvaneServices/Audio/PulseSinkClient.h"

#include <utility>

namespace {

quint32 deviceOf(quint32 sinkIndex)
{
    return sinkIndex + 1;
}

/// The sink numbered `device`, or null.
const AudioSink *sinkOf(const PulseSinkClient &client, quint32 device)
{
    if (device == 0)
        return nullptr;
    const auto found = client.sinks().constFind(device - 1);
    return found == client.sinks().cend() ? nullptr : &*found;
}

} // namespace

PulseAudioOutputSource::PulseAudioOutputSource(std::shared_ptr<PulseSinkClient> client, QObject *parent)
    : AudioOutputSource(parent)
    , m_client(std::move(client))
{
    const PulseSinkClient *source = m_client.get();
    connect(source, &PulseSinkClient::sinksCleared, this, &PulseAudioOutputSource::updateDefault);
    connect(source, &PulseSinkClient::sinkAdded, this, &PulseAudioOutputSource::updateDefault);
    connect(source, &PulseSinkClient::sinkRemoved, this, &PulseAudioOutputSource::updateDefault);
    connect(source, &PulseSinkClient::defaultSinkChanged, this, &PulseAudioOutputSource::updateDefault);
    connect(source, &PulseSinkClient::sinkUpdated, this, [this](const AudioSink &before, const AudioSink &after) {
        if (before.name != after.name)
            updateDefault();
        if (before.volume != after.volume)
            Q_EMIT volumeChanged(deviceOf(after.index));
        if (before.muted != after.muted)
            Q_EMIT muteChanged(deviceOf(after.index));
    });
}

PulseAudioOutputSource::~PulseAudioOutputSource() = default;

void PulseAudioOutputSource::start()
{
    m_client->start();
}

std::optional<quint32> PulseAudioOutputSource::defaultOutputDevice() const
{
    return m_default;
}

bool PulseAudioOutputSource::readName(quint32 device, std::optional<QString> &name) const
{
    const AudioSink *sink = sinkOf(*m_client, device);
    if (!sink)
        return false;
    if (!sink->description.isEmpty())
        name = sink->description;
    return true;
}

bool PulseAudioOutputSource::hasMute(quint32 device) const
{
    return sinkOf(*m_client, device) != nullptr;
}

bool PulseAudioOutputSource::hasVolume(quint32 device) const
{
    const AudioSink *sink = sinkOf(*m_client, device);
    return sink && sink->volume;
}

std::optional<float> PulseAudioOutputSource::volume(quint32 device) const
{
    const AudioSink *sink = sinkOf(*m_client, device);
    return sink ? sink->volume : std::nullopt;
}

std::optional<bool> PulseAudioOutputSource::isMuted(quint32 device) const
{
    const AudioSink *sink = sinkOf(*m_client, device);
    return sink ? std::optional(sink->muted) : std::nullopt;
}

void PulseAudioOutputSource::updateDefault()
{
    std::optional<quint32> device;
    const QString defaultName = m_client->defaultSinkName();
    for (const AudioSink &sink : m_client->sinks()) {
        if (sink.name == defaultName) {
            device = deviceOf(sink.index);
            break;
        }
    }
    if (device == m_default)
        return;
    m_default = device;
    Q_EMIT defaultOutputChanged();
}

#include "moc_PulseAudioOutputSource.cpp"
#include "moc_AudioOutputSource.cpp"
