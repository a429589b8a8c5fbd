/*
 * Feeds fixed battery readings and meeting times to two rule functions and checks which of them
 * yield a banner and what it says. Each _data slot fills a table, and the slot of the same name
 * runs once per row, where an empty expected detail stands for no banner. The current time is
 * handed to the meeting rule as an argument, so the rows don't depend on the clock.
 */
#include "CorvaneServices/Events/ContextRuleService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ContextRuleServiceTest {

class tst_ContextRuleService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lowBattery_data()
    {
        QTest::addColumn<std::optional<BatterySnapshot>>("previous");
        QTest::addColumn<std::optional<BatterySnapshot>>("current");
        QTest::addColumn<QString>("detail"); // empty: no banner

        using B = std::optional<BatterySnapshot>;
        // The alert marks a change, not a level: 21 to 19 drops below 20 and gives a banner, while
        // 19 to 18 in the next row was already low and stays silent.
        QTest::newRow("21 to 19 not charging") << B({21, false, false}) << B({19, false, false}) << u"19% remaining"_s;
        QTest::newRow("19 to 18 already low") << B({19, false, false}) << B({18, false, false}) << QString();
        // A low reading taken while charging doesn't count as already low, so 19 on the charger
        // followed by 18 off it still alerts.
        QTest::newRow("19 charging to 18 not charging") << B({19, true, true}) << B({18, false, false})
                                                        << u"18% remaining"_s;
        // Without an earlier reading, a low level counts as new.
        QTest::newRow("no previous reading") << B() << B({5, false, false}) << u"5% remaining"_s;
        QTest::newRow("current reading absent") << B({21, false, false}) << B() << QString();
        QTest::newRow("20 is not below the alert level") << B({21, false, false}) << B({20, false, false}) << QString();
        QTest::newRow("low while charging") << B({21, false, false}) << B({19, true, true}) << QString();
    }

    void lowBattery()
    {
        QFETCH(std::optional<BatterySnapshot>, previous);
        QFETCH(std::optional<BatterySnapshot>, current);
        QFETCH(QString, detail);

        const auto event = ContextRuleService::lowBatteryEvent(previous, current);
        // Rows without a banner must end before the optional is dereferenced below.
        QCOMPARE(event.has_value(), !detail.isEmpty());
        if (!event)
            return;
        QCOMPARE(event->eyebrow, u"BATTERY ALERT"_s);
        QCOMPARE(event->title, u"Low battery"_s);
        QCOMPARE(event->detail, detail);
        QCOMPARE(event->symbol, u"battery.25percent"_s);
        QVERIFY(!event->progress && !event->action && !event->levelKind);
    }

    void meeting_data()
    {
        QTest::addColumn<qint64>("startsInSeconds");
        QTest::addColumn<QString>("detail"); // empty: no banner

        // The window is 300 seconds inclusive, and a start at 0 or earlier gives nothing.
        QTest::newRow("in 300 s") << qint64(300) << u"Starts in 5 min"_s;
        QTest::newRow("in 301 s") << qint64(301) << QString();
        // Minutes are rounded up: 61 s becomes 2 min, while 60 s and 20 s both become 1 min, so
        // the text doesn't say 0 min.
        QTest::newRow("in 61 s") << qint64(61) << u"Starts in 2 min"_s;
        QTest::newRow("in 60 s") << qint64(60) << u"Starts in 1 min"_s;
        QTest::newRow("in 20 s") << qint64(20) << u"Starts in 1 min"_s;
        QTest::newRow("already started") << qint64(-30) << QString();
        QTest::newRow("starting now") << qint64(0) << QString();
    }

    void meeting()
    {
        QFETCH(qint64, startsInSeconds);
        QFETCH(QString, detail);

        const QDateTime now(QDate(2026, 3, 2), QTime(9, 55), Qt::UTC);
        CalendarEvent event;
        event.title = u"Design review"_s;
        event.startDate = now.addSecs(startsInSeconds);
        event.endDate = now.addSecs(3600);
        event.calendar = u"Work"_s;

        const auto banner = ContextRuleService::meetingEvent(event, now);
        QCOMPARE(banner.has_value(), !detail.isEmpty());
        if (!banner)
            return;
        QCOMPARE(banner->eyebrow, u"MEETING SOON"_s);
        QCOMPARE(banner->title, u"Design review"_s);
        QCOMPARE(banner->detail, detail);
        QCOMPARE(banner->symbol, u"video.fill"_s);
        QCOMPARE(banner->action, SystemEventAction::joinMeeting);
        QVERIFY(!banner->progress && !banner->levelKind);
    }

    void eachBannerHasAFreshIdentifier()
    {
        // Both calls get the same reading, so an identifier derived from the reading alone would
        // fail here.
        const std::optional<BatterySnapshot> low = BatterySnapshot{10, false, false};
        const auto first = ContextRuleService::lowBatteryEvent(std::nullopt, low);
        const auto second = ContextRuleService::lowBatteryEvent(std::nullopt, low);
        QVERIFY(first && second);
        QVERIFY(first->id != second->id);
    }
};

} // namespace ContextRuleServiceTest

QTEST_GUILESS_MAIN(ContextRuleServiceTest::tst_ContextRuleService)
#include "tst_ContextRuleService.moc"
