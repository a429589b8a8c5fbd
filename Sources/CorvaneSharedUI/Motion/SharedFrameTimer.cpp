#include "SharedFrameTimer.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

namespace {

// The steps of one length on one thread: a precise timer (a coarse one may fire early and
// repaint more often than the rate) that runs while any of its timers does, every `stride`
// steps, the largest that still meets each running timer's own count of steps.
class FrameSteps
{
public:
    explicit FrameSteps(int step) : m_step(step)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { advance(); });
    }

    void join(SharedFrameTimer *timer)
    {
        m_running.append(timer);
        restride();
    }

    void leave(SharedFrameTimer *timer)
    {
        m_running.removeAll(timer);
        restride();
    }

private:
    void restride()
    {
        if (m_running.isEmpty()) {
            m_timer.stop();
            return;
        }
        int stride = 0;
        for (const SharedFrameTimer *timer : std::as_const(m_running))
            stride = std::gcd(stride, timer->stepsPerTimeout());
        if (m_timer.isActive() && stride == m_stride)
            return;
        m_stride = stride;
        // Counted on from a whole stride, so each timer still times out on its own steps.
        m_count = (m_count + stride - 1) / stride * stride;
        m_timer.start(m_step * stride);
    }

    void advance()
    {
        m_count += m_stride;
        // A receiver may stop, start or delete timers, itself among them, which can restride
        // the steps: who times out is decided on this step's count.
        const QList<QPointer<SharedFrameTimer>> running(m_running.cbegin(), m_running.cend());
        const long long count = m_count;
        for (const QPointer<SharedFrameTimer> &timer : running) {
            if (timer && timer->isActive() && count % timer->stepsPerTimeout() == 0)
                emit timer->timeout();
        }
    }

    int m_step;
    int m_stride = 1;
    long long m_count = 0;
    QTimer m_timer;
    QList<SharedFrameTimer *> m_running;
};

FrameSteps &stepsOf(int step)
{
    // Per thread, as a QTimer fires on the thread that started it. A step's timer stays once
    // made: a stopped timer costs nothing.
    thread_local std::map<int, std::unique_ptr<FrameSteps>> steps;
    std::unique_ptr<FrameSteps> &entry = steps[step];
    if (!entry)
        entry = std::make_unique<FrameSteps>(step);
    return *entry;
}

} // namespace

SharedFrameTimer::SharedFrameTimer(int stepMs, int stepsPerTimeout, QObject *parent)
    : QObject(parent), m_step(stepMs), m_stepsPerTimeout(std::max(stepsPerTimeout, 1))
{
}

SharedFrameTimer::~SharedFrameTimer()
{
    stop();
}

void SharedFrameTimer::start()
{
    if (m_active)
        return;
    m_active = true;
    stepsOf(m_step).join(this);
}

void SharedFrameTimer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    stepsOf(m_step).leave(this);
}

#include "moc_SharedFrameTimer.cpp"
