/*
 * Checks that a LivenessToken tells whether the guard it came from still stands. Counter shows the
 * use in a coroutine: take a token, wait, then ask the token before touching any member. Two tests
 * drive that coroutine with a manual clock, once with the object destroyed during the wait and
 * once with it alive.
 */
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

#include "AsyncTestSupport.h"

#include <memory>

using namespace AsyncTestSupport;

namespace LivenessGuardTest {

namespace {

/// An object whose coroutine writes to itself after a wait, as a service does after a reply.
class Counter
{
public:
    explicit Counter(ManualClock &clock) : m_clock(clock) {}

    QCoro::Task<bool> countAfterWait()
    {
        // The token must be taken before the first suspension, while the object certainly exists.
        // As a local it lives in the coroutine's frame and stays readable after the Counter is
        // gone.
        const LivenessToken alive = m_liveness.token();
        co_await Async::sleep(1.0, {}, m_clock);
        // Past this point members are used, so the check has to come between the wait and the
        // first access.
        if (!alive)
            co_return false;
        ++m_count;
        co_return true;
    }

    int count() const { return m_count; }

private:
    ManualClock &m_clock;
    int m_count = 0;
    // Declared last, so it is destroyed first and tokens turn false before the other members go.
    LivenessGuard m_liveness;
};

} // namespace

class tst_LivenessGuard : public QObject
{
    Q_OBJECT

private slots:
    void tokenFollowsItsGuard();
    void defaultTokenIsNeverAlive();
    void coroutineResumingAfterItsObjectIsGoneTouchesNothing();
    void coroutineOfLivingObjectCarriesOn();
};

void tst_LivenessGuard::tokenFollowsItsGuard()
{
    // Declared outside the block so that the copy can be asked again after the guard's destructor
    // has run.
    LivenessToken copy;
    {
        LivenessGuard guard;
        const LivenessToken token = guard.token();
        copy = token;
        QVERIFY(token && copy);
        // end() turns existing tokens false while the guard object itself still exists, copies
        // included.
        guard.end();
        QVERIFY(!token && !copy);
    }
    QVERIFY(!copy);

    LivenessToken outlived;
    {
        const LivenessGuard guard;
        outlived = guard.token();
        QVERIFY(outlived);
    }
    QVERIFY(!outlived);
}

void tst_LivenessGuard::defaultTokenIsNeverAlive()
{
    QVERIFY(!LivenessToken());
}

void tst_LivenessGuard::coroutineResumingAfterItsObjectIsGoneTouchesNothing()
{
    ManualClock clock;
    auto counter = std::make_unique<Counter>(clock);
    QCoro::Task<bool> pending = counter->countAfterWait();
    counter.reset(); // under AddressSanitizer, a write to the freed object fails here
    // Two seconds pass the one-second sleep, so the coroutine resumes with its object already
    // freed.
    clock.advance(2.0);
    settle();
    QVERIFY(pending.isReady());
    QCOMPARE(QCoro::waitFor(pending), false);
}

void tst_LivenessGuard::coroutineOfLivingObjectCarriesOn()
{
    ManualClock clock;
    Counter counter(clock);
    QCoro::Task<bool> pending = counter.countAfterWait();
    clock.advance(2.0);
    settle();
    QVERIFY(pending.isReady());
    QCOMPARE(QCoro::waitFor(pending), true);
    QCOMPARE(counter.count(), 1);
}

} // namespace LivenessGuardTest

QTEST_GUILESS_MAIN(LivenessGuardTest::tst_LivenessGuard)
#include "tst_LivenessGuard.moc"
