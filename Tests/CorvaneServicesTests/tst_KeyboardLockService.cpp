#include "CorvaneServices/Input/KeyboardLockService.h"

#include <QtTest/QTest>

#include <cmath>

namespace {

using Deadline = KeyboardGrab::Deadline;

/// A grab that records what it was asked.
class FakeKeyboardGrab final : public KeyboardGrab
{
public:
    bool supported = true;
    bool refuses = false;
    bool held = false;
    int grabs = 0;
    int releases = 0;
    Deadline releaseBy;

    [[nodiscard]] bool isSupported() const override { return supported; }
    bool grab(Deadline deadline) override
    {
        if (refuses)
            return false;
        ++grabs;
        held = true;
        releaseBy = deadline;
        return true;
    }
    void release() override
    {
        if (held)
            ++releases;
        held = false;
    }
};

} // namespace

class tst_KeyboardLockService : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        FakeKeyboardGrab *grab = nullptr;
        Deadline now = Deadline(std::chrono::hours(100));
        std::unique_ptr<KeyboardLockService> service;
        QList<double> ticks;
        int unlocks = 0;

        Fixture()
        {
            auto owned = std::make_unique<FakeKeyboardGrab>();
            grab = owned.get();
            service = std::make_unique<KeyboardLockService>(std::move(owned), [this] { return now; });
            service->onTick = [this](double remaining) { ticks.append(remaining); };
            service->onUnlock = [this] { ++unlocks; };
        }
        void advance(double seconds)
        {
            now += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
        }
    };

private slots:
    void clampedDuration_data();
    void clampedDuration();
    void lockUsesTheClampedDurationAndTheGrabLetsGoByItself_data();
    void lockUsesTheClampedDurationAndTheGrabLetsGoByItself();
    void secondLockKeepsTheFirstEndTime();
    void countdownEndsTheLock();
    void refusedGrabLeavesItUnlocked();
    void unlockOnlyWhenLocked();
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

    Fixture f;
    const Deadline before = std::chrono::steady_clock::now();
    QVERIFY(f.service->lock(seconds));
    QVERIFY(f.service->isLocked());
    QVERIFY(f.grab->held);

    // The grab's own deadline, on the real clock, lies just past the end.
    const double grabFor = std::chrono::duration<double>(f.grab->releaseBy - before).count();
    QVERIFY2(grabFor >= duration && grabFor <= duration + 2, qPrintable(QString::number(grabFor)));

    QVERIFY(f.ticks.isEmpty()); // delivered later, on the owner's thread
    QCoreApplication::processEvents();
    QCOMPARE(f.ticks, QList<double>{duration});
}

void tst_KeyboardLockService::secondLockKeepsTheFirstEndTime()
{
    Fixture f;
    QVERIFY(f.service->lock(60));
    f.advance(10);
    QVERIFY(f.service->lock(600));
    QCOMPARE(f.grab->grabs, 1);

    f.advance(49.5);
    QTRY_VERIFY_WITH_TIMEOUT(f.ticks.size() >= 2, 2500);
    QVERIFY(std::abs(f.ticks.last() - 0.5) < 1e-6);
    f.advance(0.5);
    QTRY_VERIFY_WITH_TIMEOUT(!f.service->isLocked(), 2500);
}

void tst_KeyboardLockService::countdownEndsTheLock()
{
    Fixture f;
    QVERIFY(f.service->lock(5));
    f.advance(1.25);
    QTRY_VERIFY_WITH_TIMEOUT(f.ticks.size() == 2, 2500);
    QCOMPARE(f.ticks.last(), 3.75);
    QVERIFY(f.service->isLocked());

    f.advance(3.75);
    QTRY_VERIFY_WITH_TIMEOUT(!f.service->isLocked(), 2500);
    QVERIFY(!f.grab->held);
    QCOMPARE(f.grab->releases, 1);
    QTRY_COMPARE(f.unlocks, 1);

    // Unlocked, the countdown is gone: no more ticks.
    const qsizetype ticks = f.ticks.size();
    QTest::qWait(1100);
    QCOMPARE(f.ticks.size(), ticks);
    QCOMPARE(f.unlocks, 1);
}

void tst_KeyboardLockService::refusedGrabLeavesItUnlocked()
{
    Fixture f;
    f.grab->refuses = true;
    QVERIFY(!f.service->lock(30));
    QVERIFY(!f.service->isLocked());
    QCoreApplication::processEvents();
    QVERIFY(f.ticks.isEmpty());

    f.grab->supported = false;
    QVERIFY(!f.service->isTrusted());
    QVERIFY(!f.service->requestTrust());
}

void tst_KeyboardLockService::unlockOnlyWhenLocked()
{
    Fixture f;
    f.service->unlock();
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

QTEST_GUILESS_MAIN(tst_KeyboardLockService)
#include "tst_KeyboardLockService.moc"
