#pragma once

#include "PowerSourceReading.h"
#include "CorvaneModels/System/BatterySnapshot.h"

#include <QCoro/QCoroTask>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>

#include <optional>

/// One-shot readings of the machine: battery, free storage, the application's own memory.
/// Every failure gives nothing; nothing is kept between calls. The battery is read without
/// blocking: the caller awaits it.
namespace SystemService {

/// The battery from UPower on the system bus, or from /sys/class/power_supply when UPower
/// does not answer (within DBusCall's default time-out).
[[nodiscard]] QCoro::Task<std::optional<BatterySnapshot>> battery();
[[nodiscard]] QCoro::Task<std::optional<BatterySnapshot>> battery(QDBusConnection bus, QString sysfsRoot);

/// The reading of the first source that reports both capacities, the maximum at least 1;
/// the level is rounded half away from zero and kept within 0 to 100.
[[nodiscard]] std::optional<BatterySnapshot> batteryFrom(const QList<PowerSourceReading> &sources);

/// UPower's combined battery as one reading; none when UPower did not answer, an empty list
/// when it answered without a battery.
[[nodiscard]] QCoro::Task<std::optional<QList<PowerSourceReading>>> upowerSources(QDBusConnection bus);
/// The same from the properties of UPower's daemon object and of its DisplayDevice; a
/// property of another type than UPower's counts as absent.
[[nodiscard]] QList<PowerSourceReading> upowerSourcesFrom(const QVariantMap &daemon, const QVariantMap &display);
/// The system batteries under `sysfsRoot`/class/power_supply, in name order; peripheral
/// batteries (a mouse, a headset) are left out.
[[nodiscard]] QList<PowerSourceReading> powerSupplySources(const QString &sysfsRoot);

/// Bytes available to the user on the volume that holds the home folder.
[[nodiscard]] std::optional<qint64> availableStorage();
/// The resident memory of this process, in bytes, from a statm file.
[[nodiscard]] std::optional<qint64> appMemory(const QString &statmPath = QStringLiteral("/proc/self/statm"));

} // namespace SystemService
