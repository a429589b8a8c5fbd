/*
 * Checks that a wait on a ChangeEvent ends with the next change, with its token's cancellation or
 * with the event's own end, and wakes its coroutine once. Each test starts waitOnce, which runs up
 * to its co_await straight away, then triggers an ending and looks twice. Before settle() the task
 * must still be suspended, because waiters are resumed from the event loop and not inside the
 * triggering call. After it, the wake counter and the recorded thread show what happened.
 */
#include "CorvanePlatform/Concurrency/ChangeEvent.h"

#include <QCoro/QCoroTask>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include "AsyncTestSupport.h"

#include <memory>
#include <thread>

namespace ChangeEventTest {

using namespace AsyncTestSupport;

/// Waits for the next change of `event`, or for `token`; counts the wakes and tells where it went on.
QCoro::Task<> waitOnce(ChangeEvent &event, CancellationToken token, int &wakes, QThread *&resumedOn)
{
    // The event is not touched after this line, so the coroutine can finish even when the event
    // has been destroyed meanwhile.
    co_await event.next(token);
    ++wakes;
    resumedOn = QThread::currentThread();
}

class tst_ChangeEvent : public QObject
{
    Q_OBJECT

private slots:
    void aWaitEndsOnTheNextChangeOrItsToken_data();
    void aWaitEndsOnTheNextChangeOrItsToken();
    void aChangeBeforeTheWaitDoesNotCount();
    void cancelFromAnotherThreadResumesHere();
    void destroyingTheEventEndsTheWaits();
};

void tst_ChangeEvent::aWaitEndsOnTheNextChangeOrItsToken_data()
{
    QTest::addColumn<bool>("cancelBefore");
    QTest::addColumn<bool>("notifyWhileWaiting");
    QTest::addColumn<bool>("cancelWhileWaiting");
    QTest::addColumn<bool>("ready"); // done without suspending
    QTest::addColumn<bool>("ends");

    QTest::newRow("cancelled before the wait") << true << false << false << true << true;
    QTest::newRow("a change while waiting") << false << true << false << false << true;
    QTest::newRow("cancelled while waiting") << false << false << true << false << true;
    // The change and the cancellation both come before the event loop runs, so two endings compete
    // for one waiter and wakes must still be 1.
    QTest::newRow("both while waiting: one wake") << false << true << true << false << true;
    QTest::newRow("neither: keeps waiting") << false << false << false << false << false;
}

void tst_ChangeEvent::aWaitEndsOnTheNextChangeOrItsToken()
{
    QFETCH(bool, cancelBefore);
    QFETCH(bool, notifyWhileWaiting);
    QFETCH(bool, cancelWhileWaiting);
    QFETCH(bool, ready);
    QFETCH(bool, ends);

    ChangeEvent event;
    const CancellationToken token;
    if (cancelBefore)
        token.cancel();
    int wakes = 0;
    QThread *resumedOn = nullptr;
    const QCoro::Task<> waiting = waitOnce(event, token, wakes, resumedOn);
    // Ready at this point only in the row cancelled beforehand, where the wait does not suspend at
    // all.
    QCOMPARE(waiting.isReady(), ready);

    if (notifyWhileWaiting)
        event.notify();
    if (cancelWhileWaiting)
        token.cancel();
    // Never resumed inside notify() or cancel(): from the event loop only.
    QCOMPARE(waiting.isReady(), ready);
    settle();
    QCOMPARE(waiting.isReady(), ends);
    QCOMPARE(wakes, ends ? 1 : 0);
    // A waiter that ended by its token left the list: a later change reaches nobody twice.
    event.notify();
    settle();
    // The row that had neither ending finishes through this last change, so by now each row has
    // exactly one wake.
    QVERIFY(waiting.isReady());
    QCOMPARE(wakes, 1);
}

void tst_ChangeEvent::aChangeBeforeTheWaitDoesNotCount()
{
    ChangeEvent event;
    event.notify();
    int wakes = 0;
    QThread *resumedOn = nullptr;
    // The empty braces make a fresh token nobody cancels, so just the event can end these waits.
    // The earlier notify() is not remembered for them.
    const QCoro::Task<> first = waitOnce(event, {}, wakes, resumedOn);
    const QCoro::Task<> second = waitOnce(event, {}, wakes, resumedOn);
    settle();
    QCOMPARE(wakes, 0);
    event.notify();
    settle();
    // One change wakes all current waiters, not just the first.
    QCOMPARE(wakes, 2);
    // Both were taken off by the change: the next wait waits again.
    const QCoro::Task<> third = waitOnce(event, {}, wakes, resumedOn);
    settle();
    QVERIFY(!third.isReady());
    event.notify();
    settle();
    QVERIFY(third.isReady());
}

void tst_ChangeEvent::cancelFromAnotherThreadResumesHere()
{
    ChangeEvent event;
    const CancellationToken token;
    int wakes = 0;
    QThread *resumedOn = nullptr;
    const QCoro::Task<> waiting = waitOnce(event, token, wakes, resumedOn);
    std::thread canceller([&] { token.cancel(); });
    canceller.join();
    // After the join, cancel() has returned on the other thread, yet the coroutine has not moved:
    // it waits for this thread's event loop.
    QVERIFY(!waiting.isReady());
    settle();
    QVERIFY(waiting.isReady());
    QCOMPARE(resumedOn, QThread::currentThread());
}

void tst_ChangeEvent::destroyingTheEventEndsTheWaits()
{
    auto event = std::make_unique<ChangeEvent>();
    int wakes = 0;
    QThread *resumedOn = nullptr;
    const QCoro::Task<> waiting = waitOnce(*event, {}, wakes, resumedOn);
    // The event goes while a coroutine is suspended on it. The waiter is still resumed, but later,
    // once the event no longer exists.
    event.reset();
    QVERIFY(!waiting.isReady());
    settle();
    QVERIFY(waiting.isReady());
    QCOMPARE(wakes, 1);
}

} // namespace ChangeEventTest

QTEST_GUILESS_MAIN(ChangeEventTest::tst_ChangeEvent)
#include "tst_ChangeEvent.moc"
