/*
 * Answers battery, Bluetooth and camera queries from stored readings, and refreshes those when the
 * system reports a change. The first such query subscribes to the change signals. Battery and
 * device looks run as detached coroutines that store their result and emit changed(), so a caller
 * gets the last known answer at once and asks again after the signal. The camera is read directly,
 * while storage and memory are passed through without being stored. Generation counters and a
 * liveness token discard answers that arrive too late.
 */
#include "PlatformSystemSampler.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Bus/UPower.h"
#include "CorvaneServices/Devices/BluetoothService.h"
#include "CorvaneServices/Devices/BluezObjects.h"
#include "CorvaneServices/Monitor/SystemService.h"

#include <QtCore/QFileSystemWatcher>
#include <QtDBus/QDBusServiceWatcher>

using namespace Qt::StringLiterals;

namespace {

const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;
const QString objectManagerInterface = u"org.freedesktop.DBus.ObjectManager"_s;

} // namespace

// The production setup: system bus, real /sys and /dev, and no camera source of its own handed in.
PlatformSystemSampler::PlatformSystemSampler(QObject *parent)
    : PlatformSystemSampler(QDBusConnection::systemBus(), u"/sys"_s, {}, u"/dev"_s, parent)
{
}

PlatformSystemSampler::PlatformSystemSampler(const QDBusConnection &bus, const QString &sysfsRoot,
                                             std::unique_ptr<CameraDevices> cameras, const QString &deviceFolder,
                                             QObject *parent)
    : SystemSampler(parent)
    , m_bus(bus)
    , m_sysfsRoot(sysfsRoot)
    , m_deviceFolder(deviceFolder)
    , m_cameraService(std::move(cameras))
{
}

PlatformSystemSampler::~PlatformSystemSampler() = default;

void PlatformSystemSampler::follow()
{
    // Each reading calls this, so the flag keeps the signals from being connected again and the
    // watchers from being made twice.
    if (m_following)
        return;
    m_following = true;
    if (m_bus.isConnected()) {
        // The computer's battery: UPower's combined device and its line-power flag.
        for (const DBusTarget &target : {UPower::daemon, UPower::displayDevice})
            m_bus.connect(target.service, target.path, propertiesInterface, u"PropertiesChanged"_s, this,
                          SLOT(batteryChanged()));
        // The paired devices: a device or its battery changed, one was added or removed, or
        // BlueZ itself started or stopped.
        const QString bluez = BluezObjects::objectManager.service;
        // The empty path matches every BlueZ object, and the match on the first argument lets
        // through only changes of the named interface.
        for (const QString &interface : {u"org.bluez.Device1"_s, u"org.bluez.Battery1"_s})
            m_bus.connect(bluez, QString(), propertiesInterface, u"PropertiesChanged"_s, {interface}, QString(), this,
                          SLOT(devicesChanged()));
        for (const QString &signal : {u"InterfacesAdded"_s, u"InterfacesRemoved"_s})
            m_bus.connect(bluez, BluezObjects::objectManager.path, objectManagerInterface, signal, this,
                          SLOT(devicesChanged()));
        m_bluezWatcher = new QDBusServiceWatcher(bluez, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_bluezWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                &PlatformSystemSampler::devicesChanged);
    }
    // A camera plugged in or out adds or removes its device node.
    m_deviceWatcher = new QFileSystemWatcher(this);
    m_deviceWatcher->addPath(m_deviceFolder);
    connect(m_deviceWatcher, &QFileSystemWatcher::directoryChanged, this, &PlatformSystemSampler::lookAtCamera);
}

// Returns what is stored, which may predate the look started here. A machine with no battery in
// UPower or /sys counts as followed, so it is not looked at on every call.
std::optional<BatterySnapshot> PlatformSystemSampler::battery()
{
    follow();
    // Without a daemon to follow, each call looks again; with one, its changes bring the news.
    if (m_batteryGeneration == 0 || !m_followsBattery)
        batteryChanged();
    return m_battery;
}

std::optional<qint64> PlatformSystemSampler::availableStorage()
{
    return SystemService::availableStorage();
}

std::optional<qint64> PlatformSystemSampler::appMemory()
{
    return SystemService::appMemory();
}

QList<BluetoothDevice> PlatformSystemSampler::devices(qsizetype limit)
{
    follow();
    // Only a larger limit needs a new look. After devices(5), devices(2) is cut from the stored
    // list, and a later change still reads five. Until a look ends, the list may be shorter than
    // asked for.
    if (limit > m_deviceLimit) {
        m_deviceLimit = limit;
        devicesChanged();
    }
    return m_devices.mid(0, limit);
}

CameraSnapshot PlatformSystemSampler::camera()
{
    follow();
    // Read in place the first time, so there is always a value to return; after that only
    // lookAtCamera() renews it.
    if (!m_camera)
        m_camera = m_cameraService.snapshot();
    return *m_camera;
}

void PlatformSystemSampler::batteryChanged()
{
    // Raising the counter first makes any look still under way outdated: if look 1 returns after
    // look 2 began, it finds 2 in the counter and drops its answer.
    Async::detach(readBattery(++m_batteryGeneration));
}

void PlatformSystemSampler::devicesChanged()
{
    // Until someone has asked for devices, BlueZ signals cause no reading.
    if (m_deviceLimit > 0)
        Async::detach(readDevices(++m_devicesGeneration));
}

void PlatformSystemSampler::lookAtCamera()
{
    const CameraSnapshot reading = m_cameraService.snapshot();
    if (m_camera == reading)
        return;
    // Stored before the signal, so a listener that calls camera() at once gets the new reading.
    m_camera = reading;
    Q_EMIT changed();
}

QCoro::Task<void> PlatformSystemSampler::readBattery(quint64 generation)
{
    // The token must be taken before the wait: the sampler may be destroyed meanwhile, and no
    // member may be touched until the token has been checked.
    const LivenessToken alive = m_liveness.token();
    const std::optional<QList<PowerSourceReading>> upower = co_await SystemService::upowerSources(m_bus);
    if (!alive || generation != m_batteryGeneration)
        co_return; // a newer look is on its way
    // /sys is read only when UPower gave no answer; an empty list from UPower is an answer and
    // stands.
    const std::optional<BatterySnapshot> reading =
        SystemService::batteryFrom(upower ? *upower : SystemService::powerSupplySources(m_sysfsRoot));
    // The kernel's folder tells nobody of its changes: a battery found there is read on each call.
    m_followsBattery = upower || !reading;
    // Only news is told: an equal answer ends here.
    if (reading == m_battery)
        co_return;
    // A listener may call battery() from within changed(), which starts another look when the
    // battery is not followed. With the value stored first, that look finds an equal reading and
    // ends without a signal, so the two do not chase each other.
    m_battery = reading;
    Q_EMIT changed();
}

QCoro::Task<void> PlatformSystemSampler::readDevices(quint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    const QList<BluetoothDevice> reading = co_await BluetoothService::devices(m_bus, m_deviceLimit);
    // Liveness is tested first because the other conditions read members.
    if (!alive || generation != m_devicesGeneration || reading == m_devices)
        co_return;
    m_devices = reading;
    Q_EMIT changed();
}

#include "moc_PlatformSystemSampler.cpp"
