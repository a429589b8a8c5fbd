#include "UPowerPowerSource.h"

#include "UdevMonitor.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Bus/DBusCall.h"
#include "CorvaneServices/Bus/UPower.h"
#include "CorvaneServices/Monitor/SystemService.h"

using namespace Qt::StringLiterals;

UPowerPowerSource::UPowerPowerSource(const QDBusConnection &bus, const QString &sysfsRoot, QObject *parent)
    : PowerSource(parent)
    , m_bus(bus)
    , m_sysfsRoot(sysfsRoot)
{
}

UPowerPowerSource::~UPowerPowerSource() = default;

bool UPowerPowerSource::start()
{
    if (m_started)
        return true;
    m_started = true;
    for (const DBusTarget &target : {UPower::daemon, UPower::displayDevice})
        m_bus.connect(target.service, target.path, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
                      this, SLOT(propertiesChanged()));
    refresh();
    return true;
}

void UPowerPowerSource::propertiesChanged()
{
    refresh();
}

void UPowerPowerSource::refresh()
{
    Async::detach(read(++m_generation));
}

QCoro::Task<void> UPowerPowerSource::read(quint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    if (!m_bus.isConnected())
        co_return fallBack();
    const DBusResult<QVariantMap> daemon = co_await DBusCall::getAll(m_bus, UPower::daemon);
    if (!alive || generation != m_generation)
        co_return; // a newer reading is on its way
    if (!daemon)
        co_return fallBack();
    const DBusResult<QVariantMap> display = co_await DBusCall::getAll(m_bus, UPower::displayDevice);
    if (!alive || generation != m_generation)
        co_return;
    if (!display)
        co_return fallBack();
    publish(SystemService::batteryFrom(SystemService::upowerSourcesFrom(*daemon, *display)));
}

void UPowerPowerSource::fallBack()
{
    // No UPower: follow the kernel's power-supply folder instead.
    if (!m_udev) {
        m_udev = new UdevMonitor("power_supply", this);
        connect(m_udev, &UdevMonitor::deviceChanged, this, &UPowerPowerSource::refreshFromSysfs);
    }
    refreshFromSysfs();
}

void UPowerPowerSource::refreshFromSysfs()
{
    publish(SystemService::batteryFrom(SystemService::powerSupplySources(m_sysfsRoot)));
}

void UPowerPowerSource::publish(std::optional<BatterySnapshot> battery)
{
    m_battery = battery;
    if (!m_announced) {
        m_announced = true;
        Q_EMIT started();
        return;
    }
    Q_EMIT changed();
}

#include "moc_UPowerPowerSource.cpp"
