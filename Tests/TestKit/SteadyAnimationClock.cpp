#include "SteadyAnimationClock.h"

#include <QtCore/QAbstractAnimation>
#include <QtCore/QBasicTimer>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimerEvent>

#include <algorithm>

namespace {

/// Qt's own driver ticks every 16 ms and reads the wall clock; this one ticks alike but
/// never lets one tick move the animation time by more than the longest step.
class SteadyAnimationClock final : public QAnimationDriver
{
public:
    using QAnimationDriver::QAnimationDriver;

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_wall.start();
        m_lastWall = 0;
        m_elapsed = 0;
        m_ticks.start(16, Qt::PreciseTimer, this);
        QAnimationDriver::start();
    }

    void stop() override
    {
        m_ticks.stop();
        QAnimationDriver::stop();
    }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_ticks.timerId()) {
            QAnimationDriver::timerEvent(event);
            return;
        }
        const qint64 now = m_wall.elapsed();
        m_elapsed += std::min<qint64>(now - m_lastWall, TestKit::steadyClockLongestStep);
        m_lastWall = now;
        advance();
    }

private:
    QBasicTimer m_ticks;
    QElapsedTimer m_wall;
    qint64 m_lastWall = 0;
    qint64 m_elapsed = 0;
};

QPointer<SteadyAnimationClock> installedClock;

/// Goes as the application starts going, while its thread can still stop the clock's timer:
/// left to go with the application's children, it would stop it after the event dispatcher.
void deleteInstalledClock()
{
    delete installedClock.data();
}

void installOnApplication()
{
    // Installing replaces Qt's default driver for the application's thread, where the views
    // animate.
    installedClock = new SteadyAnimationClock(QCoreApplication::instance());
    installedClock->install();
    qAddPostRoutine(deleteInstalledClock);
}

} // namespace

bool TestKit::installSteadyAnimationClockAtStart()
{
    qAddPreRoutine(installOnApplication);
    return true;
}
