#include "SystemService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStorageInfo>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

#include <unistd.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int upowerTimeoutMs = 250;
constexpr quint32 upowerBatteryType = 2;
constexpr quint32 upowerCharging = 1;
/// UPower's percentage is a double; kept to a tenth so the rounding rule sees it whole.
constexpr qint64 upowerScale = 1000;

std::optional<qint64> wholeNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        if (number > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number) || std::fabs(number) > 9e15)
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    default:
        return std::nullopt;
    }
}

QVariantMap propertiesOf(const QDBusConnection &bus, const QString &path, const QString &interface, bool &answered)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.UPower"_s, path,
                                                       u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
    call << interface;
    const QDBusMessage reply = bus.call(call, QDBus::Block, upowerTimeoutMs);
    answered = reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1;
    if (!answered)
        return {};
    return qdbus_cast<QVariantMap>(reply.arguments().constFirst());
}

QString readLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // sysfs attributes are one short line.
    return QString::fromUtf8(file.read(256)).trimmed();
}

std::optional<qint64> readNumber(const QString &path)
{
    bool ok = false;
    const qint64 value = readLine(path).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

namespace SystemService {

std::optional<BatterySnapshot> battery()
{
    return battery(QDBusConnection::systemBus(), u"/sys"_s);
}

std::optional<BatterySnapshot> battery(const QDBusConnection &bus, const QString &sysfsRoot)
{
    if (const auto sources = upowerSources(bus))
        return batteryFrom(*sources);
    return batteryFrom(powerSupplySources(sysfsRoot));
}

std::optional<BatterySnapshot> batteryFrom(const QList<QVariantMap> &sources)
{
    for (const QVariantMap &source : sources) {
        const auto current = wholeNumber(source.value(currentCapacityKey));
        const auto maximum = wholeNumber(source.value(maxCapacityKey));
        if (!current || !maximum || *maximum < 1)
            continue;
        const double level = std::round(static_cast<double>(*current) / static_cast<double>(*maximum) * 100.0);
        BatterySnapshot snapshot;
        snapshot.level = static_cast<qint64>(std::clamp(level, 0.0, 100.0));
        const QVariant charging = source.value(isChargingKey);
        snapshot.isCharging = charging.typeId() == QMetaType::Bool && charging.toBool();
        const QVariant state = source.value(powerSourceStateKey);
        snapshot.isPluggedIn = state.typeId() == QMetaType::QString && state.toString() == acPowerState;
        return snapshot;
    }
    return std::nullopt;
}

std::optional<QList<QVariantMap>> upowerSources(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return std::nullopt;
    bool answered = false;
    const QVariantMap daemon = propertiesOf(bus, u"/org/freedesktop/UPower"_s, u"org.freedesktop.UPower"_s, answered);
    if (!answered)
        return std::nullopt;
    const QVariantMap display = propertiesOf(bus, u"/org/freedesktop/UPower/devices/DisplayDevice"_s,
                                             u"org.freedesktop.UPower.Device"_s, answered);
    if (!answered)
        return std::nullopt;
    return upowerSourcesFrom(daemon, display);
}

QList<QVariantMap> upowerSourcesFrom(const QVariantMap &daemon, const QVariantMap &display)
{
    QList<QVariantMap> sources;
    const QVariant percentage = display.value(u"Percentage"_s);
    if (!display.value(u"IsPresent"_s).toBool() || display.value(u"Type"_s).toUInt() != upowerBatteryType
        || percentage.typeId() != QMetaType::Double || !std::isfinite(percentage.toDouble()))
        return sources;
    const bool onBattery = daemon.value(u"OnBattery"_s, true).toBool();
    sources.append({
        {currentCapacityKey, static_cast<qint64>(std::round(std::clamp(percentage.toDouble(), -1e6, 1e6) * 10.0))},
        {maxCapacityKey, upowerScale},
        {isChargingKey, display.value(u"State"_s).toUInt() == upowerCharging},
        {powerSourceStateKey, onBattery ? u"Battery Power"_s : QString(acPowerState)},
    });
    return sources;
}

QList<QVariantMap> powerSupplySources(const QString &sysfsRoot)
{
    const QDir folder(sysfsRoot + u"/class/power_supply"_s);
    const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    bool onMains = false;
    QList<QVariantMap> sources;
    for (const QString &name : names) {
        const QString base = folder.filePath(name) + u'/';
        const QString type = readLine(base + u"type"_s);
        if (type == u"Mains" || type == u"USB") {
            onMains = onMains || readNumber(base + u"online"_s).value_or(0) == 1;
            continue;
        }
        if (type != u"Battery" || readLine(base + u"scope"_s) == u"Device")
            continue;
        if (readNumber(base + u"present"_s).value_or(1) == 0)
            continue;
        QVariantMap source;
        auto current = readNumber(base + u"energy_now"_s);
        auto maximum = readNumber(base + u"energy_full"_s);
        if (!current || !maximum) {
            current = readNumber(base + u"charge_now"_s);
            maximum = readNumber(base + u"charge_full"_s);
        }
        if (!current || !maximum) {
            current = readNumber(base + u"capacity"_s);
            maximum = 100;
        }
        if (current)
            source.insert(currentCapacityKey, *current);
        if (maximum)
            source.insert(maxCapacityKey, *maximum);
        source.insert(isChargingKey, readLine(base + u"status"_s) == u"Charging");
        sources.append(source);
    }
    for (QVariantMap &source : sources)
        source.insert(powerSourceStateKey, onMains ? QString(acPowerState) : u"Battery Power"_s);
    return sources;
}

std::optional<qint64> availableStorage()
{
    const QStorageInfo storage(QDir::homePath());
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

std::optional<qint64> appMemory(const QString &statmPath)
{
    const QStringList fields = readLine(statmPath).split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 2)
        return std::nullopt;
    bool ok = false;
    const qint64 pages = fields.at(1).toLongLong(&ok);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (!ok || pages < 0 || pageSize <= 0)
        return std::nullopt;
    return pages * static_cast<qint64>(pageSize);
}

} // namespace SystemService
