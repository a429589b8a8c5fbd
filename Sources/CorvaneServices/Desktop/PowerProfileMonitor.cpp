/*
 * Keeps one flag in step with the power daemons on the bus. A property signal and a change of a
 * service's owner both lead to reread(), which numbers and detaches a read(); that asks the
 * daemons in turn and emits only when the flag differs. Until start() subscribes, nothing is read
 * and the flag stays false.
 */
#include "PowerProfileMonitor.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Bus/DBusCall.h"
#include "CorvaneServices/Bus/PowerProfiles.h"

#include <QtDBus/QDBusServiceWatcher>

using namespace Qt::StringLiterals;

PowerProfileMonitor::PowerProfileMonitor(const QDBusConnection &systemBus, QObject *parent)
    : QObject(parent), m_bus(systemBus)
{
}

PowerProfileMonitor::~PowerProfileMonitor() = default;

void PowerProfileMonitor::start()
{
    // Without a bus m_started stays false, so a later call tries again.
    if (m_started || !m_bus.isConnected())
        return;
    m_started = true;
    m_watcher = new QDBusServiceWatcher(this);
    m_watcher->setConnection(m_bus);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    for (const DBusTarget &daemon : PowerProfiles::daemons) {
        m_watcher->addWatchedService(daemon.service);
        // The slot takes no arguments: the signal's payload is dropped and the profile is read
        // anew.
        m_bus.connect(daemon.service, daemon.path, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
                      this, SLOT(reread()));
    }
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &PowerProfileMonitor::reread);
    reread();
}

void PowerProfileMonitor::reread()
{
    Async::detach(read(++m_generation));
}

QCoro::Task<void> PowerProfileMonitor::read(quint64 generation)
{
    // Taken before the wait, because this object may be destroyed during it; `alive` is tested
    // before any member is touched again.
    const LivenessToken alive = m_liveness.token();
    const bool lowPower = co_await readLowPower(m_bus);
    // A later reading supersedes this one, whichever answers first.
    if (!alive || generation != m_generation || lowPower == m_lowPower)
        co_return;
    m_lowPower = lowPower;
    emit lowPowerChanged(lowPower);
}

QCoro::Task<bool> PowerProfileMonitor::readLowPower(QDBusConnection bus)
{
    for (const DBusTarget &daemon : PowerProfiles::daemons) {
        const DBusResult<QString> profile = co_await DBusCall::get(bus, daemon, PowerProfiles::activeProfile,
                                                                    readTimeout);
        // An error or an empty profile moves on to the next daemon. The first non-empty answer
        // decides, even when it names another profile.
        if (profile && !profile->isEmpty())
            co_return *profile == PowerProfiles::powerSaver;
    }
    co_return false;
}

#include "moc_PowerProfileMonitor.cpp"
