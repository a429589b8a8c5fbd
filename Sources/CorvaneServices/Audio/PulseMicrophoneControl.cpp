#include "PulseMicrophoneControl.h"

#include <pulse/pulseaudio.h>

#include <QtCore/QByteArray>

#include <chrono>
#include <ctime>

namespace {

constexpr auto answerTime = std::chrono::milliseconds(1000);

/// One connection to the sound server on a threaded main loop; every wait is bounded.
class PulseSession
{
public:
    PulseSession()
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return;
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Corvane");
        if (!m_context)
            return;
        pa_context_set_state_callback(m_context, &PulseSession::stateChanged, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        if (pa_threaded_mainloop_start(m_loop) < 0)
            return;
        m_started = true;
        pa_threaded_mainloop_lock(m_loop);
        m_ready = waitFor([this] {
            const pa_context_state_t state = pa_context_get_state(m_context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        }) && pa_context_get_state(m_context) == PA_CONTEXT_READY;
        pa_threaded_mainloop_unlock(m_loop);
    }

    ~PulseSession()
    {
        if (m_started) {
            pa_threaded_mainloop_lock(m_loop);
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_threaded_mainloop_unlock(m_loop);
            pa_threaded_mainloop_stop(m_loop);
        }
        if (m_context)
            pa_context_unref(m_context);
        if (m_loop)
            pa_threaded_mainloop_free(m_loop);
    }

    PulseSession(const PulseSession &) = delete;
    PulseSession &operator=(const PulseSession &) = delete;

    [[nodiscard]] bool isReady() const { return m_ready; }

    /// The default source's name; empty when there is none. Locked by the caller.
    QByteArray defaultSource()
    {
        m_done = false;
        m_name.clear();
        runOperation(pa_context_get_server_info(m_context, &PulseSession::serverInfo, this));
        return m_name;
    }

    /// The mute of the named source; none when unreadable. Locked by the caller.
    std::optional<bool> sourceMute(const QByteArray &name)
    {
        m_done = false;
        m_mute.reset();
        runOperation(pa_context_get_source_info_by_name(m_context, name.constData(), &PulseSession::sourceInfo, this));
        return m_mute;
    }

    /// Sets the mute of the named source; whether the server confirmed it. Locked by the caller.
    bool setSourceMute(const QByteArray &name, bool muted)
    {
        m_done = false;
        m_success = false;
        runOperation(pa_context_set_source_mute_by_name(m_context, name.constData(), muted ? 1 : 0,
                                                        &PulseSession::succeeded, this));
        return m_success;
    }

    void lock() { pa_threaded_mainloop_lock(m_loop); }
    void unlock() { pa_threaded_mainloop_unlock(m_loop); }

private:
    template<class Predicate>
    bool waitFor(Predicate done)
    {
        const auto deadline = std::chrono::steady_clock::now() + answerTime;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            // Woken by every callback; a short timed wait keeps the deadline honest.
            pa_threaded_mainloop_unlock(m_loop);
            struct timespec pause{0, 10'000'000};
            nanosleep(&pause, nullptr);
            pa_threaded_mainloop_lock(m_loop);
        }
        return true;
    }

    void runOperation(pa_operation *operation)
    {
        if (!operation)
            return;
        waitFor([this] { return m_done; });
        pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }

    static void stateChanged(pa_context *, void *self)
    {
        pa_threaded_mainloop_signal(static_cast<PulseSession *>(self)->m_loop, 0);
    }
    static void serverInfo(pa_context *, const pa_server_info *info, void *data)
    {
        auto *self = static_cast<PulseSession *>(data);
        if (info && info->default_source_name)
            self->m_name = QByteArray(info->default_source_name);
        self->m_done = true;
    }
    static void sourceInfo(pa_context *, const pa_source_info *info, int eol, void *data)
    {
        auto *self = static_cast<PulseSession *>(data);
        if (eol != 0) {
            self->m_done = true;
            return;
        }
        if (info)
            self->m_mute = info->mute != 0;
    }
    static void succeeded(pa_context *, int success, void *data)
    {
        auto *self = static_cast<PulseSession *>(data);
        self->m_success = success != 0;
        self->m_done = true;
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    bool m_started = false;
    bool m_ready = false;
    bool m_done = false;
    bool m_success = false;
    QByteArray m_name;
    std::optional<bool> m_mute;
};

} // namespace

std::optional<bool> PulseMicrophoneControl::isMuted()
{
    PulseSession session;
    if (!session.isReady())
        return std::nullopt;
    session.lock();
    std::optional<bool> muted;
    const QByteArray source = session.defaultSource();
    if (!source.isEmpty())
        muted = session.sourceMute(source);
    session.unlock();
    return muted;
}

bool PulseMicrophoneControl::setMuted(bool muted)
{
    PulseSession session;
    if (!session.isReady())
        return false;
    session.lock();
    bool success = false;
    const QByteArray source = session.defaultSource();
    if (!source.isEmpty() && session.sourceMute(source).has_value())
        success = session.setSourceMute(source, muted);
    session.unlock();
    return success;
}
