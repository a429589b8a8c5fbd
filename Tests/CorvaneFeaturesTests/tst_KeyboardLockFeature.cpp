#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Input/KeyboardLockService.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace KeyboardLockFeatureTest {

namespace {

/// A keyboard grab that records what it was asked; `supported` false stands for a Wayland
/// session, `refuses` for a keyboard another program holds.
class FakeKeyboardGrab final : public KeyboardGrab
{
public:
    bool supported = true;
    bool refuses = false;
    int grabs = 0;

    [[nodiscard]] bool isSupported() const override { return supported; }
    bool grab(Duration) override
    {
        if (refuses)
            return false;
        ++grabs;
        return true;
    }
    void release() override { }
};

/// The feature over a real lock service whose grab is fake and whose countdown runs on the
/// context's manual clock.
struct LockFlow {
    FeatureTestContext context;
    FakeKeyboardGrab *grab = nullptr;
    std::unique_ptr<KeyboardLockService> service;
    std::unique_ptr<KeyboardLockFeature> feature;

    LockFlow()
    {
        auto made = std::make_unique<FakeKeyboardGrab>();
        grab = made.get();
        service = std::make_unique<KeyboardLockService>(std::move(made), context.clock);
        feature = std::make_unique<KeyboardLockFeature>(context.context(), *service);
    }

    [[nodiscard]] KeyboardLockState &state() const { return *feature->state(); }
};

} // namespace

/// The keyboard lock on its feature: locking once and unlocking, the reasons a lock fails, the
/// countdown the service drives, the stored length, and a state the views cannot write.
class tst_KeyboardLockFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void locksOnceAndUnlocks()
    {
        LockFlow f;
        f.feature->setKeyboardLockDuration(30);
        f.state().setKeyboardLockMessage(u"earlier"_s);

        f.feature->toggleKeyboardLock();
        QVERIFY(f.state().isKeyboardLocked());
        QCOMPARE(f.state().keyboardLockRemaining(), 30.0);
        QCOMPARE(f.state().keyboardLockMessage(), std::nullopt);
        f.feature->lockKeyboard();
        QCOMPARE(f.grab->grabs, 1);

        f.feature->toggleKeyboardLock();
        QVERIFY(!f.state().isKeyboardLocked());
        QCOMPARE(f.state().keyboardLockRemaining(), 0.0);
        QVERIFY(!f.service->isLocked());
        QCOMPARE(f.context.traced, (QStringList{u"setKeyboardLockDuration"_s, u"toggleKeyboardLock"_s, u"lockKeyboard"_s,
                                                 u"lockKeyboard"_s, u"toggleKeyboardLock"_s, u"unlockKeyboard"_s}));
    }

    void aLockThatCannotStartSaysWhy_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("message");
        QTest::newRow("a session without X11") << false
                                               << u"Keyboard lock needs an X11 session. Log in to one, then try again."_s;
        QTest::newRow("a refused grab") << true << u"Couldn't engage the keyboard lock. Try again."_s;
    }

    void aLockThatCannotStartSaysWhy()
    {
        QFETCH(bool, supported);
        QFETCH(QString, message);
        LockFlow f;
        f.grab->supported = supported;
        f.grab->refuses = true;

        f.feature->toggleKeyboardLock();
        QVERIFY(!f.state().isKeyboardLocked());
        QCOMPARE(f.state().keyboardLockMessage(), std::optional(message));
        // Unlocking while unlocked still clears the time left, and leaves the sentence.
        f.state().setKeyboardLockRemaining(12);
        f.feature->unlockKeyboard();
        QCOMPARE(f.state().keyboardLockRemaining(), 0.0);
        QCOMPARE(f.state().keyboardLockMessage(), std::optional(message));
    }

    void theCountdownEndsTheLock()
    {
        LockFlow f;
        f.feature->setKeyboardLockDuration(5);
        f.feature->toggleKeyboardLock();
        f.context.clock.advance(2);
        QTRY_COMPARE(f.state().keyboardLockRemaining(), 3.0);
        QVERIFY(f.state().isKeyboardLocked());

        f.context.clock.advance(3);
        QTRY_VERIFY(!f.state().isKeyboardLocked());
        QCOMPARE(f.state().keyboardLockRemaining(), 0.0);
    }

    // The service's ticks arrive a turn later: one already on its way when the user unlocks
    // early must leave the card at rest, not counting down a lock that no longer runs.
    void aTickOnItsWayAfterAnEarlyUnlockIsDropped()
    {
        LockFlow f;
        f.feature->setKeyboardLockDuration(60);
        f.feature->toggleKeyboardLock();
        f.context.clock.advance(1); // the service queues the tick for 59 seconds
        f.feature->toggleKeyboardLock();
        QSignalSpy remaining(f.feature->state(), &KeyboardLockState::keyboardLockRemainingChanged);
        QSignalSpy ticks(f.service.get(), &KeyboardLockService::tick);
        QSignalSpy unlocked(f.service.get(), &KeyboardLockService::unlocked);
        QVERIFY(unlocked.wait());
        QCOMPARE(ticks.count(), 2); // the one at the lock and the one a second later
        QCOMPARE(remaining.count(), 0);
        QCOMPARE(f.state().keyboardLockRemaining(), 0.0);
        QVERIFY(!f.state().isKeyboardLocked());
    }

    void theLengthIsKeptInRangeAndStored_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("kept");
        QTest::newRow("half a minute") << 30.0 << 30.0;
        QTest::newRow("below its range") << 2.0 << 5.0;
        QTest::newRow("above its range") << 3600.0 << 1800.0;
        QTest::newRow("the launch length, stored again") << 60.0 << 60.0;
    }

    void theLengthIsKeptInRangeAndStored()
    {
        QFETCH(double, seconds);
        QFETCH(double, kept);
        LockFlow f;
        f.feature->setKeyboardLockDuration(seconds);
        QCOMPARE(f.state().keyboardLockDuration(), kept);
        QCOMPARE(f.context.settings->value(u"keyboardLockDuration"_s), std::optional(QVariant(kept)));
    }

    void aLengthThatIsNoNumberChangesNothing()
    {
        LockFlow f;
        f.feature->setKeyboardLockDuration(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(f.state().keyboardLockDuration(), 60.0);
        QVERIFY(!f.context.settings->contains(u"keyboardLockDuration"_s));
    }

    void loadsTheStoredLength_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("length");
        QTest::newRow("nothing stored") << QVariant() << 60.0;
        QTest::newRow("five minutes") << QVariant(300.0) << 300.0;
        QTest::newRow("below 5") << QVariant(1) << 5.0;
        QTest::newRow("above 1800") << QVariant(3600) << 1800.0;
    }

    void loadsTheStoredLength()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, length);
        LockFlow f;
        if (stored.isValid())
            f.context.settings->set(u"keyboardLockDuration"_s, stored);
        f.feature->load(SettingsReader(*f.context.settings));
        QCOMPARE(f.state().keyboardLockDuration(), length);
        QVERIFY(!f.state().isKeyboardLocked());
    }

    void aViewCannotWriteTheState()
    {
        LockFlow f;
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "KeyboardLockState", "state.isKeyboardLocked = true");
        QVERIFY(!f.state().isKeyboardLocked());
    }
};

} // namespace KeyboardLockFeatureTest

QTEST_MAIN(KeyboardLockFeatureTest::tst_KeyboardLockFeature)
#include "tst_KeyboardLockFeature.moc"
