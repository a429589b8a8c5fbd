#include "SharedFrameTimer.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <map>
#include <memory>

namespace {

// The steps of one interval on one thread: a precise timer (a coarse one may fire early and
// repaint more often than the rate) that runs while any of its timers does.
class FrameSteps
{
public:
    explicit FrameSteps(int interval)
    {
        m_timer.setInterval(interval);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
    }

    void join(SharedFrameTimer *timer)
    {
        m_running.append(timer);
        if (!m_timer.isActive())
            m_timer.start();
    }

    void leave(SharedFrameTimer *timer)
    {
        m_running.removeAll(timer);
        if (m_running.isEmpty())
            m_timer.stop();
    }

private:
    void step()
    {
        // A receiver may stop, start or delete timers, itself among them.
        const QList<QPointer<SharedFrameTimer>> running(m_running.cbegin(), m_running.cend());
        for (const QPointer<SharedFrameTimer> &timer : running) {
            if (timer && timer->isActive())
                emit timer->timeout();
        }
    }

    QTimer m_timer;
    QList<SharedFrameTimer *> m_running;
};

FrameSteps &stepsOf(int interval)
{
    // Per thread, as a QTimer fires on the thread that started it. An interval's steps stay
    // once made: a stopped timer costs nothing.
    thread_local std::map<int, std::unique_ptr<FrameSteps>> steps;
    std::unique_ptr<FrameSteps> &entry = steps[interval];
    if (!entry)
        entry = std::make_unique<FrameSteps>(interval);
    return *entry;
}

} // namespace

SharedFrameTimer::SharedFrameTimer(int intervalMs, QObject *parent) : QObject(parent), m_interval(intervalMs) {}

SharedFrameTimer::~SharedFrameTimer()
{
    stop();
}

void SharedFrameTimer::start()
{
    if (m_active)
        return;
    m_active = true;
    stepsOf(m_interval).join(this);
}

void SharedFrameTimer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    stepsOf(m_interval).leave(this);
}
