/*
 * Checks when each widget is next due and how the remembrance items rotate. The table tests
 * prepare a folder for the row, start a WidgetHost on a fixed clock and compare host.scheduled()
 * with the expected time, where an invalid QDateTime means that nothing is planned. The clock
 * stands still and the files are in place before start(), so results are read without waiting. The
 * last test skips the host and examines the entries that RemembranceTimeline::make() returns.
 */
#include "Corvane/Widgets/DesktopWidgetState.h"
#include "Corvane/Widgets/RemembranceTimeline.h"
#include "Corvane/Widgets/RemembranceWidgetState.h"
#include "Corvane/Widgets/WidgetHost.h"

#include "WidgetsTestFixture.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace WidgetsTestFixture;

namespace WidgetTimelineTest {

/// When each widget of the running program next reads the snapshot or moves on, on a fixed
/// clock, for what the application left in the folder.
class tst_WidgetTimeline : public QObject
{
    Q_OBJECT

private slots:
    void snapshotWidgetsReadAgainWhenDue_data();
    void snapshotWidgetsReadAgainWhenDue();
    void zikrRotatesEveryHalfHour_data();
    void zikrRotatesEveryHalfHour();
    void fixedItemsNeverChange();
    void zikrTimelineHoldsTwentyFourHalfHours();

private:
    QTemporaryDir m_root;
    // Numbers the snapshot folders, so a row without a file does not find the one an earlier row
    // wrote.
    int m_folder = 0;
};

void tst_WidgetTimeline::snapshotWidgetsReadAgainWhenDue_data()
{
    QTest::addColumn<WidgetKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected");

    // A null array stands for "write no file", unlike "{}", which is a valid snapshot with nothing
    // in it.
    const QByteArray none;
    const QByteArray full = fullSnapshot();
    const QByteArray corrupt = "{\"track\":";
    // The event starts at 10:30:00, the prayer is at 12:15:00 (2 March 2026).
    const QDateTime morning = at("2026-03-02T08:00:00Z");
    // Now playing has no timed reading, with or without a snapshot; it relies on changes to the
    // folder.
    QTest::newRow("now playing waits for the application") << WidgetKind::NowPlaying << full << morning << QDateTime();
    QTest::newRow("now playing without a snapshot") << WidgetKind::NowPlaying << none << morning << QDateTime();
    QTest::newRow("up next at the event's start") << WidgetKind::UpNext << full << morning << at("2026-03-02T10:30:00Z");
    // A start equal to the present counts as reached. Planning 10:30 again would leave no delay at
    // all, so the 15 minute step applies: 10:30 becomes 10:45.
    QTest::newRow("up next at its start exactly") << WidgetKind::UpNext << full << at("2026-03-02T10:30:00Z")
                                                  << at("2026-03-02T10:45:00Z");
    QTest::newRow("up next after the start") << WidgetKind::UpNext << full << at("2026-03-02T10:40:00Z")
                                             << at("2026-03-02T10:55:00Z");
    // A start still ahead is used however near it is; one second is not rounded up to a longer
    // wait.
    QTest::newRow("up next one second before") << WidgetKind::UpNext << full << at("2026-03-02T10:29:59Z")
                                               << at("2026-03-02T10:30:00Z");
    // A missing file, a cut-off one and one without an event all lead to the same 900 second
    // retry.
    QTest::newRow("up next without a file") << WidgetKind::UpNext << none << morning << morning.addSecs(900);
    QTest::newRow("up next with a corrupt file") << WidgetKind::UpNext << corrupt << morning << morning.addSecs(900);
    QTest::newRow("up next with no event") << WidgetKind::UpNext << "{}"_ba << morning << morning.addSecs(900);
    QTest::newRow("prayer at its date") << WidgetKind::Prayer << full << morning << at("2026-03-02T12:15:00Z");
    QTest::newRow("prayer one second ahead") << WidgetKind::Prayer << full << at("2026-03-02T12:14:59Z")
                                             << at("2026-03-02T12:15:00Z");
    // The prayer follows the same pattern with a step of an hour: at its own time it counts as
    // passed, so 12:15 becomes 13:15.
    QTest::newRow("prayer passed") << WidgetKind::Prayer << full << at("2026-03-02T12:15:00Z")
                                   << at("2026-03-02T13:15:00Z");
    QTest::newRow("prayer without a file") << WidgetKind::Prayer << none << morning << morning.addSecs(3600);
    QTest::newRow("prayer with no prayer") << WidgetKind::Prayer << "{}"_ba << morning << morning.addSecs(3600);
}

void tst_WidgetTimeline::snapshotWidgetsReadAgainWhenDue()
{
    QFETCH(WidgetKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QDateTime, now);
    // Only a path at this point; the folder stays absent when the row has no bytes.
    const QString directory = m_root.filePath(QString::number(++m_folder));
    if (!bytes.isNull())
        QVERIFY(putSnapshot(directory, bytes));
    FixedWidgetClock clock(now);
    WidgetHost host(directory, clock);

    host.start();

    QTEST(host.scheduled(kind), "expected");
}

void tst_WidgetTimeline::zikrRotatesEveryHalfHour_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDateTime>("next");

    // The rows fit a count of half hours since the epoch, modulo the seven items. 1 January 2026
    // is 20454 days after it, and 20454 * 48 = 981792 divides by 7, so the day opens with the
    // first item.
    QTest::newRow("new year 00:00") << at("2026-01-01T00:00:00Z") << u"SubhanAllah"_s << at("2026-01-01T00:30:00Z");
    QTest::newRow("new year 00:30") << at("2026-01-01T00:30:00Z") << u"Alhamdulillah"_s << at("2026-01-01T01:00:00Z");
    // The slot is rounded down: one second before 01:00 the second item still shows.
    QTest::newRow("new year 00:59:59") << at("2026-01-01T00:59:59Z") << u"Alhamdulillah"_s << at("2026-01-01T01:00:00Z");
    QTest::newRow("new year 03:00, the seventh") << at("2026-01-01T03:00:00Z") << u"La hawla wa la quwwata illa billah"_s
                                                 << at("2026-01-01T03:30:00Z");
    // 03:30 is half hour number 7 of the day, and 7 % 7 = 0 leads back to the first item.
    QTest::newRow("new year 03:30 wraps") << at("2026-01-01T03:30:00Z") << u"SubhanAllah"_s << at("2026-01-01T04:00:00Z");
    // 10:44:10 lies in the half hour from 10:30, number 21, and 21 % 7 = 0.
    QTest::newRow("10:44:10") << at("2026-01-01T10:44:10Z") << u"SubhanAllah"_s << at("2026-01-01T11:00:00Z");
    QTest::newRow("the epoch") << at("1970-01-01T00:00:00Z") << u"SubhanAllah"_s << at("1970-01-01T00:30:00Z");
    // One second before zero belongs to half hour -1, which must map to the seventh item. Rounding
    // towards zero would give the first item instead.
    QTest::newRow("before the epoch") << at("1969-12-31T23:59:59Z") << u"La hawla wa la quwwata illa billah"_s
                                      << at("1970-01-01T00:00:00Z");
}

void tst_WidgetTimeline::zikrRotatesEveryHalfHour()
{
    QFETCH(QDateTime, now);
    FixedWidgetClock clock(now);
    // This folder is not created by any test: the rotation has to work without a snapshot.
    WidgetHost host(m_root.filePath(u"none"_s), clock);

    host.start();

    QTEST(host.remembrance(WidgetKind::Zikr)->property("transliteration").toString(), "shown");
    QTEST(host.scheduled(WidgetKind::Zikr), "next");
}

void tst_WidgetTimeline::fixedItemsNeverChange()
{
    FixedWidgetClock clock(at("2026-01-01T10:44:10Z"));
    WidgetHost host(m_root.filePath(u"none"_s), clock);

    host.start();

    QCOMPARE(host.remembrance(WidgetKind::Bismillah)->property("transliteration").toString(),
             u"Bismillāh ir-Raḥmān ir-Raḥīm"_s);
    QCOMPARE(host.remembrance(WidgetKind::Salam)->property("meaning").toString(), u"Peace be upon you"_s);
    // An invalid time, not a distant one, marks an item that does not rotate.
    QVERIFY(!host.scheduled(WidgetKind::Bismillah).isValid());
    QVERIFY(!host.scheduled(WidgetKind::Salam).isValid());
}

void tst_WidgetTimeline::zikrTimelineHoldsTwentyFourHalfHours()
{
    const RemembranceTimeline timeline = RemembranceTimeline::make(at("2026-01-01T10:44:10Z"), std::nullopt);

    QCOMPARE(timeline.entries.size(), 24);
    // The first entry starts with the half hour that contains the given time, not at 10:44:10
    // itself. The last is 23 steps later: 10:30 plus 11:30 is 22:00.
    QCOMPARE(timeline.entries.first().date, at("2026-01-01T10:30:00Z"));
    QCOMPARE(timeline.entries.last().date, at("2026-01-01T22:00:00Z"));
    // Renewal is due when the last entry begins, so a new timeline is made while that entry is
    // still valid.
    QCOMPARE(timeline.renewAt, std::optional(at("2026-01-01T22:00:00Z")));
    // Consecutive entries take consecutive items, wrapping after the seventh.
    const QList<Remembrance> &list = Remembrance::rotatingList();
    // The rotation may begin anywhere in the list, so the expected index is offset by the first
    // entry's place. From place 0, entry 7 is item 0 again and entry 23 is item 2.
    const qsizetype first = list.indexOf(timeline.entries.first().item);
    for (qsizetype i = 0; i < timeline.entries.size(); ++i)
        QCOMPARE(timeline.entries.at(i).item, list.at((first + i) % list.size()));
}

} // namespace WidgetTimelineTest

QTEST_MAIN(WidgetTimelineTest::tst_WidgetTimeline)
#include "tst_WidgetTimeline.moc"
