// The device cards' helpers: screen time texts and bar shares, the Bluetooth order, tints and
// counts, and the quick launch texts.
#include "DeviceFixtures.h"

#include "CorvanePanelUI/Cards/Bluetooth/BluetoothCardLogic.h"
#include "CorvanePanelUI/Cards/QuickLaunch/QuickLaunchCardLogic.h"
#include "CorvanePanelUI/Cards/ScreenTime/ScreenTimeCardLogic.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeviceCardsLogicTest {

namespace {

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

} // namespace

class tst_DeviceCardsLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenTimeTotals_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing yet") << 0.0 << u"0m"_s;
        QTest::newRow("under a minute") << 59.9 << u"0m"_s;
        QTest::newRow("negative") << -120.0 << u"0m"_s;
        QTest::newRow("45 minutes") << 2700.0 << u"45m"_s;
        QTest::newRow("just under an hour") << 3599.0 << u"59m"_s;
        QTest::newRow("an hour and five") << 3900.0 << u"1h 5m"_s;
        QTest::newRow("two hours") << 7200.0 << u"2h 0m"_s;
    }
    void screenTimeTotals()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(ScreenTimeCardLogic::totalText(DeviceFixtures::screenTime(seconds, {})), text);
    }

    void screenTimeShares_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("share");
        QTest::newRow("30 minutes of 2 hours") << 1800.0 << 7200.0 << 0.25;
        QTest::newRow("a total under a second divides by one") << 0.5 << 0.2 << 0.5;
        QTest::newRow("no total at all") << 0.0 << 0.0 << 0.0;
        QTest::newRow("more than the total") << 9000.0 << 7200.0 << 1.0;
        QTest::newRow("negative") << -10.0 << 7200.0 << 0.0;
    }
    void screenTimeShares()
    {
        QFETCH(double, seconds);
        QFETCH(double, total);
        QFETCH(double, share);
        QCOMPARE(ScreenTimeCardLogic::share(seconds, total), share);
    }

    void screenTimeShowsThreeRowsAndTheAppInFront()
    {
        QVariantList apps;
        for (int i = 0; i < 5; ++i)
            apps.append(QVariantMap{{u"id"_s, u"app%1"_s.arg(i)}, {u"name"_s, u"App %1"_s.arg(i)}, {u"seconds"_s, 1800.0 - 300 * i}});
        const QVariant day = DeviceFixtures::screenTime(7200, apps, u"Editor"_s);
        const QList<ScreenTimeRow> rows = ScreenTimeCardLogic::rows(day);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first().id, u"app0"_s);
        QCOMPARE(rows.first().duration, u"30m"_s);
        QCOMPARE(rows.first().share, 0.25);
        QCOMPARE(rows.first().toolTip, u"App 0: 30m of today's tracked activity"_s);
        QCOMPARE(rows.last().name, u"App 2"_s);
        QCOMPARE(ScreenTimeCardLogic::foregroundText(day), u"Now: Editor"_s);
        QCOMPARE(ScreenTimeCardLogic::foregroundToolTip(day), u"Active app: Editor"_s);
        // Nothing in front: no line at all.
        const QVariant empty = DeviceFixtures::screenTime(0, {});
        QCOMPARE(ScreenTimeCardLogic::foregroundText(empty), QString());
        QVERIFY(ScreenTimeCardLogic::rows(empty).isEmpty());
        // No reading at all reads as the empty day.
        QCOMPARE(ScreenTimeCardLogic::totalText(QVariant()), u"0m"_s);
    }

    void bluetoothOrder()
    {
        // A (disconnected, 90%), B (connected, no level), C (connected, 40%) show as C, B, A.
        const QVariant devices = DeviceFixtures::devices({deviceRow(u"A"_s, false, 90), deviceRow(u"B"_s, true, std::nullopt),
                                                          deviceRow(u"C"_s, true, 40)});
        QCOMPARE(deviceTileNames(BluetoothCardLogic::tiles(devices)), (QStringList{u"C"_s, u"B"_s, u"A"_s}));
        // Equal keys keep the model's order.
        const QVariant equal = DeviceFixtures::devices({deviceRow(u"Second"_s, true, 50), deviceRow(u"First"_s, true, 50)});
        QCOMPARE(deviceTileNames(BluetoothCardLogic::tiles(equal)), (QStringList{u"Second"_s, u"First"_s}));
    }

    void bluetoothTiles_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("battery"); // -1: none
        QTest::addColumn<QString>("tint");
        QTest::addColumn<bool>("low");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("connected at 20% is low") << true << 20 << u"orange"_s << true << u"20%"_s << u"Pad · 20%"_s << u"Pad, 20%, connected"_s;
        QTest::newRow("connected at 21% is not") << true << 21 << u"accent"_s << false << u"21%"_s << u"Pad · 21%"_s << u"Pad, 21%, connected"_s;
        QTest::newRow("disconnected at 15%: grey, low text") << false << 15 << u"gray"_s << true << u"15%"_s << u"Pad · 15%"_s << u"Pad, 15%, disconnected"_s;
        QTest::newRow("connected without a level") << true << -1 << u"accent"_s << false << QString() << u"Pad · On"_s << u"Pad, On, connected"_s;
        QTest::newRow("disconnected without a level") << false << -1 << u"gray"_s << false << QString() << u"Pad · Off"_s << u"Pad, Off, disconnected"_s;
    }
    void bluetoothTiles()
    {
        QFETCH(bool, connected);
        QFETCH(int, battery);
        QFETCH(QString, tint);
        QFETCH(bool, low);
        QFETCH(QString, badge);
        QFETCH(QString, toolTip);
        QFETCH(QString, accessibleName);
        const BluetoothDeviceTile tile = BluetoothCardLogic::tile(
            DeviceFixtures::device(deviceRow(u"Pad"_s, connected, battery < 0 ? std::nullopt : std::optional<int>(battery))));
        QCOMPARE(tile.tint, tint);
        QCOMPARE(tile.lowBattery, low);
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
        const QVariant devices = DeviceFixtures::devices(rows);
        QCOMPARE(BluetoothCardLogic::connectedCount(devices), connected);
        QCOMPARE(BluetoothCardLogic::tiles(devices).size(), icons);
        QCOMPARE(BluetoothCardLogic::overflowText(devices), overflow);
        QCOMPARE(BluetoothCardLogic::onlineText(devices), online);
    }

    void quickLaunchTexts()
    {
        QCOMPARE(QuickLaunchCardLogic::badgeText(0), u"0/4"_s);
        QCOMPARE(QuickLaunchCardLogic::badgeText(4), u"4/4"_s);
        QCOMPARE(QuickLaunchCardLogic::toolTip(u"Files"_s, true), u"Open Files"_s);
        QCOMPARE(QuickLaunchCardLogic::toolTip(u"Files"_s, false), u"Files is no longer installed"_s);
        // A name is shown as it is, placeholders included.
        QCOMPARE(QuickLaunchCardLogic::toolTip(u"%1 %2"_s, true), u"Open %1 %2"_s);
    }
};

} // namespace DeviceCardsLogicTest

QTEST_MAIN(DeviceCardsLogicTest::tst_DeviceCardsLogic)
#include "tst_DeviceCardsLogic.moc"
