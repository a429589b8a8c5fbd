/*
 * Pins down two yes-or-no rules: whether a calendar event is about to start, and whether the
 * battery has just become low. The table slots build inputs from plain row values and compare the
 * static rule's answer with the expected flag. The rules take the current time and the earlier
 * reading as arguments, so a row carries all the state it needs.
 */
#include "CorvaneModels/Calendar/ContextRuleEngine.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ContextRuleEngineTest {

using Battery = std::optional<BatterySnapshot>;

namespace {

BatterySnapshot battery(qint64 level, bool charging = false)
{
    // The charging flag fills the last two fields alike, so a snapshot where they differ has to be
    // written out, as the plugged-in row does.
    return BatterySnapshot{level, charging, charging};
}

} // namespace

class tst_ContextRuleEngine : public QObject
{
    Q_OBJECT

private slots:
    void meetingStartsSoon_data()
    {
        QTest::addColumn<qint64>("startsIn"); // milliseconds
        QTest::addColumn<qint64>("length");
        QTest::addColumn<double>("lead");
        QTest::addColumn<bool>("soon");

        // The window is open at now and closed at the lead: 300 seconds is 300,000 ms, so 1 and
        // 300,000 pass while 0 and 300,001 do not.
        QTest::newRow("starts exactly now") << qint64(0) << qint64(1'800'000) << 300.0 << false;
        QTest::newRow("starts in a moment") << qint64(1) << qint64(1'800'000) << 300.0 << true;
        QTest::newRow("starts exactly at the lead") << qint64(300'000) << qint64(1'800'000) << 300.0 << true;
        QTest::newRow("starts a moment after the lead") << qint64(300'001) << qint64(1'800'000) << 300.0 << false;
        QTest::newRow("already running") << qint64(-60'000) << qint64(1'800'000) << 300.0 << false;
        QTest::newRow("longer lead") << qint64(900'000) << qint64(1'800'000) << 900.0 << true;
        // The start is inside the lead, but the end falls at 60,000 - 120,000 = -60,000 ms, a
        // minute before now, so the answer is no.
        QTest::newRow("ends before it starts, already over")
            << qint64(60'000) << qint64(-120'000) << 300.0 << false;
    }

    void meetingStartsSoon()
    {
        QFETCH(qint64, startsIn);
        QFETCH(qint64, length);
        QFETCH(double, lead);
        QFETCH(bool, soon);

        const QDateTime now(QDate(2024, 3, 10), QTime(9, 0), Qt::UTC);
        const QDateTime start = now.addMSecs(startsIn);
        const CalendarEvent event{u"Call"_s, start, start.addMSecs(length), u"Work"_s};
        QCOMPARE(ContextRuleEngine::meetingStartsSoon(event, now, lead), soon);
    }

    void crossedLowBattery_data()
    {
        QTest::addColumn<Battery>("previous");
        QTest::addColumn<Battery>("current");
        QTest::addColumn<bool>("crossed");

        // Values are wrapped in Battery because QTest wants a row's value to have exactly the type
        // of its column.
        QTest::newRow("25% to 19%") << Battery(battery(25)) << Battery(battery(19)) << true;
        QTest::newRow("20% to 19%") << Battery(battery(20)) << Battery(battery(19)) << true;
        QTest::newRow("19% to 18%, already low") << Battery(battery(19)) << Battery(battery(18)) << false;
        // A charging battery does not count as low, so losing the charger is a fresh crossing even
        // though both levels are under 20.
        QTest::newRow("19% charging to 18% on battery") << Battery(battery(19, true)) << Battery(battery(18)) << true;
        QTest::newRow("19% while charging") << Battery(battery(25)) << Battery(battery(19, true)) << false;
        QTest::newRow("first reading is low") << Battery() << Battery(battery(10)) << true;
        QTest::newRow("no current reading") << Battery(battery(25)) << Battery() << false;
        QTest::newRow("exactly at the threshold") << Battery(battery(25)) << Battery(battery(20)) << false;
        QTest::newRow("plugged in but not charging still counts")
            << Battery(battery(25)) << Battery(BatterySnapshot{15, false, true}) << true;
    }

    void crossedLowBattery()
    {
        QFETCH(Battery, previous);
        QFETCH(Battery, current);
        QFETCH(bool, crossed);

        QCOMPARE(ContextRuleEngine::crossedLowBattery(previous, current), crossed);
    }

    void otherThreshold()
    {
        // Level 9 is under the given limit of 10, while 19, low by the default limit, is not.
        QVERIFY(ContextRuleEngine::crossedLowBattery(battery(10), battery(9), 10));
        QVERIFY(!ContextRuleEngine::crossedLowBattery(battery(25), battery(19), 10));
    }
};

} // namespace ContextRuleEngineTest

QTEST_GUILESS_MAIN(ContextRuleEngineTest::tst_ContextRuleEngine)
#include "tst_ContextRuleEngine.moc"
