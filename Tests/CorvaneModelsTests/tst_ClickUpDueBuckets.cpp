/*
 * Checks how tasks are sorted into due buckets, ranked by priority, counted for a summary and
 * ordered for display. Tasks are built with just an id, a due date and a priority, the fields
 * these results are checked against. Buckets and summary depend on the calendar day in a given
 * zone, so both take the current time and the zone as arguments. The last test pins the raw values
 * that cases are turned into and read back from.
 */
#include "CorvaneModels/Business/ClickUpDueBucket.h"
#include "CorvaneModels/Business/ClickUpSummary.h"
#include "CorvaneModels/Business/ClickUpTask.h"
#include "CorvaneModels/Business/ClickUpCardElement.h"

#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ClickUpDueBucketsTest {

namespace {

// An empty pair of braces for the due date means no due date. The other task fields keep their
// defaults.
ClickUpTask dueBucketTask(const QString &id, std::optional<QDateTime> due, std::optional<QString> priority = {})
{
    ClickUpTask task;
    task.id = id;
    task.dueDate = std::move(due);
    task.priority = std::move(priority);
    return task;
}

} // namespace

class tst_ClickUpDueBuckets : public QObject
{
    Q_OBJECT

private slots:
    void bucket_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<ClickUpDueBucket>("expected");

        // The zones lie far apart on purpose. In Kiritimati, 14 hours ahead, now is 01:30 UTC on
        // the 28th while today 00:00 is 10:00 UTC on the 27th; comparing UTC dates would call that
        // task overdue.
        const QList<QByteArray> zones{"UTC", "Pacific/Kiritimati", "America/Los_Angeles", "Europe/Berlin"};
        for (const QByteArray &zoneName : zones) {
            const QTimeZone zone(zoneName);
            // 15:30 local on a day whose next week holds the autumn clock change in Europe and the US.
            const QDateTime now(QDate(2026, 10, 28), QTime(15, 30), zone);
            // Captures the zone name and time of the current pass by reference and is used only
            // within that pass. The zone is put into the row name so that names stay unique.
            auto row = [&](const char *name, int offset, QTime time, ClickUpDueBucket bucket) {
                QTest::addRow("%s %s", zoneName.constData(), name) << zoneName << now << offset << time << bucket;
            };
            row("yesterday 23:59", -1, QTime(23, 59), ClickUpDueBucket::overdue);
            row("today 00:00", 0, QTime(0, 0), ClickUpDueBucket::today);
            // The hour does not matter within a day: 09:00 has passed at 15:30, yet the task is
            // due today and not overdue.
            row("today passed hour", 0, QTime(9, 0), ClickUpDueBucket::today);
            row("tomorrow", 1, QTime(12, 0), ClickUpDueBucket::week);
            // The week covers days 1 to 6 after today. The seventh day at 00:00 is only about six
            // and a half days away in hours but is already "later", so whole dates have to be
            // counted, not spans of 24 hours.
            row("sixth day 23:59", 6, QTime(23, 59), ClickUpDueBucket::week);
            row("seventh day 00:00", 7, QTime(0, 0), ClickUpDueBucket::later);
            row("long ago", -40, QTime(8, 0), ClickUpDueBucket::overdue);
        }
    }

    void bucket()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(int, dayOffset);
        QFETCH(QTime, time);
        QFETCH(ClickUpDueBucket, expected);
        const QTimeZone timeZone(zone);
        // The offset is added to the local date before the time is set, then both instants are
        // passed in UTC. The function has to use the zone argument to recover the local day.
        const QDateTime due = QDateTime(now.toTimeZone(timeZone).date().addDays(dayOffset), time, timeZone).toUTC();
        QCOMPARE(clickUpDueBucket(dueBucketTask(u"t"_s, due), now.toUTC(), timeZone), expected);
    }

    void bucketWithoutDueDate()
    {
        // The time and zone are left to their defaults, as they cannot matter without a due date.
        QCOMPARE(clickUpDueBucket(dueBucketTask(u"t"_s, std::nullopt)), ClickUpDueBucket::none);
    }

    void priorityRank_data()
    {
        QTest::addColumn<std::optional<QString>>("priority");
        QTest::addColumn<int>("rank");
        QTest::newRow("urgent") << std::optional<QString>(u"urgent"_s) << 0;
        QTest::newRow("URGENT") << std::optional<QString>(u"URGENT"_s) << 0;
        QTest::newRow("High") << std::optional<QString>(u"High"_s) << 1;
        QTest::newRow("normal") << std::optional<QString>(u"normal"_s) << 2;
        QTest::newRow("low") << std::optional<QString>(u"low"_s) << 3;
        // Case is ignored but spaces are not trimmed, so " high" falls to 4, the rank shared by
        // unknown words and an absent priority.
        QTest::newRow("leading space") << std::optional<QString>(u" high"_s) << 4;
        QTest::newRow("other") << std::optional<QString>(u"critical"_s) << 4;
        QTest::newRow("absent") << std::optional<QString>() << 4;
    }

    void priorityRank()
    {
        QFETCH(std::optional<QString>, priority);
        QFETCH(int, rank);
        const ClickUpTask task = dueBucketTask(u"t"_s, std::nullopt, priority);
        QCOMPARE(task.priorityRank(), rank);
        // Having a priority means having a known one: "critical" is set but ranks 4, so it counts
        // as none.
        QCOMPARE(task.hasPriority(), rank < 4);
    }

    void summary()
    {
        const QTimeZone zone("Europe/Berlin");
        const QDateTime now(QDate(2026, 12, 15), QTime(10, 0), zone);
        QCOMPARE(ClickUpSummary::of({}, now, zone), ClickUpSummary{});
        const QList<ClickUpTask> undated{dueBucketTask(u"a"_s, {}), dueBucketTask(u"b"_s, {}), dueBucketTask(u"c"_s, {})};
        // The three numbers count overdue tasks, tasks due today and the tasks in total; undated
        // ones appear in the total alone.
        QCOMPARE(ClickUpSummary::of(undated, now, zone), (ClickUpSummary{0, 0, 3}));
        const QList<ClickUpTask> mixed{
            dueBucketTask(u"a"_s, now.addDays(-2)), dueBucketTask(u"b"_s, now.addSecs(-3600)),
            dueBucketTask(u"c"_s, now.addSecs(3600)), dueBucketTask(u"d"_s, now.addDays(3)),
            dueBucketTask(u"e"_s, now.addDays(30)), dueBucketTask(u"f"_s, {})};
        // At 10:00, an hour either way stays within the day, so b and c are the 2 due today and a
        // is the 1 overdue. The tasks d, e and f add only to the total of 6.
        QCOMPARE(ClickUpSummary::of(mixed, now, zone), (ClickUpSummary{1, 2, 6}));
    }

    // The order goes by due instant, then by priority rank, with undated tasks last. An urgent
    // task without a date therefore comes after a low one due tomorrow.
    void order_data()
    {
        QTest::addColumn<QList<ClickUpTask>>("gathered");
        QTest::addColumn<QStringList>("expected");
        const QDateTime today(QDate(2026, 12, 15), QTime(9, 0), QTimeZone::utc());
        QTest::newRow("dated before undated")
            << QList<ClickUpTask>{dueBucketTask(u"none0"_s, {}, u"urgent"_s),
                                  dueBucketTask(u"tomorrow3"_s, today.addDays(1), u"low"_s),
                                  dueBucketTask(u"today4"_s, today)}
            << QStringList{u"today4"_s, u"tomorrow3"_s, u"none0"_s};
        QTest::newRow("same instant by rank")
            << QList<ClickUpTask>{dueBucketTask(u"r2"_s, today, u"normal"_s), dueBucketTask(u"r1"_s, today, u"high"_s)}
            << QStringList{u"r1"_s, u"r2"_s};
        // "high" and "HIGH" have the same rank, so neither comes before the other and the order of
        // gathering decides.
        QTest::newRow("same instant same rank keeps order")
            << QList<ClickUpTask>{dueBucketTask(u"first"_s, today, u"high"_s),
                                  dueBucketTask(u"second"_s, today, u"HIGH"_s)}
            << QStringList{u"first"_s, u"second"_s};
        QTest::newRow("same day by time before rank")
            << QList<ClickUpTask>{dueBucketTask(u"late urgent"_s, today.addSecs(3600), u"urgent"_s),
                                  dueBucketTask(u"early low"_s, today, u"low"_s)}
            << QStringList{u"early low"_s, u"late urgent"_s};
        // Low ranks 3 and an absent priority 4, so y moves ahead, while x and z tie and stay as
        // gathered.
        QTest::newRow("undated by rank then order")
            << QList<ClickUpTask>{dueBucketTask(u"x"_s, {}), dueBucketTask(u"y"_s, {}, u"low"_s),
                                  dueBucketTask(u"z"_s, {})}
            << QStringList{u"y"_s, u"x"_s, u"z"_s};
    }

    void order()
    {
        QFETCH(QList<ClickUpTask>, gathered);
        QFETCH(QStringList, expected);
        // The sort has to be stable: the comparison reports ties as equal, and std::sort would be
        // free to swap them.
        std::stable_sort(gathered.begin(), gathered.end(), clickUpTaskOrder);
        QStringList ids;
        for (const ClickUpTask &task : gathered)
            ids << task.id;
        QCOMPARE(ids, expected);
    }

    void rawValuesRoundTrip()
    {
        const QList<ClickUpDueBucket> buckets = allCases<ClickUpDueBucket>();
        // The order of the list is checked as well as its content, from overdue to none.
        QCOMPARE(buckets, (QList<ClickUpDueBucket>{ClickUpDueBucket::overdue, ClickUpDueBucket::today,
                                                   ClickUpDueBucket::week, ClickUpDueBucket::later,
                                                   ClickUpDueBucket::none}));
        for (ClickUpDueBucket bucket : buckets)
            QVERIFY(fromRaw<ClickUpDueBucket>(toRaw(bucket)) == bucket);
        // Raw values are matched exactly, unlike priorities: a capital letter gives no bucket.
        QVERIFY(!fromRaw<ClickUpDueBucket>(u"Today"));
        QCOMPARE(clickUpDueBucketTitle(ClickUpDueBucket::week), u"This week"_s);
        QCOMPARE(clickUpDueBucketTitle(ClickUpDueBucket::none), u"No due date"_s);
        // A new element has to be counted here, which makes adding one a deliberate step.
        QCOMPARE(allCases<ClickUpCardElement>().size(), 5);
        for (ClickUpCardElement element : allCases<ClickUpCardElement>())
            QVERIFY(fromRaw<ClickUpCardElement>(toRaw(element)) == element);
    }
};

} // namespace ClickUpDueBucketsTest

QTEST_GUILESS_MAIN(ClickUpDueBucketsTest::tst_ClickUpDueBuckets)
#include "tst_ClickUpDueBuckets.moc"
