#include "SystemService.h"

#include "CorvaneServices/Bus/DBusCall.h"
#include "CorvaneServices/Bus/UPower.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStorageInfo>

#include <unistd.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// UPower's percentage is a double; kept to a tenth so the rounding rule sees it whole.
constexpr qint64 upowerScale = 1000;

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

QCoro::Task<std::optional<BatterySnapshot>> battery()
{
    return battery(QDBusConnection::systemBus(), u"/sys"_s);
}

QCoro::Task<std::optional<BatterySnapshot>> battery(QDBusConnection bus, QString sysfsRoot)
{
    const std::optional<QList<PowerSourceReading>> sources = co_await upowerSources(std::move(bus));
    if (sources)
        co_return batteryFrom(*sources);
    co_return batteryFrom(powerSupplySources(sysfsRoot));
}

std::optional<BatterySnapshot> batteryFrom(const QList<PowerSourceReading> &sources)
{
    for (const PowerSourceReading &source : sources) {
        if (!source.currentCapacity || !source.maxCapacity || *source.maxCapacity < 1)
            continue;
        const double level = std::round(static_cast<double>(*source.currentCapacity)
                                        / static_cast<double>(*source.maxCapacity) * 100.0);
        return BatterySnapshot{static_cast<qint64>(std::clamp(level, 0.0, 100.0)), source.isCharging,
                               source.isPluggedIn};
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QList<PowerSourceReading>>> upowerSources(QDBusConnection bus)
{
    const DBusResult<QVariantMap> daemon = co_await DBusCall::getAll(bus, UPower::daemon);
    if (!daemon)
        co_return std::nullopt;
    const DBusResult<QVariantMap> display = co_await DBusCall::getAll(bus, UPower::displayDevice);
    if (!display)
        co_return std::nullopt;
    co_return upowerSourcesFrom(*daemon, *display);
}

QList<PowerSourceReading> upowerSourcesFrom(const QVariantMap &daemon, const QVariantMap &display)
{
    const DBusResult<double> percentage = UPower::percentage.from(display);
    if (!UPower::isPresent.from(display).valueOr(false) || UPower::type.from(display).valueOr(0) != UPower::batteryType
        || !percentage || !std::isfinite(*percentage))
        return {};
    PowerSourceReading reading;
    reading.currentCapacity = static_cast<qint64>(std::round(std::clamp(*percentage, -1e6, 1e6) * 10.0));
    reading.maxCapacity = upowerScale;
    reading.isCharging = UPower::state.from(display).valueOr(0) == UPower::chargingState;
    reading.isPluggedIn = !UPower::onBattery.from(daemon).valueOr(true);
    return {reading};
}

QList<PowerSourceReading> powerSupplySources(const QString &sysfsRoot)
{
    const QDir folder(sysfsRoot + u"/class/power_supply"_s);
    const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    bool onMains = false;
    QList<PowerSourceReading> sources;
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
        PowerSourceReading source;
        source.currentCapacity = readNumber(base + u"energy_now"_s);
        source.maxCapacity = readNumber(base + u"energy_full"_s);
        if (!source.currentCapacity || !source.maxCapacity) {
            source.currentCapacity = readNumber(base + u"charge_now"_s);
            source.maxCapacity = readNumber(base + u"charge_full"_s);
        }
        if (!source.currentCapacity || !source.maxCapacity) {
            source.currentCapacity = readNumber(base + u"capacity"_s);
            source.maxCapacity = 100;
        }
        source.isCharging = readLine(base + u"status"_s) == u"Charging";
        sources.append(source);
    }
    for (PowerSourceReading &source : sources)
        source.isPluggedIn = onMains;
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
