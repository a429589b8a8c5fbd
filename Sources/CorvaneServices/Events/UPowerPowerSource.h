#pragma once

#include "PowerSource.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QPointer>
#include <QtDBus/QDBusConnection>

#include <QCoro/QCoroTask>

class UdevMonitor;

/// The battery from UPower's combined display device and its line-power flag, followed through
/// their property changes; where UPower does not answer, /sys/class/power_supply followed
/// through udev.
class UPowerPowerSource : public PowerSource
{
    Q_OBJECT

public:
    explicit UPowerPowerSource(const QDBusConnection &bus, const QString &sysfsRoot = QStringLiteral("/sys"),
                               QObject *parent = nullptr);
    ~UPowerPowerSource() override;

    bool start() override;
    [[nodiscard]] std::optional<BatterySnapshot> battery() const override { return m_battery; }

    /// Reads the power-supply folder again (udev calls this on every change there).
    void refreshFromSysfs();

private Q_SLOTS:
    void propertiesChanged();

private:
    void refresh();
    QCoro::Task<void> read(quint64 generation);
    void fallBack();
    void publish(std::optional<BatterySnapshot> battery);

    QDBusConnection m_bus;
    QString m_sysfsRoot;
    std::optional<BatterySnapshot> m_battery;
    UdevMonitor *m_udev = nullptr;
    quint64 m_generation = 0;
    bool m_started = false;
    bool m_announced = false;
    LivenessGuard m_liveness; // last: the first member gone
};
