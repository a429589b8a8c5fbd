/*
 * Checks the race between an operation and a time limit: whichever ends first decides the answer,
 * but the caller gets it only once the operation has ended too. Tests step a ManualClock and call
 * settle() so that coroutines can react before the next check. Where cancellation matters, the
 * operation stores a copy of its token for the test to inspect. A OneShotEvent stands in for work
 * that ignores its token, and the last test covers that event by itself.
 */
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QCoro/QCoroTask>
#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include "AsyncTestSupport.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

using namespace AsyncTestSupport;

namespace WithTimeoutTest {

namespace {

using Answer = std::optional<int>;

// Data rows carry a kind and not a callable, because the callable needs the clock and the token
// slot, which exist only inside the running test.
enum class Operation {
    ValueAfterOneSecond,
    NothingAtOnce,
    WaitsForCancellation,
    ValueAfterSevenSecondsUnlessCancelled, // gives its value even when its wait was cut short
};

/// An operation on `clock` that reports the token it was given.
auto makeOperation(Operation kind, ManualClock &clock, std::optional<CancellationToken> &given)
{
    // The clock and the token slot are held by reference and must outlive the task. The captures
    // live in the lambda object, not in the coroutine's frame, so code that reads them after a
    // suspension needs the lambda alive as well.
    return [kind, &clock, &given](CancellationToken token) -> QCoro::Task<Answer> {
        given = token;
        switch (kind) {
        case Operation::ValueAfterOneSecond:
            // A cancelled sleep gives false, so this operation yields nothing when the limit cuts
            // it short.
            if (co_await Async::sleep(1, token, clock))
                co_return 42;
            co_return std::nullopt;
        case Operation::NothingAtOnce:
            co_return std::nullopt;
        case Operation::WaitsForCancellation:
            co_await token.cancelled();
            co_return std::nullopt;
        case Operation::ValueAfterSevenSecondsUnlessCancelled:
            // The sleep's result is ignored on purpose of the case: cancelled at 5 s, the
            // operation still returns 42 at 5 s, and the caller must get nothing all the same.
            co_await Async::sleep(7, token, clock);
            co_return 42;
        }
        co_return std::nullopt;
    };
}

} // namespace

class tst_WithTimeout : public QObject
{
    Q_OBJECT

private slots:
    void firstToEndDecides_data();
    void firstToEndDecides();
    void operationIgnoringCancellationHoldsTheCaller();
    void callerCancellationCancelsBoth_data();
    void callerCancellationCancelsBoth();
    void operationFailure_data();
    void operationFailure();
    void eventResumesWaitersFromTheEventLoop();
};

void tst_WithTimeout::firstToEndDecides_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<double>("limit");
    QTest::addColumn<Answer>("expected");
    QTest::addColumn<double>("endsAt"); // clock time when the caller gets its answer

    QTest::newRow("value after 1 s under a 5 s limit: the value, after 1 s")
        << Operation::ValueAfterOneSecond << 5.0 << Answer(42) << 1.0;
    QTest::newRow("nothing at once: nothing, with no wait for the limit")
        << Operation::NothingAtOnce << 5.0 << Answer() << 0.0;
    QTest::newRow("never yields but honours cancellation: nothing at the limit")
        << Operation::WaitsForCancellation << 5.0 << Answer() << 5.0;
    QTest::newRow("would give a value after 7 s: nothing at the 5 s limit")
        << Operation::ValueAfterSevenSecondsUnlessCancelled << 5.0 << Answer() << 5.0;
    QTest::newRow("zero limit against a 1 s operation: nothing at once")
        << Operation::ValueAfterOneSecond << 0.0 << Answer() << 0.0;
}

void tst_WithTimeout::firstToEndDecides()
{
    QFETCH(Operation, operation);
    QFETCH(double, limit);
    QFETCH(Answer, expected);
    QFETCH(double, endsAt);

    ManualClock clock;
    const CancellationToken caller;
    std::optional<CancellationToken> given;
    const QCoro::Task<Answer> answer =
        Async::withTimeout(limit, makeOperation(operation, clock, given), caller, clock);

    settle();
    // Steps of 0.25 s are exact in binary and divide every expected end time, so the clock can
    // stop exactly on endsAt: a 5 s limit takes 20 steps. One large advance would run past that
    // moment. The 20 s bound turns an answer that never comes into a failed check instead of an
    // endless loop.
    while (!answer.isReady() && clock.now() < std::chrono::seconds(20)) {
        clock.advance(0.25);
        settle();
    }

    QVERIFY(answer.isReady());
    QCOMPARE(seconds(clock.now()), endsAt);
    QCOMPARE(QCoro::waitFor(answer), expected);
    QCOMPARE(clock.pendingWakes(), 0); // neither the limit nor the operation still waits
    // given is a copy, yet it shows the cancellation, since copies of a token share their state.
    QVERIFY(given && given->isCancelled()); // both children are cancelled once the answer is known
    QVERIFY(!caller.isCancelled()); // the caller's own token is not the race's to cancel
}

void tst_WithTimeout::operationIgnoringCancellationHoldsTheCaller()
{
    ManualClock clock;
    OneShotEvent finish;
    std::optional<CancellationToken> given;
    auto operation = [&](CancellationToken token) -> QCoro::Task<Answer> {
        given = token;
        co_await finish.wait();
        co_return 7;
    };
    const QCoro::Task<Answer> answer = Async::withTimeout(5, operation, {}, clock);

    clock.advance(5);
    settle();
    // The limit has passed and the operation has been told to stop, but it waits on finish and not
    // on its token, so the answer stays open.
    QVERIFY(given && given->isCancelled());
    QVERIFY(!answer.isReady());

    clock.advance(100);
    settle();
    QVERIFY(!answer.isReady()); // held for as long as the operation runs

    // The operation now returns 7, but the limit decided the race at 5 s, so the answer stays
    // empty.
    finish.set();
    settle();
    QVERIFY(answer.isReady());
    QCOMPARE(QCoro::waitFor(answer), Answer()); // its late value is not the answer
}

void tst_WithTimeout::callerCancellationCancelsBoth_data()
{
    QTest::addColumn<bool>("operationHonoursCancellation");
    QTest::newRow("operation honours cancellation: nothing at once") << true;
    QTest::newRow("operation ignores cancellation: nothing once it ends") << false;
}

void tst_WithTimeout::callerCancellationCancelsBoth()
{
    QFETCH(bool, operationHonoursCancellation);

    ManualClock clock;
    OneShotEvent finish;
    std::optional<CancellationToken> given;
    auto operation = [&](CancellationToken token) -> QCoro::Task<Answer> {
        given = token;
        if (operationHonoursCancellation)
            co_await token.cancelled();
        else
            co_await finish.wait();
        // Both paths return a value, so an empty answer shows that the value was dropped, not that
        // there was none.
        co_return 7;
    };
    const CancellationToken caller;
    const QCoro::Task<Answer> answer = Async::withTimeout(5, operation, caller, clock);
    // The one wake is the limit's own, set during the call; this operation never uses the clock.
    QCOMPARE(clock.pendingWakes(), 1);

    caller.cancel();
    settle();
    QVERIFY(given && given->isCancelled());
    QCOMPARE(clock.pendingWakes(), 0); // the limit's sleep ended at once
    // An operation that waits on its token has ended by now; one that waits on finish keeps the
    // caller until the event is set below.
    QCOMPARE(answer.isReady(), operationHonoursCancellation);

    finish.set();
    settle();
    QVERIFY(answer.isReady());
    QCOMPARE(QCoro::waitFor(answer), Answer());
    // Time never moved, so the limit can't be what ended the race.
    QCOMPARE(clock.now(), SleepClock::Duration::zero());
}

void tst_WithTimeout::operationFailure_data()
{
    QTest::addColumn<bool>("throwsBeforeTheLimit");
    QTest::newRow("thrown before the limit reaches the caller") << true;
    QTest::newRow("thrown after the limit is dropped with the result") << false;
}

void tst_WithTimeout::operationFailure()
{
    QFETCH(bool, throwsBeforeTheLimit);

    ManualClock clock;
    auto operation = [&](CancellationToken token) -> QCoro::Task<Answer> {
        // With 1 s the throw comes before the 5 s limit. With 10 s the limit cancels the token at
        // 5 s, the sleep ends early, and the throw comes after the race is decided.
        co_await Async::sleep(throwsBeforeTheLimit ? 1 : 10, token, clock);
        throw std::runtime_error("operation failed");
    };
    const QCoro::Task<Answer> answer = Async::withTimeout(5, operation, {}, clock);
    // This single step passes both the 1 s sleep and the 5 s limit before settle() runs, so the
    // earlier deadline has to win even then.
    clock.advance(5);
    settle();

    QVERIFY(answer.isReady()); // a throwing operation still ends the race
    if (throwsBeforeTheLimit)
        QVERIFY(threwRuntimeError(answer));
    else
        QCOMPARE(QCoro::waitFor(answer), Answer());
}

void tst_WithTimeout::eventResumesWaitersFromTheEventLoop()
{
    OneShotEvent event;
    QStringList log;
    // The lambda captures nothing: parameters are kept in the coroutine's frame, so they outlast
    // the suspension. name is taken by value because the caller's temporary string is gone by the
    // time the waiter resumes.
    auto waiter = [](OneShotEvent &event, QStringList &log, QString name) -> QCoro::Task<> {
        co_await event.wait();
        log << name;
    };
    const QCoro::Task<> first = waiter(event, log, u"first resumed"_s);
    const QCoro::Task<> second = waiter(event, log, u"second resumed"_s);

    event.set();
    // Logged ahead of both waiters, which shows that set() doesn't resume them inside its own
    // call; code after set() runs first, and the waiters follow in the order they began to wait.
    log << u"set returned"_s;
    settle();
    QCOMPARE(log, QStringList({u"set returned"_s, u"first resumed"_s, u"second resumed"_s}));

    const QCoro::Task<> late = waiter(event, log, u"late waiter"_s);
    QVERIFY(late.isReady()); // a set event does not suspend
}

} // namespace WithTimeoutTest

QTEST_GUILESS_MAIN(WithTimeoutTest::tst_WithTimeout)
#include "tst_WithTimeout.moc"
