// The Bluetooth card's model: the order of the icons, each icon's tint, badge and labels, and
// the counts, from the Bluetooth feature's paired devices.
#include "DeviceFixtures.h"

#include "CorvanePanelUI/Cards/Bluetooth/BluetoothCardModel.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BluetoothCardModelTest {

namespace {

// Without a level the row has no `battery` key at all, because DeviceFixtures::device() sets a
// battery whenever the key is present, and a stored zero would mean a device at 0%. The address
// comes from the name ("A" gives "addr-A"), so rows that must count as different devices need
// different names.
QVariantMap deviceRow(const QString &name, bool connected, std::optional<int> battery)
{
    QVariantMap row{{u"address"_s, u"addr-"_s + name}, {u"name"_s, name}, {u"connected"_s, connected}};
    if (battery)
        row.insert(u"battery"_s, *battery);
    return row;
}

QStringList deviceTileNames(const QList<BluetoothDeviceTile> &tiles)
{
    QStringList names;
    for (const BluetoothDeviceTile &tile : tiles)
        names.append(tile.name);
    return names;
}

QList<BluetoothDevice> bluetoothDevices(const QVariantList &rows)
{
    // The variant must be read back as exactly the list type that devices() stored. Any unrelated
    // type would give an empty list instead of an error.
    return DeviceFixtures::devices(rows).value<QList<BluetoothDevice>>();
}

} // namespace

class tst_BluetoothCardModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bluetoothOrder()
    {
        // A (disconnected, 90%), B (connected, no level), C (connected, 40%) show as C, B, A.
        const QList<BluetoothDevice> devices = bluetoothDevices({deviceRow(u"A"_s, false, 90),
                                                                 deviceRow(u"B"_s, true, std::nullopt),
                                                                 deviceRow(u"C"_s, true, 40)});
        // Connection goes before level: A has the highest battery, 90%, but comes last because it
        // is disconnected. Among the connected ones, C with 40% goes before B, which reports none.
        QCOMPARE(deviceTileNames(BluetoothCardModel::tiles(devices)), (QStringList{u"C"_s, u"B"_s, u"A"_s}));
        // Equal keys keep the feature's order.
        const QList<BluetoothDevice> equal = bluetoothDevices({deviceRow(u"Second"_s, true, 50), deviceRow(u"First"_s, true, 50)});
        // The names are in reverse alphabetical order on purpose: a tie-break by ascending name
        // would give First, Second and fail here.
        QCOMPARE(deviceTileNames(BluetoothCardModel::tiles(equal)), (QStringList{u"Second"_s, u"First"_s}));
    }

    void bluetoothTiles_data()
    {
        QTest::addColumn<bool>("connected");
        // An int column cannot hold an absent value, so -1 stands for it and bluetoothTiles()
        // turns any negative number into std::nullopt.
        QTest::addColumn<int>("battery"); // -1: none
        QTest::addColumn<BluetoothTint::Tint>("tint");
        QTest::addColumn<bool>("low");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("accessibleName");
        // This row and the next pin the limit: 20% still counts as low, 21% does not.
        QTest::newRow("connected at 20% is low") << true << 20 << BluetoothTint::Orange << true << u"20%"_s << u"Pad · 20%"_s << u"Pad, 20%, connected"_s;
        QTest::newRow("connected at 21% is not") << true << 21 << BluetoothTint::Accent << false << u"21%"_s << u"Pad · 21%"_s << u"Pad, 21%, connected"_s;
        // The two signals are independent: the tint turns grey because the device is disconnected,
        // while the low flag still follows the level.
        QTest::newRow("disconnected at 15%: grey, low text") << false << 15 << BluetoothTint::Gray << true << u"15%"_s << u"Pad · 15%"_s << u"Pad, 15%, disconnected"_s;
        // With no level the badge is empty, and On or Off takes the place of the percentage in the
        // tool tip and the accessible name.
        QTest::newRow("connected without a level") << true << -1 << BluetoothTint::Accent << false << QString() << u"Pad · On"_s << u"Pad, On, connected"_s;
        QTest::newRow("disconnected without a level") << false << -1 << BluetoothTint::Gray << false << QString() << u"Pad · Off"_s << u"Pad, Off, disconnected"_s;
    }
    void bluetoothTiles()
    {
        QFETCH(bool, connected);
        QFETCH(int, battery);
        QFETCH(BluetoothTint::Tint, tint);
        QFETCH(bool, low);
        QFETCH(QString, badge);
        QFETCH(QString, toolTip);
        QFETCH(QString, accessibleName);
        const BluetoothDeviceTile tile = BluetoothCardModel::tile(
            DeviceFixtures::device(deviceRow(u"Pad"_s, connected, battery < 0 ? std::nullopt : std::optional<int>(battery))));
        QCOMPARE(tile.tint, tint);
        QCOMPARE(tile.lowBattery, low);
        // This has no column of its own: a level is expected exactly when the row's number is not
        // the -1 marker.
        QCOMPARE(tile.hasBattery, battery >= 0);
        QCOMPARE(tile.badgeText, badge);
        QCOMPARE(tile.toolTip, toolTip);
        QCOMPARE(tile.accessibleName, accessibleName);
    }

    void bluetoothCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("icons");
        QTest::addColumn<QString>("overflow");
        QTest::addColumn<QString>("online");
        // At most four icons are shown, so six devices leave 6 - 4 = 2 for the overflow text. The
        // next row fills the four places exactly and must show no "+0".
        QTest::newRow("six devices") << 6 << 3 << 4 << u"+2"_s << u"3 online"_s;
        QTest::newRow("exactly four") << 4 << 4 << 4 << QString() << u"4 online"_s;
        QTest::newRow("all disconnected") << 2 << 0 << 2 << QString() << u"0 online"_s;
        QTest::newRow("none") << 0 << 0 << 0 << QString() << u"0 online"_s;
    }
    void bluetoothCounts()
    {
        QFETCH(int, count);
        QFETCH(int, connected);
        QFETCH(int, icons);
        QFETCH(QString, overflow);
        QFETCH(QString, online);
        QVariantList rows;
        // The connected ones last in the model's list: the count covers every device.
        for (int i = 0; i < count; ++i)
            rows.append(deviceRow(u"D%1"_s.arg(i), i >= count - connected, std::nullopt));
        // Declared before the model, so it is destroyed after it and the pointer given to
        // setState() stays valid for the model's whole life.
        BluetoothState state;
        BluetoothCardModel model;
        // The state is attached while still empty and filled afterwards, so the counts below are
        // right only if the model follows the change.
        model.setState(&state);
        state.setBluetoothDevices(bluetoothDevices(rows));
        QCOMPARE(model.hasDevices(), count > 0);
        QCOMPARE(model.connectedCount(), connected);
        QCOMPARE(model.tiles().size(), icons);
        QCOMPARE(model.overflowText(), overflow);
        QCOMPARE(model.onlineText(), online);
    }

    void battery()
    {
        BluetoothDevice device;
        QVERIFY(!device.hasBattery());
        // An absent level also reads as 0 here, so code that must tell an empty battery from none
        // has to ask hasBattery().
        QCOMPARE(device.batteryOrZero(), 0);
        device.battery = 64;
        QVERIFY(device.hasBattery());
        QCOMPARE(device.batteryOrZero(), 64);
    }
};

} // namespace BluetoothCardModelTest

QTEST_MAIN(BluetoothCardModelTest::tst_BluetoothCardModel)
#include "tst_BluetoothCardModel.moc"
