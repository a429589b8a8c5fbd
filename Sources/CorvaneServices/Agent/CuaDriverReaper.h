#pragma once

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QObject>
#include <QtCore/QProcess>

#include <memory>

/// Ends a driver process that the client let go: asks it to terminate, kills it when it is
/// still running after the grace, and deletes itself once the process was reaped, so a driver
/// that ignores the request can act on the desktop no longer and leaves no zombie behind.
/// Destroying it kills and reaps a process still running.
class CuaDriverReaper : public QObject
{
    Q_OBJECT

public:
    CuaDriverReaper(std::unique_ptr<QProcess> process, SleepClock &clock, double graceSeconds, QObject *parent);
    ~CuaDriverReaper() override;

private:
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<SleepClock::Wake> m_grace;
};
