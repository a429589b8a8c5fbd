/*
 * Checks the two calculations behind a prayer card: the status given to each prayer at a moment,
 * and the position of that moment along a rail from 0 to 1. Both take the prayers and the current
 * time as arguments, so the tests pass in fixed times and never read the clock. The small builders
 * at the top make prayers with or without a date, and most rows share one list of five dated
 * prayers. Undated prayers matter most in the edge cases, since they get a status but no place on
 * the rail.
 */
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

#include "CorvaneModels/LockScreen/LockScreenPrayerCard.h"

using namespace Qt::StringLiterals;

namespace LockScreenPrayerCardTest {

using LockScreenPrayerCard::Status;

namespace {

// This has to stay above fivePrayers: objects at namespace scope in one file are initialised in
// order of declaration, and fivePrayers reads the day through timeAt() before main() starts.
const QDate day(2024, 6, 10);

// UTC has no daylight saving changes, so the gaps between times, and with them the expected
// fractions, are the same on every machine.
QDateTime timeAt(int hour, int minute)
{
    return QDateTime(day, QTime(hour, minute), QTimeZone::utc());
}

PrayerTime dated(const QString &name, int hour, int minute)
{
    return {name, QTime(hour, minute).toString(u"HH:mm"_s), timeAt(hour, minute)};
}

// The empty optional, not the "--:--" text, is what marks a prayer as having no date.
PrayerTime undated(const QString &name)
{
    return {name, u"--:--"_s, std::nullopt};
}

const QList<PrayerTime> fivePrayers{dated(u"Fajr"_s, 5, 0), dated(u"Dhuhr"_s, 12, 0), dated(u"Asr"_s, 15, 30),
                                    dated(u"Maghrib"_s, 18, 0), dated(u"Isha"_s, 19, 30)};

} // namespace

class tst_LockScreenPrayerCard : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void rowsKeepThePrayers();
    void railPosition_data();
    void railPosition();
};

// The first dated prayer strictly later than now is next, those before it are passed and those
// after it are upcoming. When no dated prayer lies ahead, there is no next and every row is
// passed.
void tst_LockScreenPrayerCard::rows_data()
{
    QTest::addColumn<QList<PrayerTime>>("prayers");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QList<Status>>("statuses");

    const Status p = Status::passed;
    const Status n = Status::next;
    const Status u = Status::upcoming;

    QTest::newRow("afternoon") << fivePrayers << timeAt(13, 0) << QList<Status>{p, p, n, u, u};
    QTest::newRow("after the last prayer") << fivePrayers << timeAt(20, 0) << QList<Status>{p, p, p, p, p};
    QTest::newRow("before the first prayer") << fivePrayers << timeAt(4, 0) << QList<Status>{n, u, u, u, u};
    // At 15:30 sharp Asr already counts as passed and Maghrib is next, so the comparison is
    // strict. The row below, one minute earlier, still has Asr as next.
    QTest::newRow("exactly at a prayer: it is not next") << fivePrayers << timeAt(15, 30) << QList<Status>{p, p, p, n, u};
    QTest::newRow("a minute before a prayer") << fivePrayers << timeAt(15, 29) << QList<Status>{p, p, n, u, u};
    // Undated prayers take their status from their place in the list. At 9:00 the next is Dhuhr at
    // 12:00, so Sunrise before it is passed and Asr after it is upcoming.
    QTest::newRow("undated before and after the next")
        << QList<PrayerTime>{dated(u"Fajr"_s, 5, 0), undated(u"Sunrise"_s), dated(u"Dhuhr"_s, 12, 0),
                             undated(u"Asr"_s)}
        << timeAt(9, 0) << QList<Status>{p, p, n, u};
    QTest::newRow("nothing dated: all passed")
        << QList<PrayerTime>{undated(u"Fajr"_s), undated(u"Dhuhr"_s)} << timeAt(9, 0) << QList<Status>{p, p};
    QTest::newRow("no prayers") << QList<PrayerTime>() << timeAt(9, 0) << QList<Status>();
}

void tst_LockScreenPrayerCard::rows()
{
    QFETCH(QList<PrayerTime>, prayers);
    QFETCH(QDateTime, now);
    QFETCH(QList<Status>, statuses);

    QList<Status> actual;
    for (const LockScreenPrayerCard::Row &row : LockScreenPrayerCard::rows(prayers, now))
        actual.append(row.status);
    QCOMPARE(actual, statuses);
}

void tst_LockScreenPrayerCard::rowsKeepThePrayers()
{
    const QList<LockScreenPrayerCard::Row> rows = LockScreenPrayerCard::rows(fivePrayers, timeAt(13, 0));
    // Comparing the sizes first stops the test on a mismatch, so the loop never indexes past the
    // end of fivePrayers.
    QCOMPARE(rows.size(), fivePrayers.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].prayer, fivePrayers[i]);
        QCOMPARE(rows[i].id(), fivePrayers[i].name);
    }
    // Rows differ by status and by the prayer's date alike.
    LockScreenPrayerCard::Row moved = rows[2];
    QCOMPARE(moved, rows[2]);
    // Only the date moves, from 15:30 to 15:31, while the name and the display text stay the same.
    // The inequality below therefore proves that the date itself is compared.
    moved.prayer.scheduledAt = timeAt(15, 31);
    QVERIFY(moved != rows[2]);
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QVERIFY((LockScreenPrayerCard::Row{undated(u"Asr"_s), Status::next}
             == LockScreenPrayerCard::Row{undated(u"Asr"_s), Status::next}));
    QVERIFY((LockScreenPrayerCard::Row{undated(u"Asr"_s), Status::next}
             != LockScreenPrayerCard::Row{undated(u"Asr"_s), Status::upcoming}));
}

// With n dated prayers, mark i (from 0) sits at (i + 0.5) / n, and the day's start and end sit at
// 0 and 1. Between two neighbouring points the position moves in proportion to the time elapsed.
void tst_LockScreenPrayerCard::railPosition_data()
{
    QTest::addColumn<QList<PrayerTime>>("prayers");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("dayStart");
    QTest::addColumn<QDateTime>("dayEnd");
    QTest::addColumn<double>("position");

    const QDateTime start = timeAt(0, 0);
    // QTime cannot hold 24:00, so the end of the day is written as midnight of the following date.
    const QDateTime end = QDateTime(day.addDays(1), QTime(0, 0), QTimeZone::utc());

    // Five marks at 0.1, 0.3, 0.5, 0.7 and 0.9.
    QTest::newRow("at the third prayer") << fivePrayers << timeAt(15, 30) << start << end << 0.5;
    QTest::newRow("at the start of the day") << fivePrayers << start << start << end << 0.0;
    QTest::newRow("at the end of the day") << fivePrayers << end << start << end << 1.0;
    QTest::newRow("past the end of the day") << fivePrayers << end.addSecs(3600) << start << end << 1.0;
    QTest::newRow("half-way to the first prayer") << fivePrayers << timeAt(2, 30) << start << end << 0.05;
    // From 5:00 to 12:00 is 7 hours and 8:30 is 3.5 hours in, so the position is 0.1 + 0.5 * 0.2 =
    // 0.2.
    QTest::newRow("half-way between the first two") << fivePrayers << timeAt(8, 30) << start << end << 0.2;
    QTest::newRow("at the last prayer") << fivePrayers << timeAt(19, 30) << start << end << 0.9;
    // The last stretch runs from 0.9 to 1 over 4.5 hours, and 21:45 is 2.25 hours into it.
    QTest::newRow("half-way from the last prayer to midnight") << fivePrayers << timeAt(21, 45) << start << end << 0.95;
    // The first prayer at 5:00 lies before the day's start at 6:00, so there is no forward stretch
    // to measure along and the answer is the first mark.
    QTest::newRow("day starting after the first prayer") << fivePrayers << timeAt(4, 0) << timeAt(6, 0) << end << 0.1;
    QTest::newRow("one prayer, at its time") << QList<PrayerTime>{dated(u"Dhuhr"_s, 12, 0)} << timeAt(12, 0) << start
                                             << end << 0.5;
    // Only two prayers have dates, so the marks are 0.25 and 0.75. Counting all four would put
    // Dhuhr at 0.875 instead.
    QTest::newRow("undated prayers take no slot")
        << QList<PrayerTime>{undated(u"Sunrise"_s), dated(u"Fajr"_s, 5, 0), undated(u"Asr"_s),
                             dated(u"Dhuhr"_s, 12, 0)}
        << timeAt(12, 0) << start << end << 0.75;
    QTest::newRow("nothing dated") << QList<PrayerTime>{undated(u"Fajr"_s)} << timeAt(12, 0) << start << end << 0.0;
    QTest::newRow("no prayers") << QList<PrayerTime>() << timeAt(12, 0) << start << end << 0.0;
    QTest::newRow("unreadable day start") << fivePrayers << timeAt(2, 30) << QDateTime() << end << 0.0;
}

void tst_LockScreenPrayerCard::railPosition()
{
    QFETCH(QList<PrayerTime>, prayers);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, dayStart);
    QFETCH(QDateTime, dayEnd);
    QFETCH(double, position);
    // QCOMPARE allows doubles a small relative error, which absorbs rounding in the fractions.
    // Next to an expected 0.0 that allowance vanishes, so those rows need an exact zero.
    QCOMPARE(LockScreenPrayerCard::railPosition(prayers, now, dayStart, dayEnd), position);
}

} // namespace LockScreenPrayerCardTest

QTEST_GUILESS_MAIN(LockScreenPrayerCardTest::tst_LockScreenPrayerCard)
#include "tst_LockScreenPrayerCard.moc"
