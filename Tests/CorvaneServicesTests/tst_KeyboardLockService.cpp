#include "CorvaneServices/Input/KeyboardLockService.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QtTest/QTest>

#include <cmath>

namespace KeyboardLockServiceTest {

namespace {

using Duration = KeyboardGrab::Duration;

/// A grab that records what it was asked.
class FakeKeyboardGrab final : public KeyboardGrab
{
public:
    bool supported = true;
    bool refuses = false;
    bool held = false;
    int grabs = 0;
    int releases = 0;
    Duration holdFor{};

    [[nodiscard]] bool isSupported() const override { return supported; }
    bool grab(Duration duration) override
    {
        if (refuses)
            return false;
        ++grabs;
        held = true;
        holdFor = duration;
        return true;
    }
    void release() override
    {
        if (held)
            ++releases;
        held = false;
    }
};

/// The clock as a process sees it after a suspend: time has moved on by the time asleep, and
/// no deadline that passed meanwhile has been delivered yet.
class SuspendedClock final : public SleepClock
{
public:
    ManualClock running; ///< the time the process was awake
    Duration slept{};

    [[nodiscard]] Duration now() const override { return running.now() + slept; }
    [[nodiscard]] std::unique_ptr<Wake> wakeAt(Duration deadline, std::function<void()> callback) override
    {
        return running.wakeAt(deadline - slept, std::move(callback));
    }
};

} // namespace

class tst_KeyboardLockService : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        explicit Fixture(SleepClock &clock)
        {
            auto owned = std::make_unique<FakeKeyboardGrab>();
            grab = owned.get();
            service = std::make_unique<KeyboardLockService>(std::move(owned), clock);
            QObject::connect(service.get(), &KeyboardLockService::tick, service.get(),
                             [this](double remaining) { ticks.append(remaining); });
            QObject::connect(service.get(), &KeyboardLockService::unlocked, service.get(), [this] { ++unlocks; });
        }

        FakeKeyboardGrab *grab = nullptr;
        std::unique_ptr<KeyboardLockService> service;
        QList<double> ticks;
        int unlocks = 0;
    };

    struct ClockHolder {
        ManualClock clock;
    };

    /// A fixture on a fake clock that counts time asleep.
    struct ManualFixture : ClockHolder, Fixture {
        ManualFixture() : Fixture(clock) {}
        /// Moves the clock on and delivers what that queued.
        void pass(double seconds)
        {
            clock.advance(seconds);
            QCoreApplication::processEvents();
        }
        [[nodiscard]] int pendingWakes() const { return clock.pendingWakes(); }
    };

private slots:
    void clampedDuration_data();
    void clampedDuration();
    void lockUsesTheClampedDurationAndTheGrabLetsGoByItself_data();
    void lockUsesTheClampedDurationAndTheGrabLetsGoByItself();
    void secondLockKeepsTheFirstEndTime();
    void countdownEndsTheLock();
    void timeAsleepCountsTowardsTheEnd();
    void wakeAfterTheEndUnlocksAtOnce();
    void wakeBeforeTheEndKeepsTheLock();
    void refusedGrabLeavesItUnlocked();
    void unlockOnlyWhenLocked();
    void destroyedWhileLockedLetsGo();
};

void tst_KeyboardLockService::clampedDuration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("clamped");

    QTest::newRow("two seconds") << 2.0 << 5.0;
    QTest::newRow("exactly five") << 5.0 << 5.0;
    QTest::newRow("a minute") << 60.0 << 60.0;
    QTest::newRow("exactly half an hour") << 1800.0 << 1800.0;
    QTest::newRow("an hour") << 3600.0 << 1800.0;
    QTest::newRow("negative") << -10.0 << 5.0;
    QTest::newRow("not a number") << std::nan("") << 5.0;
}

void tst_KeyboardLockService::clampedDuration()
{
    QFETCH(double, seconds);
    QFETCH(double, clamped);
    QCOMPARE(KeyboardLockService::clampedDuration(seconds), clamped);
}

void tst_KeyboardLockService::lockUsesTheClampedDurationAndTheGrabLetsGoByItself_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("duration");

    QTest::newRow("two seconds lock for five") << 2.0 << 5.0;
    QTest::newRow("an hour locks for half an hour") << 3600.0 << 1800.0;
}

void tst_KeyboardLockService::lockUsesTheClampedDurationAndTheGrabLetsGoByItself()
{
    QFETCH(double, seconds);
    QFETCH(double, duration);

    ManualFixture f;
    QVERIFY(f.service->lock(seconds));
    QVERIFY(f.service->isLocked());
    QVERIFY(f.grab->held);

    // The grab's own deadline lies just past the end.
    QCOMPARE(f.grab->holdFor, SleepClock::fromSeconds(duration + 1));

    QVERIFY(f.ticks.isEmpty()); // delivered later, on the owner's thread
    QCoreApplication::processEvents();
    QCOMPARE(f.ticks, QList<double>{duration});
}

void tst_KeyboardLockService::secondLockKeepsTheFirstEndTime()
{
    ManualFixture f;
    QVERIFY(f.service->lock(60));
    f.pass(10);
    QVERIFY(f.service->lock(600));
    QCOMPARE(f.grab->grabs, 1);

    f.pass(49.5);
    QCOMPARE(f.ticks.last(), 1.0);
    QVERIFY(f.service->isLocked());
    f.pass(0.5);
    QVERIFY(!f.service->isLocked());
    QCOMPARE(f.unlocks, 1);
}

void tst_KeyboardLockService::countdownEndsTheLock()
{
    ManualFixture f;
    QVERIFY(f.service->lock(5));
    f.pass(1.25);
    QCOMPARE(f.ticks, (QList<double>{5, 4}));
    QVERIFY(f.service->isLocked());

    f.pass(3.75);
    QCOMPARE(f.ticks, (QList<double>{5, 4, 3, 2, 1}));
    QVERIFY(!f.service->isLocked());
    QVERIFY(!f.grab->held);
    QCOMPARE(f.grab->releases, 1);
    QCOMPARE(f.unlocks, 1);

    // Unlocked, the countdown is gone: no more ticks.
    QCOMPARE(f.pendingWakes(), 0);
    f.pass(10);
    QCOMPARE(f.ticks.size(), 5);
    QCOMPARE(f.unlocks, 1);
}

void tst_KeyboardLockService::timeAsleepCountsTowardsTheEnd()
{
    // The lid closes a minute into a half-hour lock and opens an hour later: the clock counted
    // the sleep, so the lock ended at its end time, not half an hour after the wake.
    ManualFixture f;
    QVERIFY(f.service->lock(1800));
    f.pass(60);
    QVERIFY(f.service->isLocked());
    f.pass(3600);
    QVERIFY(!f.service->isLocked());
    QCOMPARE(f.grab->releases, 1);
    QCOMPARE(f.unlocks, 1);
}

void tst_KeyboardLockService::wakeAfterTheEndUnlocksAtOnce()
{
    SuspendedClock clock;
    Fixture f(clock);
    QVERIFY(f.service->lock(300));
    clock.running.advance(10.5);
    QCoreApplication::processEvents();
    QCOMPARE(f.ticks.last(), 290.0);

    // Asleep for half an hour; the wake is told before the clock's own deadline arrives.
    clock.slept = std::chrono::minutes(30);
    f.service->systemDidWake();
    QVERIFY(!f.service->isLocked());
    QVERIFY(!f.grab->held);
    QCOMPARE(clock.running.pendingWakes(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(f.unlocks, 1);
    QCOMPARE(f.ticks.last(), 290.0);

    // Nothing is left to end it twice.
    clock.running.advance(600);
    f.service->systemDidWake();
    QCoreApplication::processEvents();
    QCOMPARE(f.unlocks, 1);
    QCOMPARE(f.grab->releases, 1);
}

void tst_KeyboardLockService::wakeBeforeTheEndKeepsTheLock()
{
    SuspendedClock clock;
    Fixture f(clock);
    QVERIFY(f.service->lock(600));
    clock.slept = std::chrono::seconds(120);
    f.service->systemDidWake();
    QCoreApplication::processEvents();
    QVERIFY(f.service->isLocked());
    QCOMPARE(f.ticks, (QList<double>{600, 480}));

    // The countdown goes on from the wake, once a second, to the same end.
    clock.running.advance(1);
    QCoreApplication::processEvents();
    QCOMPARE(f.ticks.last(), 479.0);
    clock.running.advance(479);
    QCoreApplication::processEvents();
    QVERIFY(!f.service->isLocked());
    QCOMPARE(f.unlocks, 1);
}

void tst_KeyboardLockService::refusedGrabLeavesItUnlocked()
{
    ManualFixture f;
    f.grab->refuses = true;
    QVERIFY(!f.service->lock(30));
    QVERIFY(!f.service->isLocked());
    QCoreApplication::processEvents();
    QVERIFY(f.ticks.isEmpty());
    QCOMPARE(f.pendingWakes(), 0);

    f.grab->supported = false;
    QVERIFY(!f.service->isTrusted());
    QVERIFY(!f.service->requestTrust());
}

void tst_KeyboardLockService::unlockOnlyWhenLocked()
{
    ManualFixture f;
    f.service->unlock();
    f.service->systemDidWake();
    QCoreApplication::processEvents();
    QCOMPARE(f.unlocks, 0);
    QCOMPARE(f.grab->releases, 0);

    QVERIFY(f.service->lock(30));
    f.service->unlock();
    f.service->unlock();
    QVERIFY(!f.service->isLocked());
    QCOMPARE(f.grab->releases, 1);
    QCoreApplication::processEvents();
    QCOMPARE(f.unlocks, 1);
}

void tst_KeyboardLockService::destroyedWhileLockedLetsGo()
{
    ManualClock clock;
    int releases = 0; // outlives the service, to be read afterwards
    struct CountingGrab final : KeyboardGrab {
        int &releases;
        explicit CountingGrab(int &count) : releases(count) {}
        [[nodiscard]] bool isSupported() const override { return true; }
        bool grab(Duration) override { return true; }
        void release() override { ++releases; }
    };
    auto service = std::make_unique<KeyboardLockService>(std::make_unique<CountingGrab>(releases), clock);
    int unlocks = 0;
    connect(service.get(), &KeyboardLockService::unlocked, this, [&] { ++unlocks; });
    QVERIFY(service->lock(60));
    service.reset();
    QCOMPARE(releases, 1);
    QCOMPARE(clock.pendingWakes(), 0);
    clock.advance(120);
    QCoreApplication::processEvents(); // nothing queued reaches a listener of a service that is gone
    QCOMPARE(unlocks, 0);
}

} // namespace KeyboardLockServiceTest

QTEST_GUILESS_MAIN(KeyboardLockServiceTest::tst_KeyboardLockService)
#include "tst_KeyboardLockService.moc"
