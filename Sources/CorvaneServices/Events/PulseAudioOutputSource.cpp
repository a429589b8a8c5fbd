#include "PulseAudioOutputSource.h"

#include <QtCore/QMetaObject>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

/// Listens on the shared connection; every callback runs on libpulse's thread and only
/// posts copies to the owner, while it is still attached.
struct PulseAudioOutputSource::Private : PulseConnection::Listener {
    PulseAudioOutputSource *owner = nullptr;

    void connected(pa_context *context) override
    {
        if (!isAttached())
            return;
        unrefOperation(pa_context_get_sink_info_list(context, &Private::sinkInfo, this));
        unrefOperation(pa_context_get_server_info(context, &Private::serverInfo, this));
    }

    void changed(pa_context *context, int type, uint32_t index) override
    {
        if (!isAttached())
            return;
        const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const int kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
            unrefOperation(pa_context_get_server_info(context, &Private::serverInfo, this));
        } else if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
            if (kind == PA_SUBSCRIPTION_EVENT_REMOVE)
                post([owner = owner, device = index + 1] { owner->sinkRemoved(device); });
            else
                unrefOperation(pa_context_get_sink_info_by_index(context, index, &Private::sinkInfo, this));
        }
    }

    static void unrefOperation(pa_operation *operation)
    {
        if (operation)
            pa_operation_unref(operation);
    }

    static void serverInfo(pa_context *, const pa_server_info *info, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (!self->isAttached())
            return;
        const QString name = info && info->default_sink_name ? QString::fromUtf8(info->default_sink_name) : QString();
        self->post([owner = self->owner, name] { owner->defaultSinkReported(name); });
    }

    static void sinkInfo(pa_context *, const pa_sink_info *info, int last, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (last != 0 || !info || !self->isAttached())
            return;
        Sink sink;
        sink.device = info->index + 1;
        sink.name = QString::fromUtf8(info->name ? info->name : "");
        sink.description = QString::fromUtf8(info->description ? info->description : "");
        sink.volume = static_cast<float>(pa_cvolume_avg(&info->volume)) / static_cast<float>(PA_VOLUME_NORM);
        sink.muted = info->mute != 0;
        self->post([owner = self->owner, sink] { owner->sinkReported(sink); });
    }

    template<class Function>
    void post(Function function)
    {
        // Queued, so dropped by Qt when the owner is destroyed before it runs; the owner
        // detaches before it goes, so nothing is posted to it afterwards.
        QMetaObject::invokeMethod(owner, std::move(function), Qt::QueuedConnection);
    }
};

PulseAudioOutputSource::PulseAudioOutputSource(QObject *parent)
    : PulseAudioOutputSource(std::make_shared<PulseConnection>(), parent)
{
}

PulseAudioOutputSource::PulseAudioOutputSource(std::shared_ptr<PulseConnection> connection, QObject *parent)
    : AudioOutputSource(parent)
    , m_connection(std::move(connection))
    , d(std::make_shared<Private>())
{
    d->owner = this;
}

PulseAudioOutputSource::~PulseAudioOutputSource()
{
    m_connection->removeListener(d);
}

void PulseAudioOutputSource::start()
{
    if (m_started)
        return;
    m_started = true;
    m_connection->addListener(d);
    m_connection->connect();
}

std::optional<quint32> PulseAudioOutputSource::defaultOutputDevice() const
{
    return m_default;
}

bool PulseAudioOutputSource::readName(quint32 device, std::optional<QString> &name) const
{
    const auto found = m_sinks.constFind(device);
    if (found == m_sinks.cend())
        return false;
    if (!found->description.isEmpty())
        name = found->description;
    return true;
}

bool PulseAudioOutputSource::hasMute(quint32 device) const
{
    return m_sinks.contains(device);
}

bool PulseAudioOutputSource::hasVolume(quint32 device) const
{
    return m_sinks.contains(device);
}

std::optional<float> PulseAudioOutputSource::volume(quint32 device) const
{
    const auto found = m_sinks.constFind(device);
    return found == m_sinks.cend() ? std::nullopt : std::optional(found->volume);
}

std::optional<bool> PulseAudioOutputSource::isMuted(quint32 device) const
{
    const auto found = m_sinks.constFind(device);
    return found == m_sinks.cend() ? std::nullopt : std::optional(found->muted);
}

void PulseAudioOutputSource::sinkReported(const Sink &sink)
{
    const auto previous = m_sinks.constFind(sink.device);
    const bool known = previous != m_sinks.cend();
    const bool volumeMoved = known && previous->volume != sink.volume;
    const bool muteFlipped = known && previous->muted != sink.muted;
    m_sinks.insert(sink.device, sink);
    if (!known) {
        updateDefault();
        return;
    }
    if (volumeMoved)
        Q_EMIT volumeChanged(sink.device);
    if (muteFlipped)
        Q_EMIT muteChanged(sink.device);
}

void PulseAudioOutputSource::sinkRemoved(quint32 device)
{
    m_sinks.remove(device);
    updateDefault();
}

void PulseAudioOutputSource::defaultSinkReported(const QString &name)
{
    m_defaultName = name;
    updateDefault();
}

void PulseAudioOutputSource::updateDefault()
{
    std::optional<quint32> device;
    for (const Sink &sink : std::as_const(m_sinks)) {
        if (sink.name == m_defaultName) {
            device = sink.device;
            break;
        }
    }
    if (device == m_default)
        return;
    m_default = device;
    Q_EMIT defaultOutputChanged();
}
