/*
 * Checks how a PrayerSchedule picks the upcoming prayer, picks the prayer that is due now, and
 * comes through JSON unchanged. Helpers at the top build schedules either from clock texts or from
 * exact moments, and tables of rows feed them to the test slots. The rows give moments in UTC
 * while clock texts are read in the row's zone, so every local time has to be converted before it
 * is compared. The same schedule type follows two rules: clock texts are placed on a local date,
 * while exact moments are compared as they are. One test changes the process-wide TZ variable and
 * therefore works under a scope guard.
 */
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "TestValues.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace PrayerScheduleTest {

namespace {

// Fixes the first weekday along with the zone, so a result cannot depend on the machine's locale.
CalendarContext in(const char *zone)
{
    return {QTimeZone(zone), Qt::Monday};
}

// Leaving out the moment gives an entry that has only its clock text. An entry may carry both, and
// the two may disagree on purpose, as in the duePrayer rows for exact moments.
PrayerTime prayerAt(const char *name, const char *value, std::optional<QDateTime> moment = std::nullopt)
{
    return {QString::fromLatin1(name), QString::fromLatin1(value), std::move(moment)};
}

// The date label is the plain word "today", which is no calendar date. The days the rows expect
// must therefore come from `now` and the zone, not from this text.
PrayerSchedule schedule(QList<PrayerTime> times, std::optional<QList<PrayerTime>> following = std::nullopt)
{
    return {u"today"_s, std::move(times), std::nullopt, std::nullopt, std::nullopt, std::move(following)};
}

/// A day read from clock texts only.
PrayerSchedule clockDay()
{
    // Listed in time order, so the first entry still ahead is also the earliest one. Rows that
    // need to tell list order from time order build their own list.
    return schedule({prayerAt("Fajr", "05:00"), prayerAt("Dhuhr", "13:00"), prayerAt("Asr", "16:30"), prayerAt("Maghrib", "19:15"),
                     prayerAt("Isha", "20:00")});
}

/// A day with a prayer inside a spring-forward gap (02:00-03:00 in New York, 01:00-02:00 in London).
PrayerSchedule gapDay(const char *prayerInGap)
{
    // Dhuhr and Isha lie well outside the gap and show that the rest of the day is read in the new
    // offset.
    return schedule({prayerAt("Fajr", prayerInGap), prayerAt("Dhuhr", "13:00"), prayerAt("Isha", "20:00")});
}

/// Today's moments in Kuala Lumpur, 2024-03-10, with the next day's after them.
PrayerSchedule exactDay(bool withFollowingDay)
{
    // Stays empty unless asked for, because a schedule without a following day ends differently
    // from one that has it.
    std::optional<QList<PrayerTime>> following;
    if (withFollowingDay)
        following = QList<PrayerTime>{prayerAt("Fajr", "05:59", utc("2024-03-10T21:59:00Z")),
                                      prayerAt("Dhuhr", "13:20", utc("2024-03-11T05:20:00Z"))};
    // The first moment is dated 9 March in UTC: 22:00Z plus eight hours is 06:00 on 10 March in
    // Kuala Lumpur.
    return schedule({prayerAt("Fajr", "06:00", utc("2024-03-09T22:00:00Z")),
                     prayerAt("Dhuhr", "13:20", utc("2024-03-10T05:20:00Z")),
                     prayerAt("Isha", "20:40", utc("2024-03-10T12:40:00Z"))},
                    following);
}

} // namespace

// Qt Test runs private slots as tests. A slot with a matching _data function runs once for each
// row, and QFETCH reads the columns by name and type, so both must match what addColumn declared.
class tst_PrayerSchedule : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots. If a zone is missing from the system's time zone data, the run
    // stops here with the zone's name instead of failing later with puzzling time differences.
    void initTestCase()
    {
        for (const char *zone : {"Asia/Kuala_Lumpur", "America/New_York", "Europe/London"})
            QVERIFY2(QTimeZone(zone).isValid(), zone);
    }

    // Rows for the clock rule come first, then those for the exact-moment rule. The column order
    // must match the order of the << values in each row.
    void nextPrayer_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<PrayerSchedule>("schedule");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("name"); // empty: none
        QTest::addColumn<QDateTime>("date");

        const QByteArray kualaLumpur = "Asia/Kuala_Lumpur";
        const QByteArray newYork = "America/New_York";

        // Clock rule, Kuala Lumpur (UTC+8): 2024-03-11 05:00 local is 2024-03-10T21:00Z.
        QTest::newRow("Kuala Lumpur 23:00: Fajr on the next day")
            << kualaLumpur << clockDay() << utc("2024-03-10T15:00:00Z") << u"Fajr"_s << utc("2024-03-10T21:00:00Z");
        // 16:30Z is already 00:30 on 11 March in Kuala Lumpur, so the Fajr expected here falls on
        // the same local date as `now`, four and a half hours later.
        QTest::newRow("Kuala Lumpur 00:30: today is the local day, not the UTC day")
            << kualaLumpur << clockDay() << utc("2024-03-10T16:30:00Z") << u"Fajr"_s << utc("2024-03-10T21:00:00Z");
        QTest::newRow("Kuala Lumpur 04:59:59: Fajr today")
            << kualaLumpur << clockDay() << utc("2024-03-10T20:59:59Z") << u"Fajr"_s << utc("2024-03-10T21:00:00Z");
        // The comparison is strict: a prayer that begins at this very moment is no longer
        // upcoming. The next one is Dhuhr, 13:00 local, which is 05:00Z on 11 March.
        QTest::newRow("Kuala Lumpur exactly 05:00: the next entry")
            << kualaLumpur << clockDay() << utc("2024-03-10T21:00:00Z") << u"Dhuhr"_s << utc("2024-03-11T05:00:00Z");
        // New York is at UTC-4 in July, so 03:00Z is 23:00 on 1 July and the next 05:00 is 09:00Z.
        QTest::newRow("New York 23:00 in summer: Fajr on the next day")
            << newYork << clockDay() << utc("2024-07-02T03:00:00Z") << u"Fajr"_s << utc("2024-07-02T09:00:00Z");

        // A prayer inside the gap falls at the gap's end (03:00 EDT = 07:00Z), not at 03:30.
        QTest::newRow("New York 23:00 on the eve of the gap: tomorrow's Fajr at the gap's end")
            << newYork << gapDay("02:30") << utc("2024-03-10T04:00:00Z") << u"Fajr"_s << utc("2024-03-10T07:00:00Z");
        // One second before the clocks jump. The wall clock goes from 01:59:59 straight to 03:00,
        // so 02:30 never occurs on this date and Fajr is one second away.
        QTest::newRow("New York 01:59:59 on the gap day: Fajr at the gap's end")
            << newYork << gapDay("02:30") << utc("2024-03-10T06:59:59Z") << u"Fajr"_s << utc("2024-03-10T07:00:00Z");
        // Dhuhr is read in daylight time: 13:00 at UTC-4 is 17:00Z. With the winter offset it
        // would come out as 18:00Z.
        QTest::newRow("New York 03:00 on the gap day: Fajr has begun, Dhuhr next")
            << newYork << gapDay("02:30") << utc("2024-03-10T07:00:00Z") << u"Dhuhr"_s << utc("2024-03-10T17:00:00Z");
        // London's clocks go from 01:00 to 02:00 at 01:00Z, so the gap's end is 01:00Z here. The
        // gap has to be found from the zone's own data, not from New York's hours.
        QTest::newRow("London 00:30 on the gap day: Fajr 01:30 at 02:00 BST")
            << "Europe/London"_ba << gapDay("01:30") << utc("2024-03-31T00:30:00Z") << u"Fajr"_s
            << utc("2024-03-31T01:00:00Z");

        // It is 04:00 local, so both entries are still ahead. Fajr is only an hour away, yet Isha
        // is returned because it stands first. The exact-moment rule differs here and takes the
        // earliest.
        QTest::newRow("list order, not time order: the first entry still ahead wins")
            << kualaLumpur << schedule({prayerAt("Isha", "20:00"), prayerAt("Fajr", "05:00")}) << utc("2024-03-09T20:00:00Z")
            << u"Isha"_s << utc("2024-03-10T12:00:00Z");
        // The zone label makes the first text unreadable. That entry is skipped, and the search
        // goes on to Isha at 20:00 local, which is 12:00Z.
        QTest::newRow("unusable first entry, a later one still ahead")
            << kualaLumpur << schedule({prayerAt("Fajr", "05:00 (+08)"), prayerAt("Isha", "20:00")}) << utc("2024-03-10T04:00:00Z")
            << u"Isha"_s << utc("2024-03-10T12:00:00Z");
        // It is 23:00 local and nothing is left today. The step to tomorrow uses the first entry
        // alone; as that one is unreadable the result is none, not tomorrow's Isha.
        QTest::newRow("unusable first entry, all later passed: none")
            << kualaLumpur << schedule({prayerAt("Fajr", "05:00 (+08)"), prayerAt("Isha", "20:00")}) << utc("2024-03-10T15:00:00Z")
            << QString() << QDateTime();
        // "24:00" does split into two numbers, but hour 24 is no time of day. It ends like the
        // unreadable text above.
        QTest::newRow("first entry out of range, all later passed: none")
            << kualaLumpur << schedule({prayerAt("Fajr", "24:00"), prayerAt("Isha", "20:00")}) << utc("2024-03-10T15:00:00Z")
            << QString() << QDateTime();
        // It is 21:00 local, and a Fajr at 23:30 would come sooner. Without exact moments the
        // following day's list is left alone, and today's first entry is moved to the next date
        // instead.
        QTest::newRow("clock rule ignores the following day's entries")
            << kualaLumpur << schedule({prayerAt("Isha", "20:00")}, QList<PrayerTime>{prayerAt("Fajr", "23:30")})
            << utc("2024-03-10T13:00:00Z") << u"Isha"_s << utc("2024-03-11T12:00:00Z");
        // The following day's Fajr has an exact moment six hours ahead, but an empty list for
        // today ends the search before it is looked at.
        QTest::newRow("no entries today: none, whatever the following day holds")
            << kualaLumpur << schedule({}, QList<PrayerTime>{prayerAt("Fajr", "05:00", utc("2024-03-10T21:00:00Z"))})
            << utc("2024-03-10T15:00:00Z") << QString() << QDateTime();

        // Exact-moment rule.
        QTest::newRow("exact: the next of today's moments")
            << kualaLumpur << exactDay(true) << utc("2024-03-10T01:00:00Z") << u"Dhuhr"_s << utc("2024-03-10T05:20:00Z");
        // Strict here as well. duePrayer treats the same instant the other way: a prayer is due
        // from its very first moment.
        QTest::newRow("exact: a moment equal to now is not next")
            << kualaLumpur << exactDay(true) << utc("2024-03-10T05:20:00Z") << u"Isha"_s << utc("2024-03-10T12:40:00Z");
        QTest::newRow("exact: today's last passed, the following day's first")
            << kualaLumpur << exactDay(true) << utc("2024-03-10T13:00:00Z") << u"Fajr"_s << utc("2024-03-10T21:59:00Z");
        // Exact moments are not repeated a day later. Unlike the clock rule, today's Fajr is not
        // carried over to tomorrow when the following day is absent.
        QTest::newRow("exact: today's last passed, no following day: none")
            << kualaLumpur << exactDay(false) << utc("2024-03-10T13:00:00Z") << QString() << QDateTime();
        // It is 04:00 local, so the text "06:00" would be the nearest. A single entry with a
        // moment is enough to bring in the exact rule, which then passes over entries that have
        // only a text.
        QTest::newRow("exact: entries without a moment are never next")
            << kualaLumpur
            << schedule({prayerAt("Fajr", "06:00"), prayerAt("Dhuhr", "13:20", utc("2024-03-10T05:20:00Z")), prayerAt("Asr", "16:40")})
            << utc("2024-03-09T20:00:00Z") << u"Dhuhr"_s << utc("2024-03-10T05:20:00Z");
        QTest::newRow("exact: earliest moment wins whatever the list order")
            << kualaLumpur
            << schedule({prayerAt("Isha", "20:40", utc("2024-03-10T12:40:00Z")), prayerAt("Dhuhr", "13:20", utc("2024-03-10T05:20:00Z"))})
            << utc("2024-03-10T01:00:00Z") << u"Dhuhr"_s << utc("2024-03-10T05:20:00Z");
        // Only a strictly earlier moment may replace the one found so far. With "not later" as the
        // test, Dhuhr would win here.
        QTest::newRow("exact: equal moments, the first in the list wins")
            << kualaLumpur
            << schedule({prayerAt("Jumuah", "13:20", utc("2024-03-10T05:20:00Z")), prayerAt("Dhuhr", "13:20", utc("2024-03-10T05:20:00Z"))})
            << utc("2024-03-10T01:00:00Z") << u"Jumuah"_s << utc("2024-03-10T05:20:00Z");
        // An invalid QDateTime names no instant, so there is no local date to place the clock
        // texts on.
        QTest::newRow("invalid now: none") << kualaLumpur << clockDay() << QDateTime() << QString() << QDateTime();
    }

    void nextPrayer()
    {
        QFETCH(QByteArray, zone);
        QFETCH(PrayerSchedule, schedule);
        QFETCH(QDateTime, now);
        QFETCH(QString, name);
        QFETCH(QDateTime, date);

        const std::optional<UpcomingPrayer> next = schedule.nextPrayer(now, in(zone.constData()));
        // An empty expected name stands for "no prayer", so presence is compared before the
        // optional is read.
        QCOMPARE(next.has_value(), !name.isEmpty());
        if (!next)
            return;
        QCOMPARE(next->prayer.name, name);
        // QDateTime compares instants, so a result given in local time still equals the expected
        // UTC value.
        QCOMPARE(next->date, date);
        QCOMPARE(next->date.toMSecsSinceEpoch() % 1000, 0); // second 0, no leftover of `now`
    }

    // A prayer is due from its moment until `grace` seconds later, both ends included. Rows step
    // across these edges, then cover the enabled names, odd grace values, exact moments and the
    // following day.
    void duePrayer_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<PrayerSchedule>("schedule");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<double>("grace");
        QTest::addColumn<QString>("name"); // empty: none due

        const QByteArray kualaLumpur = "Asia/Kuala_Lumpur";
        const QByteArray newYork = "America/New_York";
        // Has the name of each prayer the helpers use, so a row given this list can only fail to
        // find a prayer because of time or an unusable text.
        const QStringList all{u"Fajr"_s, u"Dhuhr"_s, u"Asr"_s, u"Maghrib"_s, u"Isha"_s};

        // Dhuhr 13:00 in Kuala Lumpur is 05:00Z.
        QTest::newRow("Kuala Lumpur, a second early") << kualaLumpur << clockDay() << utc("2024-03-10T04:59:59Z") << all << 60.0 << QString();
        QTest::newRow("Kuala Lumpur, at 0 seconds") << kualaLumpur << clockDay() << utc("2024-03-10T05:00:00Z") << all << 60.0 << u"Dhuhr"_s;
        // Sixty seconds late still counts with a grace of 60. The two rows after it show that 61
        // seconds and even 60.001 do not, so elapsed time must not be rounded to whole seconds.
        QTest::newRow("Kuala Lumpur, at 60 seconds") << kualaLumpur << clockDay() << utc("2024-03-10T05:01:00Z") << all << 60.0 << u"Dhuhr"_s;
        QTest::newRow("Kuala Lumpur, at 61 seconds") << kualaLumpur << clockDay() << utc("2024-03-10T05:01:01Z") << all << 60.0 << QString();
        QTest::newRow("Kuala Lumpur, 60.001 seconds")
            << kualaLumpur << clockDay() << utc("2024-03-10T05:01:00Z").addMSecs(1) << all << 60.0 << QString();

        // Fajr 02:30 on New York's gap day begins when the gap ends, 03:00 EDT = 07:00Z.
        QTest::newRow("New York gap day, before the gap's end") << newYork << gapDay("02:30") << utc("2024-03-10T06:59:59Z") << all << 60.0 << QString();
        QTest::newRow("New York gap day, at 0 seconds") << newYork << gapDay("02:30") << utc("2024-03-10T07:00:00Z") << all << 60.0 << u"Fajr"_s;
        QTest::newRow("New York gap day, at 60 seconds") << newYork << gapDay("02:30") << utc("2024-03-10T07:01:00Z") << all << 60.0 << u"Fajr"_s;
        QTest::newRow("New York gap day, at 61 seconds") << newYork << gapDay("02:30") << utc("2024-03-10T07:01:01Z") << all << 60.0 << QString();
        // 30 seconds after 13:00 at UTC-4. Read with the winter offset, Dhuhr would still be an
        // hour away.
        QTest::newRow("New York, Dhuhr in daylight time") << newYork << gapDay("02:30") << utc("2024-03-10T17:00:30Z") << all << 60.0 << u"Dhuhr"_s;

        QTest::newRow("not enabled") << kualaLumpur << clockDay() << utc("2024-03-10T05:00:30Z") << QStringList{u"Asr"_s} << 60.0 << QString();
        // Enabled names must match exactly, while PrayerTime::symbol ignores case.
        QTest::newRow("names compare with case") << kualaLumpur << clockDay() << utc("2024-03-10T05:00:30Z") << QStringList{u"dhuhr"_s} << 60.0 << QString();
        QTest::newRow("nothing enabled") << kualaLumpur << clockDay() << utc("2024-03-10T05:00:30Z") << QStringList() << 60.0 << QString();
        // At 20:00 local with a day of grace, Asr (16:30) and Maghrib (19:15) have both begun. Asr
        // wins by its place in the schedule, although Maghrib is more recent and is named first
        // among the enabled ones.
        QTest::newRow("two due: the earlier in the list wins")
            << kualaLumpur << clockDay() << utc("2024-03-10T12:00:00Z") << QStringList{u"Maghrib"_s, u"Asr"_s} << 86400.0 << u"Asr"_s;
        QTest::newRow("grace 0: due only at the moment") << kualaLumpur << clockDay() << utc("2024-03-10T05:00:00Z") << all << 0.0 << u"Dhuhr"_s;
        QTest::newRow("grace 0: a millisecond later") << kualaLumpur << clockDay() << utc("2024-03-10T05:00:00Z").addMSecs(1) << all << 0.0 << QString();
        // Ordered comparisons with NaN are false, so a test of the form "elapsed <= grace" turns
        // this down. A test written as "not greater than" would let it through.
        QTest::newRow("grace not a number: nothing due") << kualaLumpur << clockDay() << utc("2024-03-10T05:00:00Z") << all << qQNaN() << QString();

        // The text says 13:00, which is 05:00Z, and the moment is two minutes later. At 05:00:30Z
        // the text alone would make Dhuhr due, so the next row shows that the moment takes
        // precedence.
        const PrayerSchedule exact = schedule({prayerAt("Dhuhr", "13:00", utc("2024-03-10T05:02:00Z"))});
        QTest::newRow("exact moment before the clock text") << kualaLumpur << exact << utc("2024-03-10T05:00:30Z") << all << 60.0 << QString();
        QTest::newRow("exact moment is used") << kualaLumpur << exact << utc("2024-03-10T05:02:30Z") << all << 60.0 << u"Dhuhr"_s;
        // 21:00:30Z on 9 March is 05:00:30 on 10 March in Kuala Lumpur. The following day's Fajr
        // is placed on that same date and is 30 seconds old, whereas nextPrayer ignores such an
        // entry.
        QTest::newRow("following day's clock text is read on today")
            << kualaLumpur << schedule({prayerAt("Dhuhr", "13:00")}, QList<PrayerTime>{prayerAt("Fajr", "05:00")})
            << utc("2024-03-09T21:00:30Z") << all << 60.0 << u"Fajr"_s;
        QTest::newRow("following day's exact moment")
            << kualaLumpur << exactDay(true) << utc("2024-03-10T21:59:10Z") << all << 60.0 << u"Fajr"_s;
        // Three numbers are no clock reading, so the entry is skipped although `now` is half a
        // minute past 13:00.
        QTest::newRow("unusable clock text is never due")
            << kualaLumpur << schedule({prayerAt("Dhuhr", "13:00:00")}) << utc("2024-03-10T05:00:30Z") << all << 60.0 << QString();
    }

    void duePrayer()
    {
        QFETCH(QByteArray, zone);
        QFETCH(PrayerSchedule, schedule);
        QFETCH(QDateTime, now);
        QFETCH(QStringList, enabled);
        QFETCH(double, grace);
        QFETCH(QString, name);

        // The enabled names become a set, so their order and repeats cannot affect the choice.
        const std::optional<PrayerTime> due
            = schedule.duePrayer(now, QSet<QString>(enabled.cbegin(), enabled.cend()), grace, in(zone.constData()));
        QCOMPARE(due.has_value(), !name.isEmpty());
        if (due)
            QCOMPARE(due->name, name);
    }

    void defaultCalendarIsTheSystemZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Kuala Lumpur") << "Asia/Kuala_Lumpur"_ba;
        QTest::newRow("New York") << "America/New_York"_ba;
    }

    // Sets the process time zone through TZ and checks that leaving out the calendar argument
    // gives the same answer as passing that zone.
    void defaultCalendarIsTheSystemZone()
    {
        QFETCH(QByteArray, zone);

        const QByteArray previous = qgetenv("TZ");
        // Created before TZ is changed, and it runs on every way out, including the early return
        // of a failed QCOMPARE.
        const auto restore = qScopeGuard([&] {
            qputenv("TZ", previous);
            tzset();
        });
        qputenv("TZ", zone);
        // Makes the C library read TZ again; setting the variable alone need not change a zone it
        // has already loaded.
        tzset();
        // Confirms that the new zone has taken effect. Otherwise the comparison below could say
        // little about the default calendar.
        QCOMPARE(CalendarContext::current().timeZone.id(), zone);

        // A wall-clock rule read in the system zone: 23:00 local is always followed by Fajr at 05:00.
        const CalendarContext pinned = in(zone.constData());
        // The date is the eve of New York's spring change, so the following night has the gap. The
        // instant is optional and has to be checked before use.
        const std::optional<QDateTime> lateEvening = pinned.instant(QDate(2024, 3, 9), QTime(23, 0));
        QVERIFY(lateEvening);
        const std::optional<UpcomingPrayer> byDefault = gapDay("02:30").nextPrayer(*lateEvening);
        QCOMPARE(byDefault, gapDay("02:30").nextPrayer(*lateEvening, pinned));
        QVERIFY(byDefault);
        // Fajr is written as 02:30. Kuala Lumpur has no gap and keeps 02:30, while New York moves
        // it to 03:00, so the two rows cannot pass with the same zone.
        QCOMPARE(pinned.timeOfDay(byDefault->date), QTime(zone == "America/New_York" ? 3 : 2, zone == "America/New_York" ? 0 : 30));
    }

    // In unreadable rows the expected schedule is only a filler, since the test returns before
    // comparing it.
    void storedForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<PrayerSchedule>("expected");

        // Moments are stored as seconds since the start of 2001 in UTC: 731779200 is 16:00Z on 10
        // March 2024. The second prayer has no moment, so both forms appear in one list.
        const PrayerSchedule full{u"10-03-2024"_s,
                                  {prayerAt("Fajr", "06:00", utc("2024-03-09T22:00:00Z")), prayerAt("Dhuhr", "13:20")},
                                  u"Asia/Kuala_Lumpur"_s,
                                  u"JAKIM"_s,
                                  utc("2024-03-10T16:00:00Z"),
                                  QList<PrayerTime>{prayerAt("Fajr", "05:59")}};
        QTest::newRow("every member")
            << R"({"date":"10-03-2024","times":[{"name":"Fajr","value":"06:00","scheduledAt":731714400},
                  {"name":"Dhuhr","value":"13:20"}],"timeZoneIdentifier":"Asia/Kuala_Lumpur","source":"JAKIM",
                  "validUntil":731779200,"followingDayTimes":[{"name":"Fajr","value":"05:59"}]})"_ba
            << true << full;
        QTest::newRow("only the required members equals one made with none")
            << R"({"times":[],"date":"10-03-2024"})"_ba << true
            << PrayerSchedule{u"10-03-2024"_s, {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        QTest::newRow("nulls read as none")
            << R"({"date":"d","times":[],"timeZoneIdentifier":null,"source":null,"validUntil":null,"followingDayTimes":null})"_ba
            << true << PrayerSchedule{u"d"_s, {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        // A present but empty list must not collapse into "none"; the two compare as different
        // schedules.
        QTest::newRow("an empty following day is kept apart from none")
            << R"({"date":"d","times":[],"followingDayTimes":[]})"_ba << true
            << PrayerSchedule{u"d"_s, {}, std::nullopt, std::nullopt, std::nullopt, QList<PrayerTime>()};
        QTest::newRow("unknown members are ignored")
            << R"({"date":"d","times":[],"city":"Kuala Lumpur"})"_ba << true
            << PrayerSchedule{u"d"_s, {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt};

        QTest::newRow("missing times") << R"({"date":"d"})"_ba << false << PrayerSchedule{};
        QTest::newRow("null times") << R"({"date":"d","times":null})"_ba << false << PrayerSchedule{};
        QTest::newRow("missing date") << R"({"times":[]})"_ba << false << PrayerSchedule{};
        QTest::newRow("date as a number") << R"({"date":20240310,"times":[]})"_ba << false << PrayerSchedule{};
        QTest::newRow("times as an object") << R"({"date":"d","times":{}})"_ba << false << PrayerSchedule{};
        // The second prayer has no value. Dropping it quietly would leave a day with a prayer
        // missing, so the whole read fails.
        QTest::newRow("one bad prayer fails the whole schedule")
            << R"({"date":"d","times":[{"name":"Fajr","value":"06:00"},{"name":"Dhuhr"}]})"_ba << false << PrayerSchedule{};
        QTest::newRow("bad prayer on the following day")
            << R"({"date":"d","times":[],"followingDayTimes":[{"name":"Fajr","value":6}]})"_ba << false << PrayerSchedule{};
        // An optional member may be absent or null, but a value of the wrong type is an error and
        // is not taken as none.
        QTest::newRow("source of the wrong type") << R"({"date":"d","times":[],"source":1})"_ba << false << PrayerSchedule{};
        QTest::newRow("validUntil as text") << R"({"date":"d","times":[],"validUntil":"tomorrow"})"_ba << false << PrayerSchedule{};
        QTest::newRow("truncated bytes") << R"({"date":"d","times":[)"_ba << false << PrayerSchedule{};
    }

    void storedForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(PrayerSchedule, expected);

        const Json::Result<PrayerSchedule> read = Json::decodeBytes<PrayerSchedule>(json);
        QCOMPARE(read.hasValue(), readable);
        if (!readable)
            return;
        QCOMPARE(*read, expected);
        // Writes the expected value and reads it back, so encoder and decoder are checked against
        // each other as well as against the fixed text.
        const Json::Result<PrayerSchedule> again = Json::decodeBytes<PrayerSchedule>(Json::encodeBytes(expected));
        QVERIFY(again);
        QCOMPARE(*again, expected);
    }

    // Compares with the whole object, so an extra key such as a null source would fail. Absent
    // optionals leave no key behind.
    void writesOnlyPresentMembers()
    {
        const QJsonObject minimal = Json::encode(schedule({prayerAt("Isha", "20:00")})).toObject();
        QCOMPARE(minimal, (QJsonObject{{u"date"_s, u"today"_s},
                                       {u"times"_s, QJsonArray{QJsonObject{{u"name"_s, u"Isha"_s}, {u"value"_s, u"20:00"_s}}}}}));

        // Passes an engaged but empty following day, which must be written as an empty array and
        // not left out.
        PrayerSchedule dated = schedule({}, QList<PrayerTime>());
        dated.validUntil = QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC);
        const QJsonObject written = Json::encode(dated).toObject();
        // One day after the start of 2001 is 86400 seconds, which pins both the epoch and the
        // unit.
        QCOMPARE(written.value(u"validUntil"_s), QJsonValue(86400));
        QCOMPARE(written.value(u"followingDayTimes"_s), QJsonValue(QJsonArray()));
        QVERIFY(!written.contains(u"source"_s));
    }
};

} // namespace PrayerScheduleTest

// Needs no display, as it creates a QCoreApplication only. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(PrayerScheduleTest::tst_PrayerSchedule)
#include "tst_PrayerSchedule.moc"
