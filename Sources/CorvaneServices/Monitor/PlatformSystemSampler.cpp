#include "PlatformSystemSampler.h"

#include "CorvaneServices/Devices/BluetoothService.h"
#include "CorvaneServices/Monitor/SystemService.h"

PlatformSystemSampler::PlatformSystemSampler(QObject *parent)
    : SystemSampler(parent)
{
}

PlatformSystemSampler::~PlatformSystemSampler() = default;

std::optional<BatterySnapshot> PlatformSystemSampler::battery()
{
    if (!m_readingBattery)
        static_cast<void>(readBattery());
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
    if (!m_readingDevices)
        static_cast<void>(readDevices(limit));
    return m_devices.mid(0, limit);
}

CameraSnapshot PlatformSystemSampler::camera()
{
    return m_camera.snapshot();
}

QCoro::Task<void> PlatformSystemSampler::readBattery()
{
    m_readingBattery = true;
    const LivenessToken alive = m_liveness.token();
    const std::optional<BatterySnapshot> reading = co_await SystemService::battery();
    if (!alive)
        co_return;
    m_readingBattery = false;
    // Only news is told: an equal answer ends here, so a change costs one more look at most.
    if (reading == m_battery)
        co_return;
    m_battery = reading;
    Q_EMIT changed();
}

QCoro::Task<void> PlatformSystemSampler::readDevices(qsizetype limit)
{
    m_readingDevices = true;
    const LivenessToken alive = m_liveness.token();
    const QList<BluetoothDevice> reading = co_await BluetoothService::devices(limit);
    if (!alive)
        co_return;
    m_readingDevices = false;
    if (reading == m_devices)
        co_return;
    m_devices = reading;
    Q_EMIT changed();
}
