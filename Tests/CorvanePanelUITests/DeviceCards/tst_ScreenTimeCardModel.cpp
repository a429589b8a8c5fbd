// The screen time card's model: the day's total, the shares of its bars, the three rows and
// the application in front, from the screen time feature's snapshot.
#include "DeviceFixtures.h"

#include "CorvanePanelUI/Cards/ScreenTime/ScreenTimeCardModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ScreenTimeCardModelTest {

// Each slot pushes a snapshot into a ScreenTimeState and reads the texts, shares and rows back
// through the model bound to it. Qt Test runs a slot once for each row of the slot with the same
// name plus `_data`, so both must be renamed together, and the column names must match the QFETCH
// names.
class tst_ScreenTimeCardModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenTimeTotals_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Seconds are cut down to whole minutes, not rounded: 59.9 gives 0m and 3599 gives 59m. A
        // negative total reads as zero.
        QTest::newRow("nothing yet") << 0.0 << u"0m"_s;
        QTest::newRow("under a minute") << 59.9 << u"0m"_s;
        QTest::newRow("negative") << -120.0 << u"0m"_s;
        QTest::newRow("45 minutes") << 2700.0 << u"45m"_s;
        QTest::newRow("just under an hour") << 3599.0 << u"59m"_s;
        // From one hour on both parts are shown, even when the minutes are zero: 3900 is 3600 +
        // 300, so 1h 5m.
        QTest::newRow("an hour and five") << 3900.0 << u"1h 5m"_s;
        QTest::newRow("two hours") << 7200.0 << u"2h 0m"_s;
    }
    void screenTimeTotals()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        ScreenTimeState state;
        state.setScreenTime(DeviceFixtures::screenTime(seconds, {}).value<ScreenTimeSnapshot>());
        ScreenTimeCardModel model;
        model.setState(&state);
        QCOMPARE(model.totalText(), text);
    }

    void screenTimeShares_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("share");
        // The share is kept between 0 and 1 and the divisor never falls below one: 0.5 over 0.2
        // gives 0.5 rather than 2.5, and 9000 / 7200 = 1.25 is cut to 1.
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
        QCOMPARE(ScreenTimeCardModel::share(seconds, total), share);
    }

    void screenTimeShowsThreeRowsAndTheAppInFront()
    {
        QVariantList apps;
        // The seconds fall from 1800 in steps of 300, so app0 leads and app2 is the last of three
        // rows. The first share is 1800 / 7200 = 0.25.
        for (int i = 0; i < 5; ++i)
            apps.append(QVariantMap{{u"id"_s, u"app%1"_s.arg(i)}, {u"name"_s, u"App %1"_s.arg(i)}, {u"seconds"_s, 1800.0 - 300 * i}});
        ScreenTimeState state;
        state.setScreenTime(DeviceFixtures::screenTime(7200, apps, u"Editor"_s).value<ScreenTimeSnapshot>());
        ScreenTimeCardModel model;
        model.setState(&state);
        const QList<ScreenTimeRow> rows = model.rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first().id, u"app0"_s);
        QCOMPARE(rows.first().duration, u"30m"_s);
        QCOMPARE(rows.first().share, 0.25);
        QCOMPARE(rows.first().toolTip, u"App 0: 30m of today's tracked activity"_s);
        QCOMPARE(rows.last().name, u"App 2"_s);
        QVERIFY(model.hasForeground());
        QCOMPARE(model.foregroundText(), u"Now: Editor"_s);
        QCOMPARE(model.foregroundToolTip(), u"Active app: Editor"_s);
        // Nothing in front: no line at all.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        // Total, rows and foreground change together in one snapshot, which must reach the view as
        // a single signal.
        state.setScreenTime(DeviceFixtures::screenTime(0, {}).value<ScreenTimeSnapshot>());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.hasForeground());
        QCOMPARE(model.foregroundText(), QString());
        QVERIFY(model.rows().isEmpty());
        // No state at all reads as the empty day.
        ScreenTimeCardModel unset;
        QCOMPARE(unset.totalText(), u"0m"_s);
        QVERIFY(unset.rows().isEmpty());
    }
};

} // namespace ScreenTimeCardModelTest

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(ScreenTimeCardModelTest::tst_ScreenTimeCardModel)
#include "tst_ScreenTimeCardModel.moc"
