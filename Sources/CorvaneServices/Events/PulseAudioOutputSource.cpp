#include "PulseAudioOutputSource.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QMetaObject>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/volume.h>

CORVANE_LOGGING_CATEGORY(lcAudio, "Audio")

struct PulseAudioOutputSource::Private {
    PulseAudioOutputSource *owner = nullptr;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;

    // All of the following run on libpulse's thread and only post copies to the owner.

    static void contextState(pa_context *context, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (pa_context_get_state(context) != PA_CONTEXT_READY)
            return;
        pa_context_set_subscribe_callback(context, &Private::subscription, self);
        pa_operation_unref(pa_context_subscribe(
            context, static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
            nullptr, nullptr));
        pa_operation_unref(pa_context_get_sink_info_list(context, &Private::sinkInfo, self));
        pa_operation_unref(pa_context_get_server_info(context, &Private::serverInfo, self));
    }

    static void subscription(pa_context *context, pa_subscription_event_type_t type, uint32_t index, void *data)
    {
        auto *self = static_cast<Private *>(data);
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
            pa_operation_unref(pa_context_get_server_info(context, &Private::serverInfo, self));
        } else if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
            if (kind == PA_SUBSCRIPTION_EVENT_REMOVE) {
                self->post([owner = self->owner, device = index + 1] { owner->sinkRemoved(device); });
            } else {
                pa_operation_unref(pa_context_get_sink_info_by_index(context, index, &Private::sinkInfo, self));
            }
        }
    }

    static void serverInfo(pa_context *, const pa_server_info *info, void *data)
    {
        auto *self = static_cast<Private *>(data);
        const QString name = info && info->default_sink_name ? QString::fromUtf8(info->default_sink_name) : QString();
        self->post([owner = self->owner, name] { owner->defaultSinkReported(name); });
    }

    static void sinkInfo(pa_context *, const pa_sink_info *info, int last, void *data)
    {
        if (last != 0 || !info)
            return;
        auto *self = static_cast<Private *>(data);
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
        // Dropped by Qt when the owner is gone before it runs.
        QMetaObject::invokeMethod(owner, std::move(function), Qt::QueuedConnection);
    }
};

PulseAudioOutputSource::PulseAudioOutputSource(QObject *parent)
    : AudioOutputSource(parent)
    , d(std::make_unique<Private>())
{
    d->owner = this;
}

PulseAudioOutputSource::~PulseAudioOutputSource()
{
    if (!d->loop)
        return;
    pa_threaded_mainloop_stop(d->loop);
    if (d->context) {
        pa_context_disconnect(d->context);
        pa_context_unref(d->context);
    }
    pa_threaded_mainloop_free(d->loop);
}

void PulseAudioOutputSource::start()
{
    if (d->loop)
        return;
    d->loop = pa_threaded_mainloop_new();
    if (!d->loop)
        return;
    d->context = pa_context_new(pa_threaded_mainloop_get_api(d->loop), "Corvane");
    if (!d->context)
        return;
    pa_context_set_state_callback(d->context, &Private::contextState, d.get());
    // Without a sound server this fails at once and the source stays silent.
    if (pa_context_connect(d->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        qCInfo(lcAudio) << "no sound server:" << pa_strerror(pa_context_errno(d->context));
        return;
    }
    pa_threaded_mainloop_start(d->loop);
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
