#pragma once

#include "CorvaneModels/System/BluetoothDevice.h"
#include "CorvaneModels/System/ScreenTimeSnapshot.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Builds the model's screen time, paired devices and camera reading for
/// the device cards' tests, which cannot make these values in QML.
class DeviceFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A day of `total` seconds with the applications [{ id, name, seconds }…] (most first) and
    /// the application in front, when `foreground` is not empty.
    Q_INVOKABLE static QVariant screenTime(double total, const QVariantList &apps, const QString &foreground = {})
    {
        ScreenTimeSnapshot snapshot;
        snapshot.totalSeconds = total;
        for (const QVariant &row : apps) {
            const QVariantMap fields = row.toMap();
            snapshot.apps.append({fields.value(QStringLiteral("id")).toString(), fields.value(QStringLiteral("name")).toString(),
                                  fields.value(QStringLiteral("seconds")).toDouble()});
        }
        if (!snapshot.apps.isEmpty()) {
            snapshot.topAppName = snapshot.apps.first().name;
            snapshot.topAppSeconds = snapshot.apps.first().seconds;
        }
        if (!foreground.isEmpty())
            snapshot.foregroundAppName = foreground;
        return QVariant::fromValue(snapshot);
    }

    /// Paired devices from [{ address, name, connected, battery (absent: none), symbol }…].
    Q_INVOKABLE static QVariant devices(const QVariantList &rows)
    {
        QList<BluetoothDevice> devices;
        for (const QVariant &row : rows)
            devices.append(device(row.toMap()));
        return QVariant::fromValue(devices);
    }

    /// A camera reading: { available, authorized }; absent is false.
    Q_INVOKABLE static QVariant camera(const QVariantMap &fields)
    {
        CameraSnapshot camera;
        camera.available = fields.value(QStringLiteral("available")).toBool();
        camera.authorized = fields.value(QStringLiteral("authorized")).toBool();
        camera.inUse = fields.value(QStringLiteral("inUse")).toBool();
        return QVariant::fromValue(camera);
    }

    static BluetoothDevice device(const QVariantMap &fields)
    {
        BluetoothDevice device;
        device.address = fields.value(QStringLiteral("address")).toString();
        device.name = fields.value(QStringLiteral("name"), device.address).toString();
        device.isConnected = fields.value(QStringLiteral("connected")).toBool();
        if (fields.contains(QStringLiteral("battery")))
            device.battery = fields.value(QStringLiteral("battery")).toLongLong();
        device.symbol = fields.value(QStringLiteral("symbol"), QStringLiteral("headphones")).toString();
        return device;
    }
};
