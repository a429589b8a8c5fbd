#include "CuaDriverReaper.h"

CuaDriverReaper::CuaDriverReaper(std::unique_ptr<QProcess> process, SleepClock &clock, double graceSeconds,
                                 QObject *parent)
    : QObject(parent), m_process(std::move(process))
{
    m_process->disconnect();
    if (m_process->state() == QProcess::NotRunning) {
        deleteLater();
        return;
    }
    connect(m_process.get(), &QProcess::finished, this, [this] {
        m_grace.reset();
        deleteLater();
    });
    m_process->closeWriteChannel();
    m_process->terminate();
    m_grace = clock.wakeAt(SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(graceSeconds)),
                           [this] { m_process->kill(); });
}

CuaDriverReaper::~CuaDriverReaper()
{
    m_grace.reset();
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect();
        m_process->kill();
        // After SIGKILL only the kernel's clean-up remains: reap the child here.
        m_process->waitForFinished(5000);
    }
}

#include "moc_CuaDriverReaper.cpp"
