#pragma once

#include "CorvaneServices/Monitor/SystemSampler.h"

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Devices/CameraService.h"

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>

#include <memory>

class QDBusServiceWatcher;
class QFileSystemWatcher;

/// The readings of this machine: the battery from UPower, followed through its property
/// changes (from /sys where UPower does not answer, which tells no changes); the paired devices
/// from BlueZ, followed through its device and battery changes and its restarts; the camera
/// from the video devices, looked at again whenever the device folder changes; free storage
/// and memory read on the spot. Nothing is read on a pace: between changes it sleeps. The first
/// answers after launch are empty until the first background look ends.
class PlatformSystemSampler final : public SystemSampler
{
    Q_OBJECT

public:
    /// `bus` is where UPower and BlueZ answer (the system bus); `deviceFolder` holds the video
    /// device nodes. Tests give a private bus and a folder of their own.
    explicit PlatformSystemSampler(QObject *parent = nullptr);
    PlatformSystemSampler(const QDBusConnection &bus, const QString &sysfsRoot,
                          std::unique_ptr<CameraDevices> cameras, const QString &deviceFolder,
                          QObject *parent = nullptr);
    ~PlatformSystemSampler() override;

    [[nodiscard]] std::optional<BatterySnapshot> battery() override;
    [[nodiscard]] std::optional<qint64> availableStorage() override;
    [[nodiscard]] std::optional<qint64> appMemory() override;
    [[nodiscard]] QList<BluetoothDevice> devices(qsizetype limit) override;
    [[nodiscard]] CameraSnapshot camera() override;
    [[nodiscard]] bool followsBattery() const override { return m_followsBattery; }

private Q_SLOTS:
    void batteryChanged();
    void devicesChanged();

private:
    /// Subscribes to the changes of what is read; once, on the first reading.
    void follow();
    void lookAtCamera();
    QCoro::Task<void> readBattery(quint64 generation);
    QCoro::Task<void> readDevices(quint64 generation);

    QDBusConnection m_bus;
    QString m_sysfsRoot;
    QString m_deviceFolder;
    std::optional<BatterySnapshot> m_battery;
    QList<BluetoothDevice> m_devices;
    std::optional<CameraSnapshot> m_camera;
    /// The most devices asked for so far: a change reads that many.
    qsizetype m_deviceLimit = 0;
    /// Each reading counts its looks, so only the newest one's answer is kept.
    quint64 m_batteryGeneration = 0;
    quint64 m_devicesGeneration = 0;
    bool m_following = false;
    bool m_followsBattery = true;
    CameraService m_cameraService;
    QFileSystemWatcher *m_deviceWatcher = nullptr;
    QDBusServiceWatcher *m_bluezWatcher = nullptr;
    LivenessGuard m_liveness; ///< last: ends first
};
