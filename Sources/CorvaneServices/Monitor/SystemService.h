#pragma once

#include "CorvaneModels/System/BatterySnapshot.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>

#include <optional>

/// One-shot readings of the machine: battery, free storage, the application's own memory.
/// Every failure gives nothing; nothing is kept between calls.
namespace SystemService {

/// Keys of a power-source description, the form every battery reader produces.
inline constexpr QLatin1StringView currentCapacityKey{"Current Capacity"};
inline constexpr QLatin1StringView maxCapacityKey{"Max Capacity"};
inline constexpr QLatin1StringView isChargingKey{"Is Charging"};
inline constexpr QLatin1StringView powerSourceStateKey{"Power Source State"};
/// The state value of a source running on the power adapter.
inline constexpr QLatin1StringView acPowerState{"AC Power"};

/// The battery from UPower on the system bus, or from /sys/class/power_supply when UPower
/// does not answer. The UPower call waits at most a quarter of a second.
[[nodiscard]] std::optional<BatterySnapshot> battery();
[[nodiscard]] std::optional<BatterySnapshot> battery(const QDBusConnection &bus, const QString &sysfsRoot);

/// The reading of the first source that reports both capacities, the maximum at least 1;
/// the level is rounded half away from zero and kept within 0 to 100.
[[nodiscard]] std::optional<BatterySnapshot> batteryFrom(const QList<QVariantMap> &sources);

/// UPower's combined battery as one description; none when UPower did not answer, an empty
/// list when it answered without a battery.
[[nodiscard]] std::optional<QList<QVariantMap>> upowerSources(const QDBusConnection &bus);
/// The same from the properties of UPower's daemon object and of its DisplayDevice.
[[nodiscard]] QList<QVariantMap> upowerSourcesFrom(const QVariantMap &daemon, const QVariantMap &display);
/// The system batteries under `sysfsRoot`/class/power_supply, in name order; peripheral
/// batteries (a mouse, a headset) are left out.
[[nodiscard]] QList<QVariantMap> powerSupplySources(const QString &sysfsRoot);

/// Bytes available to the user on the volume that holds the home folder.
[[nodiscard]] std::optional<qint64> availableStorage();
/// The resident memory of this process, in bytes, from a statm file.
[[nodiscard]] std::optional<qint64> appMemory(const QString &statmPath = QStringLiteral("/proc/self/statm"));

} // namespace SystemService
