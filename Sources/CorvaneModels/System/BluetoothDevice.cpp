#include "BluetoothDevice.h"

using namespace Qt::StringLiterals;

namespace {

enum MajorClass : quint32 {
    computer = 1,
    phone = 2,
    audioVideo = 4,
    peripheral = 5,
    imaging = 6,
    wearable = 7,
};

constexpr quint32 loudspeakerMinor = 5;
constexpr quint32 keyboardBit = 0x10;
constexpr quint32 pointingBit = 0x20;
constexpr quint32 joystickMinor = 1;
constexpr quint32 gamepadMinor = 2;

} // namespace

QString BluetoothDevice::batteryText() const
{
    if (battery)
        return QString::number(*battery) + u'%';
    return isConnected ? u"On"_s : u"Off"_s;
}

QString BluetoothDevice::symbolForClass(quint32 major, quint32 minor)
{
    switch (major) {
    case computer:
        return u"desktopcomputer"_s;
    case phone:
        return u"iphone"_s;
    case audioVideo:
        return minor == loudspeakerMinor ? u"hifispeaker.fill"_s : u"headphones"_s;
    case peripheral:
        // A combined keyboard and pointer counts as a keyboard.
        if (minor & keyboardBit)
            return u"keyboard"_s;
        if (minor & pointingBit)
            return u"magicmouse"_s;
        if (minor == joystickMinor || minor == gamepadMinor)
            return u"gamecontroller.fill"_s;
        break;
    case imaging:
        return u"printer"_s;
    case wearable:
        return u"applewatch"_s;
    default:
        break;
    }
    return u"dot.radiowaves.left.and.right"_s;
}

#include "moc_BluetoothDevice.cpp"
#include "moc_BatterySnapshot.cpp"
