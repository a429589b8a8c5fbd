/*
 * Checks that callbacks and coroutines handed to a gate stay pending until open() is called.
 * Callbacks must then run inside open() itself, in the order they were given and once each, unless
 * their context object has been destroyed. Coroutines waiting on opened() must instead resume
 * later, when the test lets pending events run. Every test builds its own closed gate, so no state
 * passes between them.
 */
#include "CorvanePlatform/Concurrency/FirstFrameGate.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

#include "AsyncTestSupport.h"

#include <memory>

namespace FirstFrameGateTest {

using namespace AsyncTestSupport;

QCoro::Task<> passOnce(FirstFrameGate &gate, int &passed)
{
    co_await gate.opened();
    ++passed;
}

class tst_FirstFrameGate : public QObject
{
    Q_OBJECT

private slots:
    void actionsWaitForTheGateAndRunOnceInOrder();
    void anActionWhoseContextIsGoneDoesNotRun();
    void waitersResumeFromTheEventLoopOnceOpen();
};

void tst_FirstFrameGate::actionsWaitForTheGateAndRunOnceInOrder()
{
    FirstFrameGate gate;
    QObject context;
    QStringList ran;
    gate.whenOpen(&context, [&ran] { ran << QStringLiteral("first"); });
    gate.whenOpen(&context, [&ran, &gate, &context] {
        ran << QStringLiteral("second");
        // Asked from inside an action, the gate is open already.
        gate.whenOpen(&context, [&ran] { ran << QStringLiteral("inside"); });
    });
    // Pending events get their chance before the checks, so an action queued too early would show
    // up here.
    settle();
    QVERIFY(!gate.isOpen());
    QVERIFY(ran.isEmpty());

    gate.open();
    QVERIFY(gate.isOpen());
    QCOMPARE(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("inside")}));

    // Open, an action runs at once; opening again runs nothing twice.
    gate.whenOpen(&context, [&ran] { ran << QStringLiteral("later"); });
    gate.open();
    QCOMPARE(ran.size(), 4);
    QCOMPARE(ran.last(), QStringLiteral("later"));
}

void tst_FirstFrameGate::anActionWhoseContextIsGoneDoesNotRun()
{
    FirstFrameGate gate;
    int ran = 0;
    auto gone = std::make_unique<QObject>();
    QObject kept;
    // The two increments differ so that the total tells what went wrong: 10 or 11 would mean the
    // action of the destroyed context ran.
    gate.whenOpen(gone.get(), [&ran] { ran += 10; });
    gate.whenOpen(&kept, [&ran] { ran += 1; });
    gone.reset();
    gate.open();
    QCOMPARE(ran, 1);
}

void tst_FirstFrameGate::waitersResumeFromTheEventLoopOnceOpen()
{
    FirstFrameGate gate;
    int passed = 0;
    // A QCoro task starts at once, so both coroutines are already waiting at the gate here. They
    // hold gate and passed by reference, which must therefore outlive them.
    const QCoro::Task<> first = passOnce(gate, passed);
    const QCoro::Task<> second = passOnce(gate, passed);
    settle();
    QCOMPARE(passed, 0);

    gate.open();
    // Never resumed inside open(): from the event loop only.
    QCOMPARE(passed, 0);
    settle();
    QCOMPARE(passed, 2);
    QVERIFY(first.isReady() && second.isReady());

    // Past the gate, a wait does not suspend at all.
    const QCoro::Task<> third = passOnce(gate, passed);
    QVERIFY(third.isReady());
    QCOMPARE(passed, 3);
}

} // namespace FirstFrameGateTest

QTEST_GUILESS_MAIN(FirstFrameGateTest::tst_FirstFrameGate)
#include "tst_FirstFrameGate.moc"
