#include "CorvanePanelUI/Cards/CardClock.h"
#include "CorvanePanelUI/Cards/CardTime.h"

#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CardClockTest {

namespace {

QDateTime cardClockAt(int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(2026, 3, 3), QTime(hour, minute, second, msec), Qt::UTC);
}

/// Answers now() as a card's feature state does, from a time the test sets.
class CardClockStateSource : public QObject
{
    Q_OBJECT

public:
    QDateTime time;
    Q_INVOKABLE QDateTime now() const { return time; }
};

} // namespace

/// The time cards' tick source: ticks on whole multiples of its period, only while running,
/// from the time its source gives, with no timer left while it is stopped.
class tst_CardClock : public QObject
{
    Q_OBJECT

private slots:
    void boundaries_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<double>("period");
        QTest::addColumn<QDateTime>("next");

        QTest::newRow("a second, mid-second") << cardClockAt(9, 0, 5, 400) << 1.0 << cardClockAt(9, 0, 6);
        QTest::newRow("a second, on the second: the next one") << cardClockAt(9, 0, 5) << 1.0 << cardClockAt(9, 0, 6);
        QTest::newRow("20 seconds") << cardClockAt(9, 0, 25) << 20.0 << cardClockAt(9, 0, 40);
        QTest::newRow("15 seconds") << cardClockAt(9, 0, 59) << 15.0 << cardClockAt(9, 1, 0);
        QTest::newRow("a minute") << cardClockAt(23, 59, 1) << 60.0 << cardClockAt(0, 0, 0).addDays(1);
    }
    void boundaries()
    {
        QFETCH(QDateTime, time);
        QFETCH(double, period);
        QFETCH(QDateTime, next);
        QCOMPARE(CardClock::nextBoundary(time, qint64(period * 1000)), next);
    }

    void ticksAsTheTestClockMoves()
    {
        CardTime time;
        time.setCurrent(cardClockAt(9, 0, 5, 400));
        CardClock clock;
        clock.setSource(&time);
        clock.setPeriod(1);
        QSignalSpy ticks(&clock, &CardClock::nowChanged);

        // Stopped, it neither ticks nor waits.
        time.advance(3);
        QCOMPARE(ticks.count(), 0);
        QVERIFY(!clock.isWaiting());

        clock.setRunning(true);
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(clock.now(), cardClockAt(9, 0, 8, 400));
        // Before the next second nothing happens; at it, one tick.
        time.advance(0.5);
        QCOMPARE(ticks.count(), 1);
        time.advance(0.1);
        QCOMPARE(ticks.count(), 2);
        QCOMPARE(clock.now(), cardClockAt(9, 0, 9));
        // A test clock drives it: no real timer waits meanwhile.
        QVERIFY(!clock.isWaiting());

        // A longer period ticks on its own boundaries.
        clock.setPeriod(20);
        QCOMPARE(ticks.count(), 3);
        time.advance(10);
        QCOMPARE(ticks.count(), 3);
        time.advance(1);
        QCOMPARE(ticks.count(), 4);
        QCOMPARE(clock.now(), cardClockAt(9, 0, 20));

        clock.setRunning(false);
        time.advance(60);
        QCOMPARE(ticks.count(), 4);
        QCOMPARE(clock.ticks(), 4);
    }

    void readsItsSourcesTime()
    {
        CardClockStateSource state;
        state.time = cardClockAt(14, 30, 0);
        CardClock clock;
        clock.setSource(&state);
        clock.setPeriod(60);
        clock.setRunning(true);
        QCOMPARE(clock.now(), cardClockAt(14, 30, 0));
        // Following a source with no test clock, it waits on a real timer until stopped.
        QVERIFY(clock.isWaiting());
        clock.setRunning(false);
        QVERIFY(!clock.isWaiting());
    }

    void realTimerTicksOnBoundaries()
    {
        // A source that stands still: every wake-up shows the boundary it waited for.
        CardClockStateSource state;
        state.time = cardClockAt(14, 30, 0, 50);
        CardClock clock;
        clock.setSource(&state);
        clock.setPeriod(0.1);
        QSignalSpy ticks(&clock, &CardClock::nowChanged);
        clock.setRunning(true);
        QCOMPARE(clock.now(), cardClockAt(14, 30, 0, 50));
        QTRY_VERIFY(ticks.count() >= 2);
        QCOMPARE(clock.now(), cardClockAt(14, 30, 0, 100));
    }
};

} // namespace CardClockTest

QTEST_MAIN(CardClockTest::tst_CardClock)
#include "tst_CardClock.moc"
