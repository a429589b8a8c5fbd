#include "CorvaneSharedUI/Motion/SharedFrameTimer.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QEventLoop>
#include <QtCore/QList>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

namespace SharedFrameTimerTest {

namespace {

constexpr int interval = 40;

// What the timers did, and how often the thread woke, in the order it happened.
struct Journal {
    QList<QString> events;
    int wakes = 0;

    Journal()
    {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &guard,
                         [this] { ++wakes; });
    }

    void log(SharedFrameTimer &timer, const QString &name)
    {
        QObject::connect(&timer, &SharedFrameTimer::timeout, &guard, [this, name] {
            events.append(QStringLiteral("%1@%2").arg(name).arg(wakes));
        });
    }

    [[nodiscard]] qsizetype count(const QString &name) const
    {
        return std::count_if(events.begin(), events.end(), [&name](const QString &event) {
            return event.startsWith(name + u'@');
        });
    }

    QObject guard;
};

// Runs the event loop until `timer` has timed out `count` times, or gives up after a long while;
// unlike a polling wait it sleeps between wakes, so the wakes counted are the timers'.
void runUntil(SharedFrameTimer &timer, const Journal &journal, const QString &name, qsizetype count)
{
    QEventLoop loop;
    QObject::connect(&timer, &SharedFrameTimer::timeout, &loop, [&] {
        if (journal.count(name) >= count)
            loop.quit();
    });
    QTimer::singleShot(100 * count * timer.interval(), &loop, &QEventLoop::quit);
    loop.exec();
}

// The wake a logged event came in.
int wakeOf(const QString &event)
{
    return event.section(u'@', 1).toInt();
}

} // namespace

class SharedFrameTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void timersStartedApartStepInOneWake()
    {
        Journal journal;
        SharedFrameTimer first(interval);
        SharedFrameTimer second(interval);
        journal.log(first, QStringLiteral("first"));
        journal.log(second, QStringLiteral("second"));
        first.start();
        // Started half a step later, it still steps with the first.
        QTRY_VERIFY(journal.count(QStringLiteral("first")) >= 1);
        QTest::qWait(interval / 2);
        second.start();
        QTRY_VERIFY(journal.count(QStringLiteral("second")) >= 3);
        first.stop();
        second.stop();

        // From the second's first step on, each wake steps both, first the one started first.
        const QString all = journal.events.join(u' ');
        const auto joined = std::find_if(journal.events.cbegin(), journal.events.cend(),
                                         [](const QString &event) { return event.startsWith(u"second@"); });
        QVERIFY2(joined != journal.events.cbegin(), qPrintable(all));
        for (auto event = joined - 1; event != journal.events.cend(); event += 2) {
            QVERIFY2(event + 1 != journal.events.cend(), qPrintable(all));
            QVERIFY2(event->startsWith(u"first@") && (event + 1)->startsWith(u"second@"), qPrintable(all));
            QVERIFY2(event->section(u'@', 1) == (event + 1)->section(u'@', 1), qPrintable(all));
        }
    }

    void receiversMayStopOrDeleteTimersOfTheSameStep()
    {
        SharedFrameTimer stopper(interval);
        SharedFrameTimer stopped(interval);
        auto deleted = std::make_unique<SharedFrameTimer>(interval);
        int stoppedSteps = 0;
        int deletedSteps = 0;
        int stopperSteps = 0;
        connect(&stopper, &SharedFrameTimer::timeout, this, [&] {
            ++stopperSteps;
            stopped.stop();
            deleted.reset();
            stopper.stop();
        });
        connect(&stopped, &SharedFrameTimer::timeout, this, [&] { ++stoppedSteps; });
        connect(deleted.get(), &SharedFrameTimer::timeout, this, [&] { ++deletedSteps; });
        stopper.start();
        stopped.start();
        deleted->start();
        QTRY_COMPARE(stopperSteps, 1);
        QCOMPARE(stoppedSteps, 0);
        QCOMPARE(deletedSteps, 0);
        QVERIFY(!stopped.isActive());

        // Started again after every timer stopped, the steps resume.
        stopped.start();
        QTRY_VERIFY(stoppedSteps >= 1);
        QCOMPARE(stopperSteps, 1);
    }

    void timersOfSeveralStepsTimeOutOnSharedSteps()
    {
        Journal journal;
        SharedFrameTimer every(interval);
        SharedFrameTimer other(interval, 2);
        journal.log(every, QStringLiteral("every"));
        journal.log(other, QStringLiteral("other"));
        QCOMPARE(other.interval(), 2 * interval);
        // Alone, the timer of two steps wakes the thread once a timeout, not once a step.
        other.start();
        runUntil(other, journal, QStringLiteral("other"), 1);
        const int firstWake = wakeOf(journal.events.constLast());
        runUntil(other, journal, QStringLiteral("other"), 5);
        const QString alone = journal.events.join(u' ');
        QCOMPARE(journal.count(QStringLiteral("other")), 5);
        QVERIFY2(journal.wakes - firstWake < 2 * 4, qPrintable(alone + QStringLiteral(" wakes ") + QString::number(journal.wakes)));

        // With a timer of one step beside it, it times out at every other one of its steps, in
        // the same wakes.
        journal.events.clear();
        every.start();
        runUntil(other, journal, QStringLiteral("other"), 4);
        every.stop();
        other.stop();
        const QString all = journal.events.join(u' ');
        const qsizetype everySteps = journal.count(QStringLiteral("every"));
        QVERIFY2(everySteps >= 2 * 3 && everySteps <= 2 * 4 + 1, qPrintable(all));
        for (const QString &event : std::as_const(journal.events)) {
            if (!event.startsWith(u"other@"))
                continue;
            QVERIFY2(journal.events.contains(QStringLiteral("every@%1").arg(wakeOf(event))), qPrintable(all));
        }

        // Left alone again, it keeps timing out.
        journal.events.clear();
        every.stop();
        other.start();
        runUntil(other, journal, QStringLiteral("other"), 2);
        QCOMPARE(journal.count(QStringLiteral("other")), 2);
    }

    void eachIntervalKeepsItsOwnRate()
    {
        SharedFrameTimer fast(interval);
        SharedFrameTimer slow(4 * interval);
        int fastSteps = 0;
        int slowSteps = 0;
        connect(&fast, &SharedFrameTimer::timeout, this, [&] { ++fastSteps; });
        connect(&slow, &SharedFrameTimer::timeout, this, [&] { ++slowSteps; });
        fast.start();
        slow.start();
        QTRY_VERIFY(slowSteps >= 2);
        QVERIFY2(fastSteps > slowSteps, qPrintable(QString::number(fastSteps)));
        QCOMPARE(fast.interval(), interval);
        QCOMPARE(slow.interval(), 4 * interval);
    }
};

} // namespace SharedFrameTimerTest

QTEST_MAIN(SharedFrameTimerTest::SharedFrameTimerTest)
#include "tst_SharedFrameTimer.moc"
