#pragma once

#include "PairedDevice.h"
#include "CorvaneServices/Bus/DBusTarget.h"

#include <QtCore/QList>
#include <QtDBus/QDBusMessage>

/// Reading BlueZ's object tree.
namespace BluezObjects {

/// BlueZ's object tree, read whole with getManagedObjects.
inline const DBusTarget objectManager{QStringLiteral("org.bluez"), QStringLiteral("/"),
                                      QStringLiteral("org.freedesktop.DBus.ObjectManager")};
inline const QString getManagedObjects = QStringLiteral("GetManagedObjects");

/// The paired devices in a reply to ObjectManager.GetManagedObjects, in path order; an
/// error or a malformed reply gives none.
[[nodiscard]] QList<PairedDevice> pairedDevices(const QDBusMessage &reply);
/// One device from its org.bluez.Device1 (and, when present, org.bluez.Battery1) properties.
[[nodiscard]] PairedDevice device(const QString &path, const QVariantMap &deviceProperties,
                                  const QVariantMap &batteryProperties = {});
/// Major and minor class of a 24-bit Class of Device.
[[nodiscard]] std::pair<quint32, quint32> classOfDevice(quint32 cod);
/// Major and minor class that give the same symbol as a Bluetooth LE appearance value.
[[nodiscard]] std::pair<quint32, quint32> appearanceClass(quint16 appearance);

} // namespace BluezObjects
