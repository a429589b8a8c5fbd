#include "PulseMicrophoneControl.h"

#include "PulseConnection.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPromise>

#include <QCoro/QCoroFuture>

#include <pulse/context.h>
#include <pulse/def.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/subscribe.h>

#include <atomic>

#include <utility>

namespace {

/// One question about the default source, answered on libpulse's thread in up to three
/// steps (server, source, mute). It ends when the last operation it started has ended, by
/// an answer, an error or the connection going away, and then fulfils its promise.
class SourceRequest
{
public:
    explicit SourceRequest(std::optional<bool> target)
        : m_target(target)
    {
        m_promise.start();
    }

    [[nodiscard]] QFuture<std::optional<bool>> future() { return m_promise.future(); }

    void begin(pa_context *context)
    {
        if (!context || !track(pa_context_get_server_info(context, &SourceRequest::serverInfo, this)))
            finish();
    }

private:
    /// Follows an operation until it ends; false when it could not start.
    bool track(pa_operation *operation)
    {
        if (!operation)
            return false;
        ++m_running;
        pa_operation_set_state_callback(operation, &SourceRequest::operationState, this);
        pa_operation_unref(operation);
        return true;
    }

    void finish()
    {
        m_promise.addResult(m_answer);
        m_promise.finish();
        delete this;
    }

    static void operationState(pa_operation *operation, void *data)
    {
        if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            return;
        auto *self = static_cast<SourceRequest *>(data);
        if (--self->m_running == 0)
            self->finish();
    }

    static void serverInfo(pa_context *context, const pa_server_info *info, void *data)
    {
        auto *self = static_cast<SourceRequest *>(data);
        if (info && info->default_source_name)
            self->track(pa_context_get_source_info_by_name(context, info->default_source_name,
                                                           &SourceRequest::sourceInfo, self));
    }

    static void sourceInfo(pa_context *context, const pa_source_info *info, int eol, void *data)
    {
        auto *self = static_cast<SourceRequest *>(data);
        if (eol != 0 || !info)
            return;
        // With no microphone the default source is the monitor of an output: muting it
        // would silence what is recorded of the speakers, not a microphone.
        if (info->monitor_of_sink != PA_INVALID_INDEX)
            return;
        if (!self->m_target) {
            self->m_answer = info->mute != 0;
            return;
        }
        self->track(pa_context_set_source_mute_by_index(context, info->index, *self->m_target ? 1 : 0,
                                                        &SourceRequest::muteSet, self));
    }

    static void muteSet(pa_context *, int success, void *data)
    {
        auto *self = static_cast<SourceRequest *>(data);
        if (success != 0)
            self->m_answer = self->m_target;
    }

    const std::optional<bool> m_target;
    std::optional<bool> m_answer;
    int m_running = 0;
    QPromise<std::optional<bool>> m_promise;
};

} // namespace

/// Listens on the shared connection, on libpulse's thread: a change of a source or of the
/// server (its default source) is posted to the owner, a burst of them as one.
struct PulseMicrophoneControl::Watch : PulseConnection::Listener {
    PulseMicrophoneControl *owner = nullptr;
    std::atomic_bool posted = false;

    void connected(pa_context *) override { tell(); }

    void changed(pa_context *, int type, uint32_t) override
    {
        const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SOURCE || facility == PA_SUBSCRIPTION_EVENT_SERVER)
            tell();
    }

    void tell()
    {
        if (!isAttached() || posted.exchange(true))
            return;
        // Queued, so dropped by Qt when the owner goes before it runs; the owner detaches
        // before it goes, so nothing is posted to it afterwards.
        QMetaObject::invokeMethod(
            owner,
            [this, owner = owner] {
                posted = false;
                Q_EMIT owner->changed();
            },
            Qt::QueuedConnection);
    }
};

PulseMicrophoneControl::PulseMicrophoneControl(std::shared_ptr<PulseConnection> connection)
    : m_connection(std::move(connection))
    , m_watch(std::make_shared<Watch>())
{
    m_watch->owner = this;
    m_connection->addListener(m_watch);
}

PulseMicrophoneControl::~PulseMicrophoneControl()
{
    m_connection->removeListener(m_watch);
}

QFuture<std::optional<bool>> PulseMicrophoneControl::ask(std::optional<bool> target)
{
    auto *request = new SourceRequest(target);
    QFuture<std::optional<bool>> answer = request->future();
    m_connection->whenReady([request](pa_context *context) { request->begin(context); });
    return answer;
}

QCoro::Task<std::optional<bool>> PulseMicrophoneControl::isMuted()
{
    const QFuture<std::optional<bool>> answer = ask(std::nullopt);
    co_return co_await answer;
}

QCoro::Task<bool> PulseMicrophoneControl::setMuted(bool muted)
{
    const QFuture<std::optional<bool>> answer = ask(muted);
    const std::optional<bool> after = co_await answer;
    co_return after == muted;
}

#include "moc_PulseMicrophoneControl.cpp"
#include "moc_MicrophoneControl.cpp"
