/*
 * Checks what the model derives from its clock for short displays: whether the month is Ramadan,
 * and which prayer comes next. The calendar look-up is first tested alone on the days around both
 * ends of a Ramadan. The model is then asked the same questions before and after the manual clock
 * is moved, with a schedule put straight into its state, so no service takes part.
 */
#include "ModelUnderTest.h"

#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvanePlatform/Localization/IslamicCalendar.h"

#include <QtTest/QTest>


using namespace Qt::StringLiterals;

namespace GlanceTextsTest {

namespace {

/// The model's clock, moved to `moment`.
void moveTo(ModelUnderTest &test, const QDateTime &moment)
{
    // The clock advances by seconds, so the milliseconds are divided as a double and fractions
    // survive. From the origin to one second past Asr this gives 21,601.
    test.factory->manualClock.advance(static_cast<double>(test.model->now().msecsTo(moment)) / 1000);
}

} // namespace

class tst_GlanceTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ramadan_data();
    void ramadan();
    void modelReadsRamadanAtItsClock();
    void nextPrayer();
};

void tst_GlanceTexts::ramadan_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("ramadan");

    QTest::newRow("1 Ramadan 1445: 11 March 2024") << QDate(2024, 3, 11) << true;
    QTest::newRow("30 Ramadan 1445: 9 April 2024") << QDate(2024, 4, 9) << true;
    QTest::newRow("1 Shawwal 1445: 10 April 2024") << QDate(2024, 4, 10) << false;
    QTest::newRow("the day before: 10 March 2024") << QDate(2024, 3, 10) << false;
}

void tst_GlanceTexts::ramadan()
{
    QFETCH(QDate, day);
    QFETCH(bool, ramadan);

    // Noon, so the row holds in any time zone near UTC.
    const std::optional<int> month = IslamicCalendar::ummAlQuraMonth(QDateTime(day, QTime(12, 0), Qt::UTC));
    // The look-up may give no month, so this has to hold before the value is read below.
    QVERIFY(month);
    // Ramadan is month 9. 9 April gives 9 and matches true; 10 April falls in month 10 and matches
    // false.
    QCOMPARE(*month == 9, ramadan);
}

void tst_GlanceTexts::modelReadsRamadanAtItsClock()
{
    // The fake clock starts on 1 March 2026, in Ramadan 1447; 31 March is in Shawwal.
    ModelUnderTest test;
    QVERIFY(test.model->prayer()->isRamadan());
    moveTo(test, QDateTime(QDate(2026, 3, 31), QTime(12, 0), Qt::UTC));
    QVERIFY(!test.model->prayer()->isRamadan());
}

void tst_GlanceTexts::nextPrayer()
{
    ModelUnderTest test;
    // Without a schedule there is no next prayer, not a default one.
    QVERIFY(!test.model->prayer()->nextPrayer(test.model->now()));

    PrayerSchedule schedule;
    const QDateTime asr = FakeAppModelFactory::origin().addSecs(6 * 3600);
    schedule.times = {PrayerTime{.name = u"Asr"_s, .value = u"15:30"_s, .scheduledAt = asr}};
    test.model->prayer()->state()->setPrayer(schedule);
    const std::optional<UpcomingPrayer> next = test.model->prayer()->nextPrayer(test.model->now());
    QVERIFY(next);
    QCOMPARE(next->prayer.name, u"Asr"_s);
    QCOMPARE(next->date, asr);

    // One second past the day's last prayer nothing is left: the answer does not wrap round to the
    // next day.
    moveTo(test, asr.addSecs(1));
    QVERIFY(!test.model->prayer()->nextPrayer(test.model->now()));
}

} // namespace GlanceTextsTest

QTEST_MAIN(GlanceTextsTest::tst_GlanceTexts)
#include "tst_GlanceTexts.moc"
