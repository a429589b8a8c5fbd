/*
 * Checks how the battery state, the process's memory use and the free storage are read. Battery
 * data comes by two routes, UPower over D-Bus and the power-supply folder in sysfs; both yield
 * PowerSourceReading lists, which batteryFrom() reduces to a percentage with two flags, or to
 * nothing. Tables test that reduction and each route's parsing without a bus, and two further
 * tests await SystemService::battery() to see which route answers. UPower is mocked or absent, and
 * sysfs is a temporary tree whose root is passed in.
 */
#include "DbusMockService.h"
#include "CorvaneServices/Bus/UPower.h"
#include "CorvaneServices/Monitor/SystemService.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace SystemServiceTest {

namespace {

using Supplies = QMap<QString, QMap<QString, QString>>;

// An empty optional stands for a value the source did not report. Charging and plugged in are
// separate, since a battery can be on the adapter without charging.
PowerSourceReading source(std::optional<qint64> current, std::optional<qint64> maximum, bool charging = false,
                          bool pluggedIn = false)
{
    return {current, maximum, charging, pluggedIn};
}

/// UPower with its combined battery at `percent`, discharging.
bool startUPower(DbusMockService &mock, double percent, bool onBattery)
{
    if (!mock.startTemplate(u"upower"_s, {{u"OnBattery"_s, onBattery}}))
        return false;
    // The D-Bus types have to match the mock method's signature, hence the unsigned literals and
    // the qint64 casts. The energy figures, 40 of 50, are fixed and do not follow `percent`.
    const QDBusMessage reply = mock.callMock(
        u"SetupDisplayDevice"_s, {2u, 2u, percent, 40.0, 50.0, 10.0, qint64(3600), qint64(0), true, u"battery"_s, 1u});
    // An error reply, for instance for a wrong signature, counts as a failed start.
    return reply.type() == QDBusMessage::ReplyMessage;
}

/// A sysfs tree with power-supply folders, each a map of attribute to content.
bool writeSysfs(const QString &root, const Supplies &supplies)
{
    // Stops at the first folder or file that cannot be created and leaves what was written before
    // it in place.
    for (auto supply = supplies.cbegin(); supply != supplies.cend(); ++supply) {
        const QString folder = root + u"/class/power_supply/"_s + supply.key();
        if (!QDir().mkpath(folder))
            return false;
        for (auto attribute = supply->cbegin(); attribute != supply->cend(); ++attribute) {
            QFile file(folder + u'/' + attribute.key());
            if (!file.open(QIODevice::WriteOnly))
                return false;
            // sysfs attributes end in a newline, so the reader has to cope with one here too.
            file.write(attribute.value().toUtf8() + '\n');
        }
    }
    return true;
}

} // namespace

class tst_SystemService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first source with a current value and a maximum above zero decides, and its flags are
    // used along with its percentage. The result is rounded and held within 0 to 100: 1 of 3 is
    // 33.3 and gives 33, 1 of 8 is 12.5 and gives 13, 110 of 100 gives 100. Without such a source
    // there is no battery, which differs from a battery at 0 percent.
    void batteryRule_data()
    {
        QTest::addColumn<QList<PowerSourceReading>>("sources");
        QTest::addColumn<std::optional<BatterySnapshot>>("expected");

        using B = std::optional<BatterySnapshot>;
        QTest::newRow("80 of 100, charging, on AC") << QList{source(80, 100, true, true)} << B({80, true, true});
        QTest::newRow("4500 of 5000") << QList{source(4500, 5000)} << B({90, false, false});
        QTest::newRow("1 of 3 rounds down") << QList{source(1, 3)} << B({33, false, false});
        QTest::newRow("1 of 8 rounds half up") << QList{source(1, 8)} << B({13, false, false});
        QTest::newRow("above the maximum clamps") << QList{source(110, 100)} << B({100, false, false});
        QTest::newRow("negative current clamps") << QList{source(-5, 100)} << B({0, false, false});
        QTest::newRow("on the adapter, not charging") << QList{source(50, 100, false, true)} << B({50, false, true});
        QTest::newRow("first with maximum 0 skipped")
            << QList{source(10, 0), source(30, 60, false, true)} << B({50, false, true});
        QTest::newRow("first with a negative maximum skipped")
            << QList{source(10, -4), source(20, 40)} << B({50, false, false});
        QTest::newRow("missing capacity skipped") << QList{source({}, 100), source(20, {})} << B();
        QTest::newRow("no sources") << QList<PowerSourceReading>{} << B();
        // The second source is charging at 99 percent, yet neither its level nor its flags show in
        // the result.
        QTest::newRow("later sources not looked at")
            << QList{source(1, 2), source(99, 100, true, true)} << B({50, false, false});
    }

    void batteryRule()
    {
        QFETCH(QList<PowerSourceReading>, sources);
        QFETCH(std::optional<BatterySnapshot>, expected);
        QCOMPARE(SystemService::batteryFrom(sources), expected);
    }

    void upowerProperties_data()
    {
        QTest::addColumn<QVariantMap>("daemon");
        QTest::addColumn<QVariantMap>("display");
        QTest::addColumn<std::optional<BatterySnapshot>>("expected");

        using B = std::optional<BatterySnapshot>;
        const QVariantMap onBattery{{u"OnBattery"_s, true}};
        const QVariantMap onAdapter{{u"OnBattery"_s, false}};
        // An invalid QVariant leaves Percentage out altogether. The default state 2u is UPower's
        // discharging, and 1u is charging.
        const auto battery = [](const QVariant &percentage, const QVariant &state = 2u) {
            QVariantMap display{{u"IsPresent"_s, true}, {u"Type"_s, 2u}, {u"State"_s, state}};
            if (percentage.isValid())
                display.insert(u"Percentage"_s, percentage);
            return display;
        };
        // Takes the map by value, so the caller's copy is unchanged. An invalid value removes the
        // key, which makes a property that was not reported.
        const auto with = [](QVariantMap map, const QString &key, const QVariant &value) {
            if (value.isValid())
                map.insert(key, value);
            else
                map.remove(key);
            return map;
        };
        QTest::newRow("discharging at 80.4 percent") << onBattery << battery(80.4) << B({80, false, false});
        QTest::newRow("charging on the adapter at 12.5 percent rounds up")
            << onAdapter << battery(12.5, 1u) << B({13, true, true});
        QTest::newRow("battery not present") << onBattery << with(battery(80.0), u"IsPresent"_s, false) << B();
        QTest::newRow("presence not reported") << onBattery << with(battery(80.0), u"IsPresent"_s, {}) << B();
        QTest::newRow("an uninterruptible supply is not the battery")
            << onAdapter << with(battery(80.0), u"Type"_s, 3u) << B();
        QTest::newRow("no percentage") << onBattery << battery({}) << B();
        // Values of the wrong type are not converted: "80" would turn into 80 if they were.
        QTest::newRow("percentage given as text") << onBattery << battery(u"80"_s) << B();
        QTest::newRow("percentage not a number") << onBattery << battery(qQNaN()) << B();
        // The number is the one for charging, but as a signed int rather than the unsigned type
        // UPower sends, so it does not match.
        QTest::newRow("charging state of another type: not charging")
            << onBattery << battery(50.0, QVariant(1)) << B({50, false, false});
        QTest::newRow("daemon without OnBattery: on battery") << QVariantMap{} << battery(50.0) << B({50, false, false});
        // Converted to bool, the text "false" would mean the adapter is plugged in; instead it
        // counts as not reported.
        QTest::newRow("OnBattery given as text: on battery")
            << QVariantMap{{u"OnBattery"_s, u"false"_s}} << battery(50.0) << B({50, false, false});
    }

    void upowerProperties()
    {
        QFETCH(QVariantMap, daemon);
        QFETCH(QVariantMap, display);
        QFETCH(std::optional<BatterySnapshot>, expected);
        // Goes through both steps, from properties to sources and from sources to a snapshot, so a
        // row fails whichever of them is wrong.
        QCOMPARE(SystemService::batteryFrom(SystemService::upowerSourcesFrom(daemon, display)), expected);
    }

    void batteryFromUPowerOnTheBus()
    {
        DbusMockService mock;
        QVERIFY2(startUPower(mock, 80.4, true), qPrintable(mock.errorString()));
        // With no power-supply folder to fall back on, a battery in the result can only have come
        // from UPower.
        const QString none = u"/nonexistent"_s;
        QCOMPARE(QCoro::waitFor(SystemService::battery(mock.connection(), none)), (BatterySnapshot{80, false, false}));

        const QString display = UPower::displayDevice.path;
        // Changes the running mock. The second battery() call has to read the properties anew to
        // see 12.5 percent, rounded to 13, charging and on the adapter.
        QVERIFY(mock.setMockProperty(UPower::device.interface, u"State"_s, 1u, display));
        QVERIFY(mock.setMockProperty(UPower::device.interface, u"Percentage"_s, 12.5, display));
        QVERIFY(mock.setMockProperty(UPower::daemon.interface, u"OnBattery"_s, false));
        QCOMPARE(QCoro::waitFor(SystemService::battery(mock.connection(), none)), (BatterySnapshot{13, true, true}));

        // UPower answers without a battery: the power-supply folder is not asked.
        QTemporaryDir sysfs;
        // A usable battery at 70 percent, which would appear in the result if the folder were
        // consulted after all.
        QVERIFY(writeSysfs(sysfs.path(), {{u"BAT0"_s, {{u"type"_s, u"Battery"_s}, {u"capacity"_s, u"70"_s}}}}));
        QVERIFY(mock.setMockProperty(UPower::device.interface, u"IsPresent"_s, false, display));
        QCOMPARE(QCoro::waitFor(SystemService::battery(mock.connection(), sysfs.path())), std::nullopt);
    }

    void withoutUPowerThePowerSupplyFolderAnswers()
    {
        // A private bus where nobody owns UPower's name.
        const QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QTemporaryDir sysfs;
        // Being plugged in is reported by the AC folder and charging by BAT0, so the expected
        // snapshot needs both.
        QVERIFY(writeSysfs(sysfs.path(), {{u"AC"_s, {{u"type"_s, u"Mains"_s}, {u"online"_s, u"1"_s}}},
                                          {u"BAT0"_s, {{u"type"_s, u"Battery"_s}, {u"status"_s, u"Charging"_s},
                                                       {u"capacity"_s, u"70"_s}}}}));
        QCOMPARE(QCoro::waitFor(SystemService::battery(bus, sysfs.path())), (BatterySnapshot{70, true, true}));
        // A connection name that was never opened gives an unconnected bus, which has to lead to
        // the folder just as a missing UPower does.
        QCOMPARE(QCoro::waitFor(SystemService::battery(QDBusConnection(u"not connected"_s), sysfs.path())),
                 (BatterySnapshot{70, true, true}));
    }

    // The level comes from energy counters, charge counters or the capacity attribute: 40,000,000
    // of 50,000,000 is 80 percent, and 1000 of 8000 is 12.5, rounded to 13. A full battery on
    // mains is plugged in but not charging.
    void powerSupplyFolder_data()
    {
        QTest::addColumn<Supplies>("supplies");
        QTest::addColumn<std::optional<BatterySnapshot>>("expected");

        using B = std::optional<BatterySnapshot>;
        const QMap<QString, QString> acOnline{{u"type"_s, u"Mains"_s}, {u"online"_s, u"1"_s}};
        const QMap<QString, QString> acOffline{{u"type"_s, u"Mains"_s}, {u"online"_s, u"0"_s}};
        QTest::newRow("energy counters, charging on mains")
            << Supplies{{u"AC"_s, acOnline},
                        {u"BAT0"_s, {{u"type"_s, u"Battery"_s}, {u"status"_s, u"Charging"_s},
                                     {u"energy_now"_s, u"40000000"_s}, {u"energy_full"_s, u"50000000"_s}}}}
            << B({80, true, true});
        QTest::newRow("charge counters on battery")
            << Supplies{{u"ADP1"_s, acOffline},
                        {u"BAT1"_s, {{u"type"_s, u"Battery"_s}, {u"status"_s, u"Discharging"_s},
                                     {u"charge_now"_s, u"1000"_s}, {u"charge_full"_s, u"8000"_s}}}}
            << B({13, false, false});
        QTest::newRow("percentage only, full on mains")
            << Supplies{{u"AC"_s, acOnline},
                        {u"BAT0"_s, {{u"type"_s, u"Battery"_s}, {u"status"_s, u"Full"_s}, {u"capacity"_s, u"100"_s}}}}
            << B({100, false, true});
        // Scope "Device" marks the battery of a peripheral; without that check this would read as
        // a system battery at 70 percent.
        QTest::newRow("a mouse battery is not the system battery")
            << Supplies{{u"hidpp_battery_0"_s, {{u"type"_s, u"Battery"_s}, {u"scope"_s, u"Device"_s},
                                                {u"capacity"_s, u"70"_s}}}}
            << B();
        // If `present` were ignored, the empty bay would show as a battery at 0 percent.
        QTest::newRow("empty battery bay")
            << Supplies{{u"BAT0"_s, {{u"type"_s, u"Battery"_s}, {u"present"_s, u"0"_s}, {u"capacity"_s, u"0"_s}}}}
            << B();
        QTest::newRow("desktop with mains only") << Supplies{{u"AC"_s, acOnline}} << B();
        QTest::newRow("unreadable counters") << Supplies{{u"BAT0"_s, {{u"type"_s, u"Battery"_s},
                                                                      {u"energy_now"_s, u"garbage"_s}}}}
                                             << B();
    }

    void powerSupplyFolder()
    {
        QFETCH(Supplies, supplies);
        QFETCH(std::optional<BatterySnapshot>, expected);

        // A new folder for each row, so supplies from an earlier row cannot be picked up.
        QTemporaryDir root;
        QVERIFY(writeSysfs(root.path(), supplies));
        QCOMPARE(SystemService::batteryFrom(SystemService::powerSupplySources(root.path())), expected);
    }

    void missingSysfsGivesNothing()
    {
        QVERIFY(SystemService::powerSupplySources(u"/nonexistent/sys"_s).isEmpty());
    }

    void appMemory()
    {
        const auto own = SystemService::appMemory();
        QVERIFY(own.has_value());
        // A lower bound of one MiB for the test process itself. It would catch a result given in
        // pages or KiB in place of bytes.
        QVERIFY(*own > 1024 * 1024);

        QTemporaryDir folder;
        const QString statm = folder.filePath(u"statm"_s);
        QFile file(statm);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The second number, resident pages, is the one used: with pages of 4096 bytes, 25 of them
        // make 102,400 bytes.
        file.write("1000 25 3 4 0 5 0\n");
        // Closing flushes the text to disk before appMemory() opens the file by its path.
        file.close();
        QCOMPARE(SystemService::appMemory(statm), 25 * qint64(sysconf(_SC_PAGESIZE)));

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // With no second number there is no result, the same as for a missing file, rather than
        // zero.
        file.write("1000\n");
        file.close();
        QCOMPARE(SystemService::appMemory(statm), std::nullopt);
        QCOMPARE(SystemService::appMemory(folder.filePath(u"missing"_s)), std::nullopt);
    }

    void availableStorage()
    {
        const auto bytes = SystemService::availableStorage();
        QVERIFY(bytes.has_value());
        // The real amount depends on the machine, so nothing beyond a value that is not negative
        // can be expected. A full disk, at 0, passes.
        QVERIFY(*bytes >= 0);
    }
};

} // namespace SystemServiceTest

// Needs no display, as the slots run under a QCoreApplication; its event loop support is what lets
// QCoro::waitFor() wait for D-Bus replies.
QTEST_GUILESS_MAIN(SystemServiceTest::tst_SystemService)
#include "tst_SystemService.moc"
