#include "NDT7Channel.h"

#include <QtCore/QMetaObject>
#include <QtCore/QThread>

NDT7Channel::NDT7Channel(NDT7Socket::Direction direction, const QUrl &url, const SpeedTestTiming &timing)
    : m_counters(std::make_shared<NDT7Counters>())
    , m_thread(std::make_unique<QThread>())
    , m_socket(new NDT7Socket(direction, url, timing, m_counters))
{
    m_thread->setObjectName(QStringLiteral("ndt7"));
    m_socket->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_socket, &QObject::deleteLater);
}

NDT7Channel::~NDT7Channel()
{
    stopThread();
    if (!m_thread->isFinished() && !m_thread->isRunning())
        delete m_socket; // never started: nothing runs on the thread
}

void NDT7Channel::open()
{
    m_thread->start();
    QMetaObject::invokeMethod(m_socket, &NDT7Socket::open, Qt::QueuedConnection);
}

QCoro::Task<bool> NDT7Channel::waitUntil(std::function<bool(const NDT7Counters &)> condition,
                                         CancellationToken token)
{
    for (;;) {
        // Read before the check, so a report arriving in between is not missed.
        const quint64 seen = m_counters->generation();
        if (condition(*m_counters))
            co_return true;
        if (token.isCancelled())
            co_return false;
        co_await NDT7Counters::Change(m_counters, seen, token);
    }
}

QCoro::Task<void> NDT7Channel::close()
{
    if (!m_thread->isRunning())
        co_return;
    QMetaObject::invokeMethod(m_socket, &NDT7Socket::finish, Qt::QueuedConnection);
    co_await waitUntil([](const NDT7Counters &counters) { return counters.finished.load(); }, CancellationToken());
    stopThread();
}

void NDT7Channel::stopThread()
{
    if (!m_thread->isRunning())
        return;
    // The socket has finished (or is cut by its destructor, run on the thread as it ends), so
    // the thread's loop ends at once.
    m_thread->quit();
    m_thread->wait();
}
