#include "CorvaneSharedUI/Motion/SharedFrameTimer.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QList>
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
