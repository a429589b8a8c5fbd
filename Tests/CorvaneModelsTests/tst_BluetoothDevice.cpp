/*
 * Checks how a BluetoothDevice gets its symbol from the class numbers, how its battery text is
 * chosen, and what counts as identity and equality. The first two topics are table-driven, with Qt
 * Test running the slot once per row of its _data partner. The last slot changes copies of one
 * device field by field, to separate "same device" from "same state".
 */
#include "CorvaneModels/System/BluetoothDevice.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BluetoothDeviceTest {

class tst_BluetoothDevice : public QObject
{
    Q_OBJECT

private slots:
    void symbolForClass_data();
    void symbolForClass();
    void batteryText_data();
    void batteryText();
    void identityAndEquality();
};

void tst_BluetoothDevice::symbolForClass_data()
{
    QTest::addColumn<quint32>("major");
    QTest::addColumn<quint32>("minor");
    QTest::addColumn<QString>("symbol");

    // Literals carry the u suffix because the columns are quint32 and QTest checks the streamed
    // type. Major classes without a symbol of their own, such as 0, 3, 8, 9 and 31, share the
    // radio-waves fallback.
    QTest::newRow("miscellaneous (0)") << 0u << 0u << u"dot.radiowaves.left.and.right"_s;
    QTest::newRow("computer, desktop") << 1u << 1u << u"desktopcomputer"_s;
    QTest::newRow("computer, laptop") << 1u << 3u << u"desktopcomputer"_s;
    QTest::newRow("phone, smartphone") << 2u << 3u << u"iphone"_s;
    QTest::newRow("network access point (3)") << 3u << 0u << u"dot.radiowaves.left.and.right"_s;
    QTest::newRow("audio, headset") << 4u << 1u << u"headphones"_s;
    QTest::newRow("audio, headphones") << 4u << 6u << u"headphones"_s;
    // Within audio, minor 5 gets the loudspeaker; the other minors listed, including the
    // unclassified 0, get headphones.
    QTest::newRow("audio, loudspeaker") << 4u << 5u << u"hifispeaker.fill"_s;
    QTest::newRow("audio, unclassified") << 4u << 0u << u"headphones"_s;
    QTest::newRow("peripheral, keyboard 0x10") << 5u << 0x10u << u"keyboard"_s;
    // For peripherals the keyboard bit 0x10 is tested before the pointer bit 0x20. 0x30 has both
    // set and must give a keyboard; the opposite order would give a mouse.
    QTest::newRow("peripheral, keyboard and pointer 0x30") << 5u << 0x30u << u"keyboard"_s;
    // The high bits win over the low ones: 0x12 is 0x10 plus gamepad value 2, and still a
    // keyboard. Likewise 0x22 below stays a mouse.
    QTest::newRow("peripheral, keyboard with gamepad bits 0x12") << 5u << 0x12u << u"keyboard"_s;
    QTest::newRow("peripheral, pointer 0x20") << 5u << 0x20u << u"magicmouse"_s;
    QTest::newRow("peripheral, pointer 0x22") << 5u << 0x22u << u"magicmouse"_s;
    // With neither high bit set the low value decides: 1 and 2 are game controllers, while 0, 3
    // and 5 fall back.
    QTest::newRow("peripheral, joystick 1") << 5u << 1u << u"gamecontroller.fill"_s;
    QTest::newRow("peripheral, gamepad 2") << 5u << 2u << u"gamecontroller.fill"_s;
    QTest::newRow("peripheral, remote control 3") << 5u << 3u << u"dot.radiowaves.left.and.right"_s;
    QTest::newRow("peripheral, uncategorised 0") << 5u << 0u << u"dot.radiowaves.left.and.right"_s;
    QTest::newRow("peripheral, digitizer tablet 5") << 5u << 5u << u"dot.radiowaves.left.and.right"_s;
    QTest::newRow("imaging, printer") << 6u << 0x20u << u"printer"_s;
    QTest::newRow("imaging, camera") << 6u << 0x08u << u"printer"_s;
    QTest::newRow("wearable, wristwatch") << 7u << 1u << u"applewatch"_s;
    QTest::newRow("toy (8)") << 8u << 0u << u"dot.radiowaves.left.and.right"_s;
    QTest::newRow("health (9)") << 9u << 0u << u"dot.radiowaves.left.and.right"_s;
    QTest::newRow("uncategorised (31)") << 31u << 0u << u"dot.radiowaves.left.and.right"_s;
}

void tst_BluetoothDevice::symbolForClass()
{
    QFETCH(quint32, major);
    QFETCH(quint32, minor);
    QFETCH(QString, symbol);

    QCOMPARE(BluetoothDevice::symbolForClass(major, minor), symbol);
}

void tst_BluetoothDevice::batteryText_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<std::optional<qint64>>("battery");
    QTest::addColumn<QString>("text");

    QTest::newRow("connected, no level") << true << std::optional<qint64>() << u"On"_s;
    // The connection state matters only when the level is missing. A known level is shown even for
    // a disconnected device, and 0 counts as known.
    QTest::newRow("disconnected, no level") << false << std::optional<qint64>() << u"Off"_s;
    QTest::newRow("connected, 80") << true << std::optional<qint64>(80) << u"80%"_s;
    QTest::newRow("disconnected, 0") << false << std::optional<qint64>(0) << u"0%"_s;
    QTest::newRow("connected, 100") << true << std::optional<qint64>(100) << u"100%"_s;
}

void tst_BluetoothDevice::batteryText()
{
    QFETCH(bool, connected);
    QFETCH(std::optional<qint64>, battery);
    QFETCH(QString, text);

    const BluetoothDevice device{u"AA:BB:CC:DD:EE:FF"_s, u"Buds"_s, connected, battery, u"headphones"_s};
    QCOMPARE(device.batteryText(), text);
}

void tst_BluetoothDevice::identityAndEquality()
{
    const BluetoothDevice buds{u"AA:BB:CC:DD:EE:FF"_s, u"Buds"_s, true, 80, u"headphones"_s};
    QCOMPARE(buds.id(), u"AA:BB:CC:DD:EE:FF"_s);

    BluetoothDevice renamed = buds;
    renamed.name = u"My Buds"_s;
    // The id ignores the name, so a renamed device is still recognised as the same one, although
    // the two values compare unequal.
    QCOMPARE(renamed.id(), buds.id());
    QVERIFY(renamed != buds);

    BluetoothDevice noLevel = buds;
    noLevel.battery.reset();
    QVERIFY(noLevel != buds);
    // An empty level and a level of 0 must stay distinct, matching batteryText(), which shows "On"
    // or "Off" for the first and "0%" for the second.
    BluetoothDevice zeroLevel = buds;
    zeroLevel.battery = 0;
    QVERIFY(zeroLevel != noLevel);
}

} // namespace BluetoothDeviceTest

QTEST_GUILESS_MAIN(BluetoothDeviceTest::tst_BluetoothDevice)
#include "tst_BluetoothDevice.moc"
