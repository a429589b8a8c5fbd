/*
 * Passes on the power profile monitor's low-power state, creating the monitor only once QML has
 * completed the item.
 */
#include "PowerSaverWatch.h"

#include "CorvaneServices/Desktop/PowerProfileMonitor.h"

#include <QtDBus/QDBusConnection>

PowerSaverWatch::PowerSaverWatch(QObject *parent)
    : QObject(parent)
{
}

// Defined here because deleting the monitor needs its complete type, which the header only
// forward-declares.
PowerSaverWatch::~PowerSaverWatch() = default;

bool PowerSaverWatch::lowPower() const
{
    return m_monitor && m_monitor->lowPower();
}

void PowerSaverWatch::componentComplete()
{
    m_monitor = std::make_unique<PowerProfileMonitor>(QDBusConnection::systemBus());
    // Connected before start(), so a change signalled during the start is passed on too.
    connect(m_monitor.get(), &PowerProfileMonitor::lowPowerChanged, this, &PowerSaverWatch::lowPowerChanged);
    m_monitor->start();
}

#include "moc_PowerSaverWatch.cpp"
