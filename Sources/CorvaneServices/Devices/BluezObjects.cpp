#include "BluezObjects.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusObjectPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString deviceInterface = u"org.bluez.Device1"_s;
const QString batteryInterface = u"org.bluez.Battery1"_s;

using InterfaceMap = QMap<QString, QVariantMap>;

/// a{sa{sv}}, read by hand so a malformed reply is dropped rather than trusted.
bool readInterfaces(const QDBusArgument &argument, InterfaceMap &interfaces)
{
    if (argument.currentType() != QDBusArgument::MapType)
        return false;
    argument.beginMap();
    while (!argument.atEnd()) {
        QString name;
        QVariantMap properties;
        argument.beginMapEntry();
        argument >> name >> properties;
        argument.endMapEntry();
        interfaces.insert(name, properties);
    }
    argument.endMap();
    return true;
}

} // namespace

namespace BluezObjects {

std::pair<quint32, quint32> classOfDevice(quint32 cod)
{
    return {(cod >> 8) & 0x1F, (cod >> 2) & 0x3F};
}

std::pair<quint32, quint32> appearanceClass(quint16 appearance)
{
    const quint16 category = appearance >> 6;
    const quint16 subcategory = appearance & 0x3F;
    switch (category) {
    case 1: // phone
        return {2, 0};
    case 2: // computer
        return {1, 0};
    case 3: // watch
        return {7, 1};
    case 15: // human interface device
        switch (subcategory) {
        case 1:
            return {5, 0x10}; // keyboard
        case 2:
            return {5, 0x20}; // mouse
        case 3:
            return {5, 1}; // joystick
        case 4:
            return {5, 2}; // gamepad
        default:
            return {5, 0};
        }
    case 37: // wearable audio: earbuds, headset
        return {4, 1};
    default:
        return {0, 0};
    }
}

PairedDevice device(const QString &path, const QVariantMap &deviceProperties, const QVariantMap &batteryProperties)
{
    PairedDevice device;
    device.path = path;
    device.address = deviceProperties.value(u"Address"_s).toString();
    // The alias is the user's name for the device, else its own name; without either BlueZ
    // fills it with the address written with dashes, which counts as no name.
    const QString alias = deviceProperties.value(u"Alias"_s).toString();
    const QString name = deviceProperties.value(u"Name"_s).toString();
    QString dashed = device.address;
    dashed.replace(u':', u'-');
    if (!alias.isEmpty() && (!name.isEmpty() || alias != dashed))
        device.name = alias;
    else if (!name.isEmpty())
        device.name = name;
    device.isConnected = deviceProperties.value(u"Connected"_s).toBool();
    const QVariant cod = deviceProperties.value(u"Class"_s);
    const QVariant appearance = deviceProperties.value(u"Appearance"_s);
    if (cod.isValid())
        std::tie(device.majorClass, device.minorClass) = classOfDevice(cod.toUInt());
    else if (appearance.isValid())
        std::tie(device.majorClass, device.minorClass) = appearanceClass(static_cast<quint16>(appearance.toUInt()));
    const QVariant percentage = batteryProperties.value(u"Percentage"_s);
    if (percentage.isValid())
        device.battery = std::clamp<qint64>(percentage.toLongLong(), 0, 100);
    return device;
}

QList<PairedDevice> pairedDevices(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1
        || !reply.arguments().constFirst().canConvert<QDBusArgument>())
        return {};
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    if (argument.currentSignature() != u"a{oa{sa{sv}}}")
        return {};
    QMap<QString, InterfaceMap> objects;
    argument.beginMap();
    while (!argument.atEnd()) {
        QDBusObjectPath path;
        InterfaceMap interfaces;
        argument.beginMapEntry();
        argument >> path;
        readInterfaces(argument, interfaces);
        argument.endMapEntry();
        objects.insert(path.path(), interfaces);
    }
    argument.endMap();

    QList<PairedDevice> devices;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QVariantMap properties = object->value(deviceInterface);
        if (!object->contains(deviceInterface) || !properties.value(u"Paired"_s).toBool())
            continue;
        devices.append(device(object.key(), properties, object->value(batteryInterface)));
    }
    return devices;
}

} // namespace BluezObjects
