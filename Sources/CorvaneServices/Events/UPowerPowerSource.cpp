#include "UPowerPowerSource.h"

#include "UdevMonitor.h"
#include "CorvaneServices/Monitor/SystemService.h"

#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {

const QString upower = u"org.freedesktop.UPower"_s;
const QString daemonPath = u"/org/freedesktop/UPower"_s;
const QString displayPath = u"/org/freedesktop/UPower/devices/DisplayDevice"_s;
const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;

} // namespace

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
    for (const QString &path : {daemonPath, displayPath})
        m_bus.connect(upower, path, propertiesInterface, u"PropertiesChanged"_s, this, SLOT(propertiesChanged()));
    refresh();
    return true;
}

void UPowerPowerSource::propertiesChanged()
{
    refresh();
}

void UPowerPowerSource::refresh()
{
    const quint64 generation = ++m_generation;
    const auto properties = [this](const QString &path, const QString &interface) {
        QDBusMessage call = QDBusMessage::createMethodCall(upower, path, propertiesInterface, u"GetAll"_s);
        call << interface;
        return new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    };
    const auto fallBack = [this] {
        // No UPower: follow the kernel's power-supply folder instead.
        if (!m_udev) {
            m_udev = new UdevMonitor("power_supply", this);
            connect(m_udev, &UdevMonitor::deviceChanged, this, &UPowerPowerSource::refreshFromSysfs);
        }
        refreshFromSysfs();
    };
    if (!m_bus.isConnected())
        return fallBack();
    auto *daemonWatcher = properties(daemonPath, upower);
    connect(daemonWatcher, &QDBusPendingCallWatcher::finished, this, [=, this] {
        daemonWatcher->deleteLater();
        const QDBusPendingReply<QVariantMap> daemon = *daemonWatcher;
        if (generation != m_generation)
            return; // a newer reading is on its way
        if (daemon.isError())
            return fallBack();
        auto *displayWatcher = properties(displayPath, u"org.freedesktop.UPower.Device"_s);
        connect(displayWatcher, &QDBusPendingCallWatcher::finished, this, [=, this] {
            displayWatcher->deleteLater();
            const QDBusPendingReply<QVariantMap> display = *displayWatcher;
            if (generation != m_generation)
                return;
            if (display.isError())
                return fallBack();
            publish(SystemService::batteryFrom(SystemService::upowerSourcesFrom(daemon.value(), display.value())));
        });
    });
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
