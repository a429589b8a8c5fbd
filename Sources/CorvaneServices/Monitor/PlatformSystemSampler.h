#pragma once

#include "CorvaneServices/Monitor/SystemSampler.h"

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Devices/CameraService.h"

#include <QCoro/QCoroTask>

/// The readings of this machine: UPower (or /sys) for the battery and BlueZ for the devices,
/// both asked in the background and never waited for; free storage, memory and the camera read
/// on the spot. The first answers after launch are empty until the first background look ends.
class PlatformSystemSampler final : public SystemSampler
{
    Q_OBJECT

public:
    explicit PlatformSystemSampler(QObject *parent = nullptr);
    ~PlatformSystemSampler() override;

    [[nodiscard]] std::optional<BatterySnapshot> battery() override;
    [[nodiscard]] std::optional<qint64> availableStorage() override;
    [[nodiscard]] std::optional<qint64> appMemory() override;
    [[nodiscard]] QList<BluetoothDevice> devices(qsizetype limit) override;
    [[nodiscard]] CameraSnapshot camera() override;

private:
    QCoro::Task<void> readBattery();
    QCoro::Task<void> readDevices(qsizetype limit);

    std::optional<BatterySnapshot> m_battery;
    QList<BluetoothDevice> m_devices;
    bool m_readingBattery = false;
    bool m_readingDevices = false;
    CameraService m_camera;
    LivenessGuard m_liveness; ///< last: ends first
};
