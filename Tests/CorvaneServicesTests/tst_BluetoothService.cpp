/*
 * Checks how paired Bluetooth devices become the short list with names, symbols and battery
 * levels. Most tests are plain tables that pass hand-made reports, property maps and PairedDevice
 * values to the static functions of BluetoothService and BluezObjects, with no bus. The last three
 * start mock BlueZ or UPower services and read the merged list through BluetoothService::devices.
 * There the order of setup counts: the adapter comes before its devices, and a device before its
 * battery property. The mocks are locals, so they stay up until their test ends.
 */
#include "DbusMockService.h"
#include "CorvaneServices/Bus/UPower.h"
#include "CorvaneServices/Devices/BluetoothService.h"
#include "CorvaneServices/Devices/BluezObjects.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BluetoothServiceTest {

namespace {

// Disconnected and without a battery of its own unless the caller says so. The name is optional
// because a device with no name is a case of its own, and the class fields keep their defaults.
PairedDevice paired(const QString &address, std::optional<QString> name, bool connected = false,
                    std::optional<qint64> battery = std::nullopt)
{
    PairedDevice device;
    device.address = address;
    device.name = std::move(name);
    device.isConnected = connected;
    device.battery = battery;
    return device;
}

// Keeps the order of the list, so one comparison checks both the sorting and the cut-off.
QStringList names(const QList<BluetoothDevice> &devices)
{
    QStringList result;
    for (const BluetoothDevice &device : devices)
        result.append(device.name);
    return result;
}

// Any type but a reply counts as failure. The D-Bus error is logged here because the callers pass
// on a bare bool, and a failed QVERIFY would not show the cause.
bool ok(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        qWarning() << reply.errorName() << reply.errorMessage();
    return reply.type() == QDBusMessage::ReplyMessage;
}

/// Calls one of the bluez5 template's own control methods (on org.bluez.Mock at "/").
bool controlBluez(DbusMockService &mock, const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(mock.busName(), u"/"_s, u"org.bluez.Mock"_s, method);
    message.setArguments(arguments);
    // Blocks until the mock has answered, so the change is in place before the next setup step.
    // With no answer in 5000 ms, Qt returns an error message and the result is false.
    return ok(mock.connection().call(message, QDBus::Block, 5000));
}

// D-Bus object paths allow no colons, so "11:22:33:44:55:66" gives
// /org/bluez/hci0/dev_11_22_33_44_55_66. The adapter is fixed, so tests must add theirs as hci0.
QString devicePath(const QString &address)
{
    return u"/org/bluez/hci0/dev_"_s + QString(address).replace(u':', u'_');
}

// Needs the adapter hci0 to exist. The steps are chained with &&, so the first failure stops the
// rest. The class is written after pairing, or the template's own value would stay; quint32 sends
// it as an unsigned D-Bus integer, the type BlueZ uses for Class.
bool addPairedDevice(DbusMockService &mock, const QString &address, const QString &name, int cod, bool connected)
{
    return controlBluez(mock, u"AddDevice"_s, {u"hci0"_s, address, name})
        && controlBluez(mock, u"PairDevice"_s, {u"hci0"_s, address, cod})
        // The template keeps its own class once the device has a modalias.
        && mock.setMockProperty(u"org.bluez.Device1"_s, u"Class"_s, quint32(cod), devicePath(address))
        && (!connected || controlBluez(mock, u"ConnectDevice"_s, {u"hci0"_s, address}));
}

/// A UPower device at /org/freedesktop/UPower/devices/`name`.
bool addUPowerDevice(DbusMockService &mock, const QString &name, const QVariantMap &properties)
{
    // The name becomes the last element of an object path, so it may hold only letters, digits and
    // underscores, as in keyboard_0.
    return mock.addObject(u"/org/freedesktop/UPower/devices/"_s + name, UPower::device.interface, properties);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data first fills the table for
// the slot it is named after. The class has no fields, so no state passes from one test to the
// next.
class tst_BluetoothService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // After the name, a report holds the overall level, then the left and the right side. An
    // overall level is used when present and clamped to 0 to 100; otherwise the lower side counts.
    void batteryTable_data()
    {
        QTest::addColumn<AccessoryBattery>("report");
        QTest::addColumn<std::optional<qint64>>("expected");

        using L = std::optional<qint64>;
        // An overall 0 is a real reading and is shown, unlike a 0 from one side further down.
        QTest::newRow("overall 0 shows 0") << AccessoryBattery{u"Mouse"_s, 0, {}, {}} << L(0);
        QTest::newRow("overall 140 shows 100") << AccessoryBattery{u"Mouse"_s, 140, {}, {}} << L(100);
        QTest::newRow("negative shows 0") << AccessoryBattery{u"Mouse"_s, -3, {}, {}} << L(0);
        QTest::newRow("earbuds 80 and 60 show the lower") << AccessoryBattery{u"Mouse"_s, {}, 80, 60} << L(60);
        // A side at 0 counts as not reporting, so the minimum is taken over the other side alone:
        // 0 and 45 give 45. With both at 0, as in the next row, no reading is left.
        QTest::newRow("earbuds left 0, right 45") << AccessoryBattery{u"Mouse"_s, {}, 0, 45} << L(45);
        QTest::newRow("earbuds both 0: no battery") << AccessoryBattery{u"Mouse"_s, {}, 0, 0} << L();
        QTest::newRow("one side only") << AccessoryBattery{u"Mouse"_s, {}, {}, 70} << L(70);
        // The sides are ignored here although they are lower: 90, not 10.
        QTest::newRow("overall wins over sides") << AccessoryBattery{u"Mouse"_s, 90, 10, 10} << L(90);
        QTest::newRow("nothing reported") << AccessoryBattery{u"Mouse"_s, {}, {}, {}} << L();
    }

    void batteryTable()
    {
        QFETCH(AccessoryBattery, report);
        QFETCH(std::optional<qint64>, expected);
        // The report is named "Mouse" but looked up as "mouse", as the keys are lower-cased.
        // Presence is compared first because value() returns 0 for a missing key, which would look
        // like a real level of 0.
        const QHash<QString, qint64> table = BluetoothService::batteryLevels({report});
        QCOMPARE(table.contains(u"mouse"_s), expected.has_value());
        if (expected)
            QCOMPARE(table.value(u"mouse"_s), *expected);
    }

    void batteryMatchedByNormalisedProductName()
    {
        // Keys are trimmed as well as lower-cased, so "  MX Master 3\n" is found for "mx master
        // 3". "Keys" and "KEYS" fall on one key, where 20 replaces 10.
        const auto table = BluetoothService::batteryLevels({{u"  MX Master 3\n"_s, 55, {}, {}},
                                                            {u"Keys"_s, 10, {}, {}},
                                                            {u"KEYS"_s, 20, {}, {}}}); // later report wins
        const auto list = BluetoothService::deviceList(
            {paired(u"AA"_s, u"mx master 3"_s), paired(u"BB"_s, u"Keys"_s), paired(u"CC"_s, u"Speaker"_s),
             paired(u"DD"_s, u"MX Master 3"_s, false, 5)}, // its own report comes first
            table, 6);
        QCOMPARE(list.size(), 4);
        // The list comes back sorted by name, so looking levels up by address keeps these checks
        // independent of the order.
        QHash<QString, std::optional<qint64>> byAddress;
        for (const BluetoothDevice &device : list)
            byAddress.insert(device.address, device.battery);
        QCOMPARE(byAddress.value(u"AA"_s), std::optional<qint64>(55));
        QCOMPARE(byAddress.value(u"BB"_s), std::optional<qint64>(20));
        // value() also gives nullopt for an unknown address; the size check above guards against
        // CC having been dropped.
        QCOMPARE(byAddress.value(u"CC"_s), std::nullopt);
        // The table holds 55 for this name, yet the device's own 5 is kept.
        QCOMPARE(byAddress.value(u"DD"_s), std::optional<qint64>(5));
    }

    void sortAndLimit()
    {
        // Eight paired devices, three connected.
        const QList<PairedDevice> devices{
            paired(u"01"_s, u"zeta"_s),          paired(u"02"_s, u"Trackpad"_s, true),
            paired(u"03"_s, u"alpha"_s),         paired(u"04"_s, u"Keyboard"_s, true),
            paired(u"05"_s, u"Beta"_s),          paired(u"06"_s, u"AirPods"_s, true),
            paired(u"07"_s, u"delta"_s),         paired(u"08"_s, u"Charlie"_s),
        };
        // Connected devices come first, and each group is sorted by name without regard to case; a
        // case-sensitive sort would put "Beta" before "alpha". The full order ends with delta and
        // zeta, which the default limit of six cuts off.
        const auto list = BluetoothService::deviceList(devices, {}, BluetoothService::defaultLimit);
        QCOMPARE(names(list), (QStringList{u"AirPods"_s, u"Keyboard"_s, u"Trackpad"_s, u"alpha"_s, u"Beta"_s,
                                           u"Charlie"_s}));
        // A limit of 0 means no devices, not "no limit", and a limit above the count returns them
        // all.
        QVERIFY(BluetoothService::deviceList(devices, {}, 0).isEmpty());
        QCOMPARE(BluetoothService::deviceList(devices, {}, 100).size(), 8);
    }

    void duplicatesNamelessAndEqualNames()
    {
        // Five entries give three devices. The second AA:01 is dropped because the first entry for
        // an address wins, the entry without an address is dropped, and the nameless one is shown
        // under its address.
        const auto list = BluetoothService::deviceList(
            {paired(u"AA:01"_s, u"Speaker"_s), paired(u"AA:01"_s, u"Second entry"_s), paired({}, u"No address"_s),
             paired(u"00:11"_s, std::nullopt), paired(u"BB:02"_s, u"speaker"_s)},
            {}, 6);
        // Names that differ only in case are both kept, since their addresses differ.
        QCOMPARE(names(list), (QStringList{u"00:11"_s, u"Speaker"_s, u"speaker"_s}));
        QCOMPARE(list[1].address, u"AA:01"_s);
    }

    // In a Bluetooth class of device, bits 8 to 12 hold the major class and bits 2 to 7 the minor.
    // For 0x240404 that is major 4, minor 1; for 0x240414 it is major 4, minor 5. The two need
    // different symbols, so the major class alone cannot decide.
    void symbolFromClassOfDevice_data()
    {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("symbol");

        QTest::newRow("headphones 0x240404") << QVariantMap{{u"Class"_s, 0x240404u}} << u"headphones"_s;
        QTest::newRow("loudspeaker 0x240414") << QVariantMap{{u"Class"_s, 0x240414u}} << u"hifispeaker.fill"_s;
        QTest::newRow("keyboard 0x002540") << QVariantMap{{u"Class"_s, 0x002540u}} << u"keyboard"_s;
        QTest::newRow("mouse 0x002580") << QVariantMap{{u"Class"_s, 0x002580u}} << u"magicmouse"_s;
        QTest::newRow("phone 0x5a020c") << QVariantMap{{u"Class"_s, 0x5a020cu}} << u"iphone"_s;
        QTest::newRow("laptop 0x00010c") << QVariantMap{{u"Class"_s, 0x00010cu}} << u"desktopcomputer"_s;
        // These rows carry an Appearance and no Class. The value has its category above the low
        // six bits: 0x03c2 is category 15, subcategory 2. BluezObjects::device has to turn it into
        // a major and minor class, as symbolForClass takes nothing else.
        QTest::newRow("LE mouse appearance 0x03c2") << QVariantMap{{u"Appearance"_s, 0x03c2u}} << u"magicmouse"_s;
        QTest::newRow("LE keyboard appearance 0x03c1") << QVariantMap{{u"Appearance"_s, 0x03c1u}} << u"keyboard"_s;
        QTest::newRow("LE earbuds appearance 0x0941") << QVariantMap{{u"Appearance"_s, 0x0941u}} << u"headphones"_s;
        QTest::newRow("nothing known") << QVariantMap{} << u"dot.radiowaves.left.and.right"_s;
    }

    void symbolFromClassOfDevice()
    {
        QFETCH(QVariantMap, properties);
        QFETCH(QString, symbol);
        // Added to every row, so the table lists just the properties that decide the symbol.
        properties.insert(u"Address"_s, u"AA:BB:CC:DD:EE:FF"_s);
        const PairedDevice device = BluezObjects::device(u"/dev"_s, properties);
        QCOMPARE(BluetoothDevice::symbolForClass(device.majorClass, device.minorClass), symbol);
    }

    void deviceNames_data()
    {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<std::optional<QString>>("name");

        using N = std::optional<QString>;
        QTest::newRow("alias chosen by the user") << QVariantMap{{u"Name"_s, u"WH-1000XM4"_s}, {u"Alias"_s, u"My cans"_s}}
                                                  << N(u"My cans"_s);
        QTest::newRow("own name") << QVariantMap{{u"Name"_s, u"WH-1000XM4"_s}, {u"Alias"_s, u"WH-1000XM4"_s}}
                                  << N(u"WH-1000XM4"_s);
        // BlueZ fills Alias with the dashed address when a device has no name. Taking it as a name
        // would hide that the device is nameless.
        QTest::newRow("no name: the dashed address alias is none")
            << QVariantMap{{u"Alias"_s, u"AA-BB-CC-DD-EE-FF"_s}} << N();
        QTest::newRow("no name, alias set by the user") << QVariantMap{{u"Alias"_s, u"Desk mouse"_s}}
                                                        << N(u"Desk mouse"_s);
        QTest::newRow("nothing") << QVariantMap{} << N();
    }

    void deviceNames()
    {
        QFETCH(QVariantMap, properties);
        QFETCH(std::optional<QString>, name);
        // The same address that the dashed alias row is written from; the two must be changed
        // together.
        properties.insert(u"Address"_s, u"AA:BB:CC:DD:EE:FF"_s);
        QCOMPARE(BluezObjects::device(u"/dev"_s, properties).name, name);
    }

    void malformedRepliesGiveNoDevices()
    {
        // A default-built message is neither a reply nor an error and has no arguments.
        QVERIFY(BluezObjects::pairedDevices(QDBusMessage()).isEmpty());
        // Built from a method call without using a bus. The message type is that of a good reply,
        // so only a look at the argument, a number instead of a map of objects, can reject it.
        QDBusMessage wrong = QDBusMessage::createMethodCall(u"a.b"_s, u"/"_s, u"a.b"_s, u"m"_s).createReply(
            QVariantList{42});
        QVERIFY(BluezObjects::pairedDevices(wrong).isEmpty());
        // An unknown connection name gives a QDBusConnection that is not connected. The task must
        // still finish, with an empty list.
        QVERIFY(QCoro::waitFor(BluetoothService::devices(QDBusConnection(u"not connected"_s))).isEmpty());
    }

    void accessoryReport_data()
    {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<std::optional<AccessoryBattery>>("expected");

        using R = std::optional<AccessoryBattery>;
        // A complete, valid report. The rows below change one property each, so a row that fails
        // points to that property.
        const QVariantMap mouse{{u"Type"_s, 5u}, {u"IsPresent"_s, true}, {u"Model"_s, u"MX Master 3"_s},
                                {u"Percentage"_s, 54.6}};
        // An invalid QVariant, written {} in the rows, removes the key; a valid one replaces its
        // value. Each call works on a copy, so the rows do not affect each other.
        const auto with = [&](const QString &key, const QVariant &value) {
            QVariantMap properties = mouse;
            if (value.isValid())
                properties.insert(key, value);
            else
                properties.remove(key);
            return properties;
        };
        // The level is rounded, not cut: 54.6 gives 55.
        QTest::newRow("mouse at 54.6 percent") << mouse << R({u"MX Master 3"_s, 55, {}, {}});
        QTest::newRow("presence not reported counts as present") << with(u"IsPresent"_s, {})
                                                                 << R({u"MX Master 3"_s, 55, {}, {}});
        // A report without a model is still accepted, with an empty name.
        QTest::newRow("no model: no name to match") << with(u"Model"_s, {}) << R({QString(), 55, {}, {}});
        QTest::newRow("the laptop battery") << with(u"Type"_s, 2u) << R();
        QTest::newRow("line power") << with(u"Type"_s, 1u) << R();
        QTest::newRow("no type") << with(u"Type"_s, {}) << R();
        // Only an explicit false rejects the report; a missing IsPresent was accepted above.
        QTest::newRow("unplugged receiver") << with(u"IsPresent"_s, false) << R();
        QTest::newRow("no percentage") << with(u"Percentage"_s, {}) << R();
        // The level must arrive as a double, the type UPower sends; an int is refused even though
        // its value would fit.
        QTest::newRow("percentage given as a whole number") << with(u"Percentage"_s, 54) << R();
        // NaN is a double and so passes a check of the type. It needs its own refusal, since it
        // cannot be rounded to a whole number.
        QTest::newRow("percentage not a number") << with(u"Percentage"_s, qQNaN()) << R();
    }

    void accessoryReport()
    {
        QFETCH(QVariantMap, properties);
        QFETCH(std::optional<AccessoryBattery>, expected);
        QCOMPARE(BluetoothService::accessoryFrom(properties), expected);
    }

    void devicesFromBluezAndUPower()
    {
        DbusMockService bluez;
        QVERIFY2(bluez.startTemplate(u"bluez5"_s), qPrintable(bluez.errorString()));
        // Must come first: the devices below are created under hci0.
        QVERIFY(controlBluez(bluez, u"AddAdapter"_s, {u"hci0"_s, u"host"_s}));
        QVERIFY(addPairedDevice(bluez, u"AA:BB:CC:DD:EE:FF"_s, u"MX Keys"_s, 0x002540, false));
        QVERIFY(addPairedDevice(bluez, u"11:22:33:44:55:66"_s, u"WH-1000XM4"_s, 0x240404, true));
        QVERIFY(addPairedDevice(bluez, u"00:11:22:33:44:55"_s, u"Trackball"_s, 0x002580, false));
        // Added but never paired, so it must be missing from the three devices expected below.
        QVERIFY(controlBluez(bluez, u"AddDevice"_s, {u"hci0"_s, u"22:22:22:22:22:22"_s, u"Not paired"_s}));
        // BlueZ sends this percentage as a byte, hence the uchar; a plain 70 would travel as an
        // int. No UPower device has this model, so the 70 can come only from here.
        QVERIFY(bluez.addProperty(u"org.bluez.Battery1"_s, u"Percentage"_s, QVariant::fromValue(uchar(70)),
                                  devicePath(u"11:22:33:44:55:66"_s)));

        DbusMockService upower;
        QVERIFY2(upower.startTemplate(u"upower"_s), qPrintable(upower.errorString()));
        // A laptop battery at 12 percent with the keyboard's model name. If its type were not
        // checked, MX Keys could show 12 instead of 41.
        QVERIFY(ok(upower.callMock(u"AddDischargingBattery"_s, {u"BAT0"_s, u"MX Keys"_s, 12.0, qint64(600)})));
        // The spaces and lower case in the model test the name matching through the whole path.
        QVERIFY(addUPowerDevice(upower, u"keyboard_0"_s,
                                {{u"Type"_s, 6u}, {u"IsPresent"_s, true}, {u"Model"_s, u" mx keys "_s},
                                 {u"Percentage"_s, 41.0}}));
        // The right type and model but a text as percentage, so Trackball must end up without a
        // battery.
        QVERIFY(addUPowerDevice(upower, u"mouse_0"_s,
                                {{u"Type"_s, 5u}, {u"Model"_s, u"Trackball"_s}, {u"Percentage"_s, u"full"_s}}));

        // WH-1000XM4 is expected first because it is connected; the other two follow by name.
        const QList<BluetoothDevice> devices = QCoro::waitFor(BluetoothService::devices(bluez.connection()));
        QCOMPARE(devices.size(), 3);
        QCOMPARE(devices[0].name, u"WH-1000XM4"_s);
        QVERIFY(devices[0].isConnected);
        QCOMPARE(devices[0].symbol, u"headphones"_s);
        QCOMPARE(devices[0].battery, std::optional<qint64>(70));
        // UPower's keyboard, not the laptop battery of the same model name.
        QCOMPARE(devices[1].name, u"MX Keys"_s);
        QCOMPARE(devices[1].symbol, u"keyboard"_s);
        QCOMPARE(devices[1].battery, std::optional<qint64>(41));
        QCOMPARE(devices[2].name, u"Trackball"_s);
        QCOMPARE(devices[2].battery, std::nullopt);
        // The limit also holds when the list is read from the bus.
        QCOMPARE(QCoro::waitFor(BluetoothService::devices(bluez.connection(), 1)).size(), 1);
    }

    void withoutBluezNoDevices()
    {
        // A service is running here, but not BlueZ. The failed request must give an empty list and
        // not an error or a wait without end.
        DbusMockService upower;
        QVERIFY2(upower.startTemplate(u"upower"_s), qPrintable(upower.errorString()));
        QVERIFY(QCoro::waitFor(BluetoothService::devices(upower.connection())).isEmpty());
    }

    void withoutUPowerDevicesHaveOnlyTheirOwnBatteries()
    {
        DbusMockService bluez;
        QVERIFY2(bluez.startTemplate(u"bluez5"_s), qPrintable(bluez.errorString()));
        QVERIFY(controlBluez(bluez, u"AddAdapter"_s, {u"hci0"_s, u"host"_s}));
        QVERIFY(addPairedDevice(bluez, u"AA:BB:CC:DD:EE:FF"_s, u"MX Keys"_s, 0x002540, true));
        const QList<BluetoothDevice> devices = QCoro::waitFor(BluetoothService::devices(bluez.connection()));
        QCOMPARE(devices.size(), 1);
        // The device has no Battery1 property and no UPower mock is started. The missing level
        // must not cost the device its place in the list.
        QCOMPARE(devices[0].battery, std::nullopt);
    }
};

} // namespace BluetoothServiceTest

// Creates a QCoreApplication, whose event loop D-Bus and QCoro::waitFor need, without requiring a
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(BluetoothServiceTest::tst_BluetoothService)
#include "tst_BluetoothService.moc"
