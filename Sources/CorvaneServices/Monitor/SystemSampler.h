#pragma once

#include "CorvaneModels/System/BatterySnapshot.h"
#include "CorvaneModels/System/BluetoothDevice.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <optional>

/// The machine's readings behind the system refresh: battery, free storage, the application's
/// memory, the paired Bluetooth devices and the camera. Every call answers at once on the GUI
/// thread; a reading that takes time (the session's power and Bluetooth daemons) answers with
/// what it last found. The battery, the devices and the camera are followed: changed() tells
/// when one of them is other than last answered. Free storage and memory change by themselves
/// and are read afresh on each call.
class SystemSampler : public QObject
{
    Q_OBJECT

public:
    ~SystemSampler() override;

    /// None when the machine has no battery, or none was found yet.
    [[nodiscard]] virtual std::optional<BatterySnapshot> battery() = 0;
    /// Bytes available on the home folder's volume.
    [[nodiscard]] virtual std::optional<qint64> availableStorage() = 0;
    /// This process's resident memory in bytes.
    [[nodiscard]] virtual std::optional<qint64> appMemory() = 0;
    /// At most `limit` paired devices, connected first.
    [[nodiscard]] virtual QList<BluetoothDevice> devices(qsizetype limit) = 0;
    [[nodiscard]] virtual CameraSnapshot camera() = 0;
    /// Whether changed() tells every change of the battery; when not (no power daemon to
    /// follow), the caller reads it again at a pace of its own.
    [[nodiscard]] virtual bool followsBattery() const = 0;

Q_SIGNALS:
    /// The battery, the devices or the camera are other than last answered.
    void changed();

protected:
    explicit SystemSampler(QObject *parent = nullptr);
};
