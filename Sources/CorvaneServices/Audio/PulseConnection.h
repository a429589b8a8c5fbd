#pragma once

#include <cstdint>
#include <functional>
#include <memory>

struct pa_context;

/// One connection to the sound server (PulseAudio, or PipeWire through its PulseAudio
/// interface), shared by the audio adapters. libpulse runs it on a thread of its own; nothing
/// here waits for the server. Connecting starts in the background, and a request made after
/// the server went away connects again.
///
/// Everything handed to the connection (listeners, work) runs on libpulse's thread with its
/// loop locked, or on the calling thread under the same lock; it must only start operations
/// and hand copies of what it learns to its own thread.
class PulseConnection
{
public:
    /// Told of the server's state; lives as long as the connection, since operations it
    /// started may still answer after it was removed.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /// The connection became ready (again): ask for what is needed.
        virtual void connected(pa_context *context) = 0;
        /// A subscription event (sinks, sources and the server); `type` is libpulse's
        /// pa_subscription_event_type_t.
        virtual void changed(pa_context *context, int type, uint32_t index) = 0;

        /// False once removed; read it (under the loop's lock, as every callback runs)
        /// before handing anything to the owner.
        [[nodiscard]] bool isAttached() const { return m_attached; }

    private:
        friend class PulseConnection;
        bool m_attached = true;
    };

    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    /// Starts connecting unless connected or connecting; does not wait.
    void connect();

    /// Adds a listener; told at once when the connection is ready already.
    void addListener(const std::shared_ptr<Listener> &listener);
    /// Stops telling `listener`; after this returns, none of its callbacks sees it attached.
    void removeListener(const std::shared_ptr<Listener> &listener);

    /// Calls `work` with the context once it is ready, or with nullptr when the server cannot
    /// be reached. Connects (again) when needed.
    void whenReady(std::function<void(pa_context *context)> work);

    struct Private;

private:
    std::unique_ptr<Private> d;
};
