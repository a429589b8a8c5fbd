/*
 * Checks the prayer card in two layers. The first is plain functions that turn a schedule, a
 * moment and a few settings into countdowns, passed flags and rows; the second is the model that
 * follows a state, a location and a clock and rebuilds those rows when one of them changes. Time
 * is always handed in, so nothing waits for a real clock. Prayers carry either just a text such as
 * "05:30" or also an exact moment, and much of the checking concerns which of the two decides.
 */
#include "CorvanePanelUI/Cards/Prayer/PrayerCardModel.h"
#include "CorvanePanelUI/Cards/Prayer/PrayerDay.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PrayerCardModelTest {

namespace {

// The current time for nearly all checks; the tests that need a later one add seconds to it.
const QDateTime prayerNoon(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc());

// Left without `at`, a prayer can be judged by its text alone; with it, the text and the moment
// can be made to disagree on purpose.
PrayerTime prayerAt(const QString &name, const QString &value, std::optional<QDateTime> at = std::nullopt)
{
    return PrayerTime{.name = name, .value = value, .scheduledAt = std::move(at)};
}

PrayerSchedule prayerDay(QList<PrayerTime> times)
{
    return PrayerSchedule{.date = u"10 Mar 2026"_s, .times = std::move(times)};
}

// One more prayer than the card shows, so the list also serves to check where the rows are cut
// off.
const QList<PrayerTime> sixPrayers{prayerAt(u"Fajr"_s, u"05:30"_s), prayerAt(u"Sunrise"_s, u"07:00"_s),
                                   prayerAt(u"Dhuhr"_s, u"13:15"_s), prayerAt(u"Asr"_s, u"16:30"_s),
                                   prayerAt(u"Maghrib"_s, u"19:05"_s), prayerAt(u"Isha"_s, u"20:20"_s)};

} // namespace

class tst_PrayerCardModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countdown_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Part of a minute counts as a whole one, so the countdown does not reach zero before the
        // prayer does.
        QTest::newRow("30 seconds before") << 30.0 << u"in 1m"_s;
        QTest::newRow("at the time") << 0.0 << u"now"_s;
        // A moment in the past gives the same text as the exact time, not a negative count.
        QTest::newRow("after the time") << -90.0 << u"now"_s;
        QTest::newRow("45 minutes") << 45 * 60.0 << u"in 45m"_s;
        // 3541 seconds round up to 60 minutes before the split into hours and minutes, which gives
        // "1h 0m" and not "60m".
        QTest::newRow("59 minutes 1 second rounds up") << 59 * 60.0 + 1 << u"in 1h 0m"_s;
        QTest::newRow("60 minutes") << 60 * 60.0 << u"in 1h 0m"_s;
        QTest::newRow("65 minutes") << 65 * 60.0 << u"in 1h 5m"_s;
        QTest::newRow("120 minutes") << 120 * 60.0 << u"in 2h 0m"_s;
    }

    void countdown()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        // Converted to milliseconds before adding, so the column may hold fractions of a second.
        QCOMPARE(PrayerDay::countdown(prayerNoon.addMSecs(qint64(seconds * 1000)), prayerNoon), text);
    }

    void hasPassed_data()
    {
        QTest::addColumn<PrayerTime>("prayer");
        QTest::addColumn<bool>("passed");
        QTest::newRow("earlier today") << prayerAt(u"Fajr"_s, u"05:30"_s) << true;
        QTest::newRow("hour without a leading zero") << prayerAt(u"Fajr"_s, u"5:30"_s) << true;
        // The comparison includes the moment itself: at 12:00 a prayer at 12:00 has passed.
        QTest::newRow("exactly now") << prayerAt(u"Dhuhr"_s, u"12:00"_s) << true;
        QTest::newRow("later today") << prayerAt(u"Asr"_s, u"16:30"_s) << false;
        // The text must be a time and nothing else. Read leniently, 05:30 would lie before noon
        // and count as passed; as it stands the text is unreadable, and an unreadable time counts
        // as still to come, as do the dashes and the hour 25 below.
        QTest::newRow("zone label after the minutes") << prayerAt(u"Fajr"_s, u"05:30 (+08)"_s) << false;
        QTest::newRow("dashes") << prayerAt(u"Fajr"_s, u"--:--"_s) << false;
        QTest::newRow("hour out of range") << prayerAt(u"Fajr"_s, u"25:00"_s) << false;
        // By its text, 05:00 would have passed at noon, but the exact moment is 12:01. The next
        // row turns this round, with a text of 23:00 and a moment of 11:59.
        QTest::newRow("exact moment later wins over the text")
            << prayerAt(u"Fajr"_s, u"05:00"_s, prayerNoon.addSecs(60)) << false;
        QTest::newRow("exact moment earlier wins over the text")
            << prayerAt(u"Isha"_s, u"23:00"_s, prayerNoon.addSecs(-60)) << true;
    }

    void hasPassed()
    {
        QFETCH(PrayerTime, prayer);
        QFETCH(bool, passed);
        QCOMPARE(PrayerDay::hasPassed(prayer, prayerNoon, CalendarContext{}), passed);
    }

    void rowsOfTheDay()
    {
        // The arguments after the schedule are the names that get a bell, whether times show in
        // 24-hour form, the current time and the calendar. The lower-case "asr" is there to miss
        // "Asr".
        const QList<PrayerRow> rows = PrayerCardModel::rows(prayerDay(sixPrayers), {u"Dhuhr"_s, u"asr"_s}, true,
                                                            prayerNoon, CalendarContext{});
        // Six prayers go in and five rows come out; Isha, the last, is dropped.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.last().name, u"Maghrib"_s);
        // Fajr and Sunrise have passed; Dhuhr is next, 75 minutes away.
        QVERIFY(rows[0].passed && rows[1].passed);
        QVERIFY(rows[2].isNext && !rows[2].passed);
        QCOMPARE(rows[2].countdown, u"in 1h 15m"_s);
        // A later prayer that is not the next one has no countdown.
        QVERIFY(!rows[3].isNext && !rows[3].passed && rows[3].countdown.isEmpty());
        // The bell follows exact names only.
        QVERIFY(rows[2].adhan);
        QVERIFY(!rows[3].adhan);
        QCOMPARE(rows[2].time, u"13:15"_s);
        QCOMPARE(rows[2].symbol, u"sun.max.fill"_s);
    }

    void afterTheLastPrayerTomorrowsFirstIsNext()
    {
        const QList<PrayerTime> three{prayerAt(u"Fajr"_s, u"05:30"_s), prayerAt(u"Dhuhr"_s, u"13:15"_s),
                                      prayerAt(u"Isha"_s, u"20:20"_s)};
        const QDateTime late = prayerNoon.addSecs(10 * 3600); // 22:00
        // At 22:00 all three texts lie in the past, so the first row stands for tomorrow's Fajr:
        // two hours to midnight plus 5:30 makes 7h 30m. With the 24-hour flag off, "05:30" is
        // shown as "5:30 AM".
        const QList<PrayerRow> rows = PrayerCardModel::rows(prayerDay(three), {}, false, late, CalendarContext{});
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[0].isNext);
        QCOMPARE(rows[0].countdown, u"in 7h 30m"_s);
        QVERIFY(rows[1].passed && rows[2].passed);
        QCOMPARE(rows[0].time, u"5:30 AM"_s);
    }

    void unreadableTimeStaysUpcoming()
    {
        // A text that cannot be read is shown unchanged, even though the 12-hour form is asked
        // for.
        const QList<PrayerRow> rows = PrayerCardModel::rows(prayerDay({prayerAt(u"Fajr"_s, u"05:30 (+08)"_s)}), {},
                                                            false, prayerNoon, CalendarContext{});
        QCOMPARE(rows.size(), 1);
        QVERIFY(!rows[0].passed);
        QCOMPARE(rows[0].time, u"05:30 (+08)"_s);
    }

    // The card's model: the feature's schedule and the adhan's prayers at the clock's tick, the
    // header's day, the next row's place, and a change of either followed.
    void followsTheFeatureAndTheClock()
    {
        // Declared before the model so that they are destroyed after it; the model holds their
        // addresses and follows them.
        PrayerState state;
        LocationState location;
        PrayerCardModel model;
        model.setState(&state);
        model.setLocation(&location);
        model.setNow(prayerNoon);
        QVERIFY(!model.hasSchedule());
        QVERIFY(model.rows().isEmpty());
        // With no rows there is no next one, which is reported as -1.
        QCOMPARE(model.nextIndex(), -1);
        QCOMPARE(model.headerDate(), QString());
        QCOMPARE(model.emptyText(), u"Set a prayer location"_s);
        // Setting the city is enough for the text to change; the location is not handed to the
        // model again.
        location.setCity(u"Ipoh"_s);
        QCOMPARE(model.emptyText(), u"Prayer times unavailable"_s);

        // Exact moments, so the rows do not depend on the time zone the test runs in.
        QList<PrayerTime> times;
        // The moments are 06:00, 13:00 and 16:00 UTC. All three texts say "00:00", so the expected
        // next row can only come from the moments.
        for (const auto &[name, hours] : {std::pair{u"Fajr"_s, -6}, std::pair{u"Dhuhr"_s, 1}, std::pair{u"Asr"_s, 4}})
            times.append(prayerAt(name, u"00:00"_s, prayerNoon.addSecs(hours * 3600)));
        state.setAdhanPrayerNames({u"Asr"_s});
        // The spies start after the adhan names are set, so the counts below cover just the new
        // schedule: one `changed` and one `hasScheduleChanged`.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        QSignalSpy scheduled(&model, &PrayerCardModel::hasScheduleChanged);
        state.setPrayer(prayerDay(times));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scheduled.count(), 1);
        QVERIFY(model.hasSchedule());
        QCOMPARE(model.headerDate(), u"10 Mar 2026"_s);
        QCOMPARE(model.rows().size(), 3);
        QCOMPARE(model.nextIndex(), 1);
        QCOMPARE(model.rows().at(1).countdown, u"in 1h 0m"_s);
        QVERIFY(model.rows().at(2).adhan);
        // The next tick, past Dhuhr: Asr is next.
        model.setNow(prayerNoon.addSecs(2 * 3600));
        QCOMPARE(model.nextIndex(), 2);
        // A tick is no change of the schedule.
        QCOMPARE(scheduled.count(), 1);
        QVERIFY(model.rows().at(1).passed);
        QCOMPARE(model.tickPeriod(), 30.0);
    }

    void emptyText_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("text");
        QTest::newRow("no place") << QString() << false << u"Set a prayer location"_s;
        QTest::newRow("a city") << u"Kuala Lumpur"_s << false << u"Prayer times unavailable"_s;
        // Only an empty name means that no city is set; the text is not trimmed, so a single space
        // counts as a city.
        QTest::newRow("a blank city is a city") << u" "_s << false << u"Prayer times unavailable"_s;
        QTest::newRow("current location") << QString() << true << u"Prayer times unavailable"_s;
    }

    void emptyText()
    {
        QFETCH(QString, city);
        QFETCH(bool, current);
        QFETCH(QString, text);
        // This overload takes the city and the current-location flag directly, so the wording can
        // be checked without a model or a location state.
        QCOMPARE(PrayerCardModel::emptyText(city, current), text);
    }
};

} // namespace PrayerCardModelTest

// The model needs no windows or fonts here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(PrayerCardModelTest::tst_PrayerCardModel)
#include "tst_PrayerCardModel.moc"
