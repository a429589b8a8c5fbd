/*
 * Checks how cancellation spreads through a family of tokens and how it reaches callbacks and
 * waiting coroutines. It travels from a token down to its descendants, never up or sideways, and
 * copies of a token are handles to one flag. Callbacks run on the thread that cancels, inside the
 * call, while a suspended coroutine goes on later from its own thread's event loop. The tests
 * therefore check callbacks directly after cancel(), but call settle() before expecting a
 * coroutine to have finished.
 */
#include "CorvanePlatform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include "AsyncTestSupport.h"

#include <thread>

using namespace Qt::StringLiterals;

using namespace AsyncTestSupport;

namespace CancellationTokenTest {

class tst_CancellationToken : public QObject
{
    Q_OBJECT

private slots:
    void cancellationReachesDescendantsOnly_data();
    void cancellationReachesDescendantsOnly();
    void childOfCancelledTokenStartsCancelled();
    void copiesShareOneFlag();
    void childOutlivesItsParentsHandles();
    void callbackRunsOnceWhenCancelled();
    void callbackRegisteredAfterCancellationRunsAtOnce();
    void removedCallbackNeverRuns();
    void cancelFromAnotherThread();
    void awaitingCancelledTokenDoesNotSuspend();
};

void tst_CancellationToken::cancellationReachesDescendantsOnly_data()
{
    // Family: parent -> child -> grandchild, and parent -> sibling.
    QTest::addColumn<QString>("cancelled");
    QTest::addColumn<QList<bool>>("expected"); // parent, child, grandchild, sibling

    QTest::newRow("cancelling the parent reaches every descendant")
        << u"parent"_s << QList<bool>{true, true, true, true};
    QTest::newRow("cancelling a child leaves its parent and sibling")
        << u"child"_s << QList<bool>{false, true, true, false};
    QTest::newRow("cancelling the grandchild reaches nothing above it")
        << u"grandchild"_s << QList<bool>{false, false, true, false};
    QTest::newRow("cancelling the sibling leaves the other branch")
        << u"sibling"_s << QList<bool>{false, false, false, true};
}

void tst_CancellationToken::cancellationReachesDescendantsOnly()
{
    QFETCH(QString, cancelled);
    QFETCH(QList<bool>, expected);

    const CancellationToken parent;
    const CancellationToken child = parent.child();
    const CancellationToken grandchild = child.child();
    const CancellationToken sibling = parent.child();
    const QHash<QString, CancellationToken> byName{
        {u"parent"_s, parent}, {u"child"_s, child}, {u"grandchild"_s, grandchild}, {u"sibling"_s, sibling}};

    // The hash holds copies, and a copy cancels the same flag as the token it was made from. A
    // name missing from the hash would give a fresh token, and nothing in the family would be
    // cancelled.
    byName.value(cancelled).cancel();

    // The order must match the expected column: parent, child, grandchild, sibling.
    const QList<bool> actual{parent.isCancelled(), child.isCancelled(), grandchild.isCancelled(),
                             sibling.isCancelled()};
    QCOMPARE(actual, expected);
}

void tst_CancellationToken::childOfCancelledTokenStartsCancelled()
{
    const CancellationToken parent;
    parent.cancel();
    QVERIFY(parent.child().isCancelled());
    // The child in the middle is a temporary that was itself born cancelled, so the state passes
    // on through each new generation.
    QVERIFY(parent.child().child().isCancelled());
}

void tst_CancellationToken::copiesShareOneFlag()
{
    const CancellationToken original;
    const CancellationToken copy = original; // NOLINT(performance-unnecessary-copy-initialization)
    QVERIFY(copy == original);
    // Equality means sharing one flag, not being in the same state: both tokens here are
    // uncancelled, yet they differ.
    QVERIFY(!(CancellationToken() == original));

    copy.cancel();
    QVERIFY(original.isCancelled());
}

void tst_CancellationToken::childOutlivesItsParentsHandles()
{
    // The optionals let the test destroy a handle at a chosen moment.
    std::optional<CancellationToken> parent{std::in_place};
    const CancellationToken child = parent->child();
    std::optional<CancellationToken> shortLivedChild = parent->child();

    shortLivedChild.reset(); // its link to the parent goes with it
    // The parent must pass over the child that is gone and still reach the living one.
    parent->cancel();
    QVERIFY(child.isCancelled());

    std::optional<CancellationToken> otherParent{std::in_place};
    const CancellationToken orphan = otherParent->child();
    // Losing the parent's last handle is not a cancellation; the orphan stays usable and can be
    // cancelled by itself.
    otherParent.reset();
    QVERIFY(!orphan.isCancelled());
    orphan.cancel();
    QVERIFY(orphan.isCancelled());
}

void tst_CancellationToken::callbackRunsOnceWhenCancelled()
{
    const CancellationToken parent;
    const CancellationToken token = parent.child();
    int calls = 0;
    // The registration must be kept in a variable, since destroying it removes the callback.
    const CancellationRegistration registration = token.onCancelled([&] { ++calls; });
    QVERIFY(registration.isActive());
    QCOMPARE(calls, 0);

    parent.cancel();
    QCOMPARE(calls, 1);
    // The token was already cancelled through its parent, so neither of these further calls may
    // run the callback again.
    token.cancel();
    parent.cancel();
    QCOMPARE(calls, 1);
}

void tst_CancellationToken::callbackRegisteredAfterCancellationRunsAtOnce()
{
    const CancellationToken token;
    token.cancel();
    int calls = 0;
    const CancellationRegistration registration = token.onCancelled([&] { ++calls; });
    QCOMPARE(calls, 1);
}

void tst_CancellationToken::removedCallbackNeverRuns()
{
    const CancellationToken token;
    int calls = 0;
    CancellationRegistration reset = token.onCancelled([&] { ++calls; });
    std::optional<CancellationRegistration> destroyed = token.onCancelled([&] { ++calls; });
    // Adds 100 where the others add 1, so the total tells who ran: 100 is this one alone, 101 or
    // 102 would mean removed callbacks ran too.
    CancellationRegistration kept = token.onCancelled([&] { calls += 100; });

    reset.reset();
    QVERIFY(!reset.isActive());
    // Destroys the registration held in the optional, whereas reset.reset() above calls the
    // registration's own method and leaves the object alive.
    destroyed.reset();
    token.cancel();
    QCOMPARE(calls, 100);
}

void tst_CancellationToken::cancelFromAnotherThread()
{
    // Callbacks run on the cancelling thread; an awaiting coroutine resumes on its own thread.
    const CancellationToken token;
    std::thread::id callbackThread;
    const CancellationRegistration registration =
        token.onCancelled([&] { callbackThread = std::this_thread::get_id(); });

    QThread *resumedOn = nullptr;
    // The lambda takes its token as a parameter, not a capture, so the coroutine's frame holds a
    // copy across the suspension. resumedOn is a reference and must outlive the task.
    auto waiter = [](CancellationToken token, QThread *&resumedOn) -> QCoro::Task<> {
        co_await token.cancelled();
        resumedOn = QThread::currentThread();
    };
    const QCoro::Task<> waiting = waiter(token, resumedOn);

    std::thread::id cancellingThread;
    std::thread canceller([&] {
        cancellingThread = std::this_thread::get_id();
        token.cancel();
    });
    // The join orders the other thread's writes to both ids before they are read below, so they
    // need no lock.
    canceller.join();

    QCOMPARE(callbackThread, cancellingThread);
    QVERIFY(!waiting.isReady()); // resumed from the event loop, not by the other thread
    settle();
    QVERIFY(waiting.isReady());
    QCOMPARE(resumedOn, QThread::currentThread());
}

void tst_CancellationToken::awaitingCancelledTokenDoesNotSuspend()
{
    const CancellationToken token;
    token.cancel();
    auto waiter = [](CancellationToken token) -> QCoro::Task<> { co_await token.cancelled(); };
    const QCoro::Task<> waiting = waiter(token);
    // No settle() comes first: a QCoro task starts at once, and with the token already cancelled
    // it runs to its end inside the call.
    QVERIFY(waiting.isReady());
}

} // namespace CancellationTokenTest

// Makes the QCoreApplication whose event loop resumes the waiting coroutines.
QTEST_GUILESS_MAIN(CancellationTokenTest::tst_CancellationToken)
#include "tst_CancellationToken.moc"
