#include "CorvaneServices/Monitor/SystemService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Supplies = QMap<QString, QMap<QString, QString>>;

QVariantMap source(const QVariant &current, const QVariant &maximum, const QVariant &charging = {},
                   const QVariant &state = {})
{
    QVariantMap map;
    if (current.isValid())
        map.insert(SystemService::currentCapacityKey, current);
    if (maximum.isValid())
        map.insert(SystemService::maxCapacityKey, maximum);
    if (charging.isValid())
        map.insert(SystemService::isChargingKey, charging);
    if (state.isValid())
        map.insert(SystemService::powerSourceStateKey, state);
    return map;
}

/// A sysfs tree with power-supply folders, each a map of attribute to content.
bool writeSysfs(const QString &root, const Supplies &supplies)
{
    for (auto supply = supplies.cbegin(); supply != supplies.cend(); ++supply) {
        const QString folder = root + u"/class/power_supply/"_s + supply.key();
        if (!QDir().mkpath(folder))
            return false;
        for (auto attribute = supply->cbegin(); attribute != supply->cend(); ++attribute) {
            QFile file(folder + u'/' + attribute.key());
            if (!file.open(QIODevice::WriteOnly))
                return false;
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
    void batteryRule_data()
    {
        QTest::addColumn<QList<QVariantMap>>("sources");
        QTest::addColumn<std::optional<BatterySnapshot>>("expected");

        using B = std::optional<BatterySnapshot>;
        const QString ac = u"AC Power"_s;
        QTest::newRow("80 of 100, charging, on AC") << QList{source(80, 100, true, ac)} << B({80, true, true});
        QTest::newRow("4500 of 5000") << QList{source(4500, 5000)} << B({90, false, false});
        QTest::newRow("1 of 3 rounds down") << QList{source(1, 3)} << B({33, false, false});
        QTest::newRow("1 of 8 rounds half up") << QList{source(1, 8)} << B({13, false, false});
        QTest::newRow("above the maximum clamps") << QList{source(110, 100)} << B({100, false, false});
        QTest::newRow("negative current clamps") << QList{source(-5, 100)} << B({0, false, false});
        QTest::newRow("no charging flag") << QList{source(50, 100, {}, ac)} << B({50, false, true});
        QTest::newRow("charging flag of another kind") << QList{source(50, 100, u"yes"_s)} << B({50, false, false});
        QTest::newRow("battery state is not plugged in")
            << QList{source(50, 100, false, u"Battery Power"_s)} << B({50, false, false});
        QTest::newRow("first with maximum 0 skipped")
            << QList{source(10, 0), source(30, 60, false, ac)} << B({50, false, true});
        QTest::newRow("capacity that is no number skipped")
            << QList{source(u"80"_s, 100), source(true, 100), source(20, 40)} << B({50, false, false});
        QTest::newRow("missing capacity skipped") << QList{source({}, 100), source(20, {})} << B();
        QTest::newRow("no sources") << QList<QVariantMap>{} << B();
        QTest::newRow("later sources not looked at")
            << QList{source(1, 2), source(99, 100, true, ac)} << B({50, false, false});
    }

    void batteryRule()
    {
        QFETCH(QList<QVariantMap>, sources);
        QFETCH(std::optional<BatterySnapshot>, expected);
        QCOMPARE(SystemService::batteryFrom(sources), expected);
    }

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
        QTest::newRow("a mouse battery is not the system battery")
            << Supplies{{u"hidpp_battery_0"_s, {{u"type"_s, u"Battery"_s}, {u"scope"_s, u"Device"_s},
                                                {u"capacity"_s, u"70"_s}}}}
            << B();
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
        QVERIFY(*own > 1024 * 1024);

        QTemporaryDir folder;
        const QString statm = folder.filePath(u"statm"_s);
        QFile file(statm);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1000 25 3 4 0 5 0\n");
        file.close();
        QCOMPARE(SystemService::appMemory(statm), 25 * qint64(sysconf(_SC_PAGESIZE)));

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("1000\n");
        file.close();
        QCOMPARE(SystemService::appMemory(statm), std::nullopt);
        QCOMPARE(SystemService::appMemory(folder.filePath(u"missing"_s)), std::nullopt);
    }

    void availableStorage()
    {
        const auto bytes = SystemService::availableStorage();
        QVERIFY(bytes.has_value());
        QVERIFY(*bytes >= 0);
    }
};

QTEST_GUILESS_MAIN(tst_SystemService)
#include "tst_SystemService.moc"
