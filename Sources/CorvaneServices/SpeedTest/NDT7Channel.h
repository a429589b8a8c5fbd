#pragma once

#include "NDT7Counters.h"
#include "NDT7Socket.h"

#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class QThread;

/// The GUI thread's handle of one NDT7Socket and the worker thread it runs on: starts it,
/// waits for its reports and winds it down. One measurement owns one channel.
class NDT7Channel
{
public:
    NDT7Channel(NDT7Socket::Direction direction, const QUrl &url, const SpeedTestTiming &timing);
    /// Ends the worker thread; a connection not closed through close() is cut.
    ~NDT7Channel();
    NDT7Channel(const NDT7Channel &) = delete;
    NDT7Channel &operator=(const NDT7Channel &) = delete;

    /// Starts the worker thread and the handshake.
    void open();
    [[nodiscard]] const NDT7Counters &counters() const { return *m_counters; }

    /// Returns true once `condition` holds (checked at once and after each report), false as
    /// soon as `token` is cancelled.
    QCoro::Task<bool> waitUntil(std::function<bool(const NDT7Counters &)> condition, CancellationToken token);
    /// Closes the connection (see NDT7Socket::finish) and returns once it is closed and the
    /// worker thread has ended. Not cancellable: it is how every measurement ends.
    QCoro::Task<void> close();

private:
    void stopThread();

    std::shared_ptr<NDT7Counters> m_counters;
    std::unique_ptr<QThread> m_thread;
    NDT7Socket *m_socket = nullptr; ///< lives on the worker thread, deleted when it ends
};
