/*
 * Keeps one libpulse context alive for several users and guards its state with the threaded loop's
 * lock. A request made through whenReady() runs at once on a ready context; otherwise it is queued
 * and a connection attempt begins. The context's state callback then tells the listeners, runs the
 * queue with the context, or, on failure, runs it with nullptr. A lost connection is not retried
 * by itself: the next connect() or whenReady() replaces the old context.
 */
#include "PulseConnection.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <utility>
#include <vector>

CORVANE_LOGGING_CATEGORY(lcPulse, "Audio")

namespace {

/// Holds the loop's lock unless already on libpulse's thread, where callbacks hold it.
class LoopLock
{
public:
    // A null `m_loop` means there is nothing to unlock, either because this is the loop's own
    // thread or because no loop exists.
    explicit LoopLock(pa_threaded_mainloop *loop)
        : m_loop(loop && !pa_threaded_mainloop_in_thread(loop) ? loop : nullptr)
    {
        if (m_loop)
            pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock()
    {
        if (m_loop)
            pa_threaded_mainloop_unlock(m_loop);
    }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

} // namespace

struct PulseConnection::Private {
    enum class State { idle, connecting, ready, unreachable };

    pa_threaded_mainloop *loop = nullptr;
    bool started = false;
    pa_context *context = nullptr;
    State state = State::idle;
    std::vector<std::shared_ptr<Listener>> listeners;
    // Removed listeners stay allocated: an operation they started may still call them.
    std::vector<std::shared_ptr<Listener>> retired;
    // Work queued until the connection is decided; each item is called once, with the context or
    // nullptr.
    std::vector<std::function<void(pa_context *)>> waiting;

    // Everything below runs with the loop locked.

    void connect()
    {
        if (state == State::connecting || state == State::ready)
            return;
        if (!loop) {
            unreachable();
            return;
        }
        // The thread is started once and kept; reconnecting replaces only the context.
        if (!started) {
            if (pa_threaded_mainloop_start(loop) < 0) {
                unreachable();
                return;
            }
            started = true;
        }
        dropContext();
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Corvane");
        if (!context) {
            unreachable();
            return;
        }
        pa_context_set_state_callback(context, &Private::stateChanged, this);
        // Set before connecting, because the state callback may run inside pa_context_connect().
        // If it has already reported the failure, the state is no longer `connecting` and the
        // branch below does not report it twice.
        state = State::connecting;
        // Without a sound server this fails at once.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && state == State::connecting) {
            qCInfo(lcPulse) << "no sound server:" << pa_strerror(pa_context_errno(context));
            unreachable();
        }
    }

    void dropContext()
    {
        if (!context)
            return;
        // Callbacks are removed first, so the deliberate disconnect is not taken for a lost
        // connection.
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        // Cancels its operations: their owners hear of it and give up.
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    void unreachable()
    {
        state = State::unreachable;
        runWaiting(nullptr);
    }

    void runWaiting(pa_context *ready)
    {
        // The queue is swapped out before it runs, so work that calls whenReady() again adds to a
        // fresh list rather than to the one being walked.
        std::vector<std::function<void(pa_context *)>> work = std::exchange(waiting, {});
        for (const auto &item : work)
            item(ready);
    }

    static void stateChanged(pa_context *context, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (context != self->context)
            return;
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY: {
            self->state = State::ready;
            pa_context_set_subscribe_callback(context, &Private::subscription, self);
            const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE
                                                                  | PA_SUBSCRIPTION_MASK_SERVER);
            // Unreferencing gives up only this handle; the subscription request carries on.
            if (pa_operation *operation = pa_context_subscribe(context, mask, nullptr, nullptr))
                pa_operation_unref(operation);
            // Walks a copy, since a listener may add or remove listeners while being told. One
            // removed during the round is still called but finds isAttached() false.
            const std::vector<std::shared_ptr<Listener>> current = self->listeners;
            for (const auto &listener : current)
                listener->connected(context);
            self->runWaiting(context);
            break;
        }
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            qCInfo(lcPulse) << "sound server connection ended:" << pa_strerror(pa_context_errno(context));
            // The dead context stays in place until the next connection attempt or the destructor
            // drops it.
            self->unreachable();
            break;
        default:
            break;
        }
    }

    static void subscription(pa_context *context, pa_subscription_event_type_t type, uint32_t index, void *data)
    {
        auto *self = static_cast<Private *>(data);
        const std::vector<std::shared_ptr<Listener>> current = self->listeners;
        for (const auto &listener : current)
            listener->changed(context, type, index);
    }
};

PulseConnection::PulseConnection()
    : d(std::make_unique<Private>())
{
    // May yield null; connect() then answers as if the server were unreachable.
    d->loop = pa_threaded_mainloop_new();
}

PulseConnection::~PulseConnection()
{
    if (!d->loop)
        return;
    // Stopped without holding the lock, because this waits for the loop's thread to end, and that
    // thread may need the lock.
    if (d->started)
        pa_threaded_mainloop_stop(d->loop);
    // The loop's thread has ended: what the cancelled operations call runs here.
    d->dropContext();
    // Answers whatever is still queued with nullptr, so no request is left without a call.
    d->unreachable();
    pa_threaded_mainloop_free(d->loop);
}

void PulseConnection::connect()
{
    const LoopLock lock(d->loop);
    d->connect();
}

void PulseConnection::addListener(const std::shared_ptr<Listener> &listener)
{
    if (!listener)
        return;
    const LoopLock lock(d->loop);
    // Set again here, so a listener that was removed earlier can be added once more.
    listener->m_attached = true;
    d->listeners.push_back(listener);
    if (d->state == Private::State::ready)
        listener->connected(d->context);
}

void PulseConnection::removeListener(const std::shared_ptr<Listener> &listener)
{
    const LoopLock lock(d->loop);
    const auto found = std::find(d->listeners.begin(), d->listeners.end(), listener);
    if (found == d->listeners.end())
        return;
    // Changed under the lock, so no callback on the loop's thread can be halfway through checking
    // it.
    listener->m_attached = false;
    d->retired.push_back(listener);
    d->listeners.erase(found);
}

void PulseConnection::whenReady(std::function<void(pa_context *)> work)
{
    const LoopLock lock(d->loop);
    if (d->state == Private::State::ready) {
        work(d->context);
        return;
    }
    // Queued before connecting: when the attempt fails at once, unreachable() runs this work with
    // nullptr before whenReady() returns. While an attempt is already under way, connect() does
    // nothing and the work waits for its outcome.
    d->waiting.push_back(std::move(work));
    d->connect();
}
