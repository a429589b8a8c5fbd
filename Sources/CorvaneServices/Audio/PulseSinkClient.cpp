#include "PulseSinkClient.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaObject>
#include <QtCore/QPromise>

#include <pulse/context.h>
#include <pulse/def.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

#include <cmath>
#include <utility>

namespace {

void unrefOperation(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

/// A sink's description as a copy for the owner's thread. libpulse's thread.
AudioSink copySink(const pa_sink_info &info)
{
    AudioSink sink;
    sink.index = info.index;
    sink.name = QString::fromUtf8(info.name ? info.name : "");
    sink.description = QString::fromUtf8(info.description ? info.description : "");
    void *state = nullptr;
    while (const char *key = pa_proplist_iterate(info.proplist, &state)) {
        // Only text properties; the rest (binary data) are of no use here.
        if (const char *value = pa_proplist_gets(info.proplist, key))
            sink.properties.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    }
    if (const pa_sink_port_info *port = info.active_port) {
        sink.portName = QString::fromUtf8(port->name ? port->name : "");
        sink.portDescription = QString::fromUtf8(port->description ? port->description : "");
        sink.portIsHdmi = port->type == PA_DEVICE_PORT_TYPE_HDMI;
    }
    sink.muted = info.mute != 0;
    if (pa_cvolume_valid(&info.volume) != 0) {
        sink.volume = static_cast<float>(pa_cvolume_max(&info.volume)) / static_cast<float>(PA_VOLUME_NORM);
    } else {
        sink.volumeSettable = false;
    }
    return sink;
}

/// One write to the server, answered on libpulse's thread in one or two steps. It ends when
/// the last operation it started has ended, by an answer, an error or the connection going
/// away, and then fulfils its promise.
class SinkWrite
{
public:
    /// Makes the sink named `name` the default.
    static SinkWrite *defaultSink(const QByteArray &name)
    {
        auto *write = new SinkWrite;
        write->m_name = name;
        return write;
    }

    /// Sets the loudest channel of the sink `index` to `volume` of the normal level.
    static SinkWrite *volume(quint32 index, pa_volume_t volume)
    {
        auto *write = new SinkWrite;
        write->m_index = index;
        write->m_volume = volume;
        return write;
    }

    [[nodiscard]] QFuture<bool> future() { return m_promise.future(); }

    void begin(pa_context *context)
    {
        pa_operation *operation = nullptr;
        if (context && m_volume)
            operation = pa_context_get_sink_info_by_index(context, m_index, &SinkWrite::sinkInfo, this);
        else if (context)
            operation = pa_context_set_default_sink(context, m_name.constData(), &SinkWrite::answered, this);
        if (!track(operation))
            finish();
    }

private:
    SinkWrite() { m_promise.start(); }

    /// Follows an operation until it ends; false when it could not start.
    bool track(pa_operation *operation)
    {
        if (!operation)
            return false;
        ++m_running;
        pa_operation_set_state_callback(operation, &SinkWrite::operationState, this);
        pa_operation_unref(operation);
        return true;
    }

    void finish()
    {
        m_promise.addResult(m_agreed);
        m_promise.finish();
        delete this;
    }

    static void operationState(pa_operation *operation, void *data)
    {
        if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            return;
        auto *self = static_cast<SinkWrite *>(data);
        if (--self->m_running == 0)
            self->finish();
    }

    static void sinkInfo(pa_context *context, const pa_sink_info *info, int eol, void *data)
    {
        auto *self = static_cast<SinkWrite *>(data);
        if (eol != 0 || !info || pa_cvolume_valid(&info->volume) == 0)
            return;
        // Scaled from the sink's own levels, read just now, so the balance stays as it is.
        pa_cvolume levels = info->volume;
        pa_cvolume_scale(&levels, *self->m_volume);
        self->track(pa_context_set_sink_volume_by_index(context, info->index, &levels, &SinkWrite::answered, self));
    }

    static void answered(pa_context *, int success, void *data)
    {
        static_cast<SinkWrite *>(data)->m_agreed = success != 0;
    }

    QByteArray m_name;
    quint32 m_index = 0;
    std::optional<pa_volume_t> m_volume;
    bool m_agreed = false;
    int m_running = 0;
    QPromise<bool> m_promise;
};

} // namespace

/// Listens on the shared connection; every callback runs on libpulse's thread and only
/// posts copies to the owner, while it is still attached.
struct PulseSinkClient::Private : PulseConnection::Listener {
    PulseSinkClient *owner = nullptr;

    void connected(pa_context *context) override
    {
        if (!isAttached())
            return;
        post([owner = owner] { owner->serverConnected(); });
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
                post([owner = owner, index] { owner->sinkGone(index); });
            else
                unrefOperation(pa_context_get_sink_info_by_index(context, index, &Private::sinkInfo, this));
        }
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
        self->post([owner = self->owner, sink = copySink(*info)] { owner->sinkReported(sink); });
    }

    template<class Function>
    void post(Function function)
    {
        // Queued, so dropped by Qt when the owner is destroyed before it runs; the owner
        // detaches before it goes, so nothing is posted to it afterwards.
        QMetaObject::invokeMethod(owner, std::move(function), Qt::QueuedConnection);
    }
};

PulseSinkClient::PulseSinkClient(std::shared_ptr<PulseConnection> connection, QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , d(std::make_shared<Private>())
{
    d->owner = this;
}

PulseSinkClient::~PulseSinkClient()
{
    m_connection->removeListener(d);
}

void PulseSinkClient::start()
{
    if (std::exchange(m_started, true))
        return;
    m_connection->addListener(d);
    m_connection->connect();
}

QFuture<bool> PulseSinkClient::setDefaultSink(const QString &name)
{
    SinkWrite *write = SinkWrite::defaultSink(name.toUtf8());
    QFuture<bool> answer = write->future();
    m_connection->whenReady([write](pa_context *context) { write->begin(context); });
    return answer;
}

QFuture<bool> PulseSinkClient::setVolume(quint32 index, float volume)
{
    const auto level = static_cast<pa_volume_t>(std::lround(static_cast<double>(volume) * PA_VOLUME_NORM));
    SinkWrite *write = SinkWrite::volume(index, level);
    QFuture<bool> answer = write->future();
    m_connection->whenReady([write](pa_context *context) { write->begin(context); });
    return answer;
}

void PulseSinkClient::serverConnected()
{
    if (m_sinks.isEmpty() && m_defaultName.isEmpty())
        return;
    m_sinks.clear();
    m_defaultName.clear();
    Q_EMIT sinksCleared();
}

void PulseSinkClient::sinkReported(const AudioSink &sink)
{
    const auto known = m_sinks.constFind(sink.index);
    if (known == m_sinks.cend()) {
        m_sinks.insert(sink.index, sink);
        Q_EMIT sinkAdded(sink);
        return;
    }
    if (*known == sink)
        return;
    const AudioSink before = *known;
    m_sinks.insert(sink.index, sink);
    Q_EMIT sinkUpdated(before, sink);
}

void PulseSinkClient::sinkGone(quint32 index)
{
    const auto known = m_sinks.constFind(index);
    if (known == m_sinks.cend())
        return;
    const AudioSink gone = *known;
    m_sinks.remove(index);
    Q_EMIT sinkRemoved(gone);
}

void PulseSinkClient::defaultSinkReported(const QString &name)
{
    if (name == m_defaultName)
        return;
    m_defaultName = name;
    Q_EMIT defaultSinkChanged();
}

#include "moc_PulseSinkClient.cpp"
