/*
 * Drives a follower through its target, its active and instant switches and `run()`, and checks
 * the values it reports on the way and at rest. Each test builds its own follower with `made()`,
 * then records `valueChanged` in a list or counts signals with a spy. Runs take real time and
 * advance while the QTRY macros process events. A check placed directly after a call therefore
 * sees what that call did at once, before any later frame.
 */
#include "CorvaneSharedUI/Motion/DeckFollower.h"
#include "CorvaneSharedUI/Motion/DeckMotion.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

namespace DeckFollowerTest {

namespace {

// A follower as QML makes one: properties set, then the component completed.
std::unique_ptr<DeckFollower> made(qreal target, const DeckAnimation &animation)
{
    // The order matters: the target is set between `classBegin()` and `componentComplete()`, so it
    // counts as the initial value and not as a change to animate. The caller owns the result, and
    // its destruction also ends the connections the tests make to it.
    auto follower = std::make_unique<DeckFollower>();
    follower->classBegin();
    follower->setAnimation(animation);
    follower->setTarget(target);
    follower->componentComplete();
    return follower;
}

} // namespace

class DeckFollowerTest : public QObject
{
    Q_OBJECT

private slots:
    void firstTargetIsTakenAsItIs()
    {
        const auto follower = made(0.4, DeckAnimation::fromSpring(DeckMotion::followSpring));
        // No events have been processed since the follower was made, so the value was taken
        // directly and not reached by a very short run.
        QCOMPARE(follower->value(), 0.4);
        QVERIFY(!follower->running());
    }

    void changeRunsThroughTheCurveToTheTarget_data()
    {
        QTest::addColumn<DeckAnimation>("animation");
        QTest::addColumn<bool>("overshoots");
        // Overshoot depends on the damping alone. At 0.85 the peak is exp(-π · 0.85 / 0.527),
        // about 0.6 % above the target, so both springs should report values slightly over 1.
        QTest::newRow("follow spring 0.3/0.85") << DeckAnimation::fromSpring(DeckMotion::followSpring) << true;
        QTest::newRow("list spring 0.28/0.85") << DeckAnimation::fromSpring(DeckMotion::listSpring) << true;
        QTest::newRow("ease-out 0.16 s") << DeckAnimation::easeOut(160) << false;
    }
    void changeRunsThroughTheCurveToTheTarget()
    {
        QFETCH(DeckAnimation, animation);
        QFETCH(bool, overshoots);
        const auto follower = made(0, animation);
        QList<qreal> values;
        // Connecting after `made()` keeps the initial value out of the list, which then holds only
        // values from the run to 1.
        connect(follower.get(), &DeckFollower::valueChanged, this, [&] { values.append(follower->value()); });

        follower->setTarget(1);
        QVERIFY(follower->running());
        QTRY_VERIFY(!follower->running());
        // The run ends on the target itself, not merely within the spring's settling tolerance.
        QCOMPARE(follower->value(), 1.0);
        // Drawn on the way, not only at the end.
        QVERIFY2(values.size() >= 3, qPrintable(QString::number(values.size())));
        // The bounds leave out frames close to either end, so a jump from 0 to 1 cannot pass as
        // motion.
        QVERIFY(std::any_of(values.cbegin(), values.cend(), [](qreal v) { return v > 0.05 && v < 0.95; }));
        // An underdamped spring passes the target on the way; an ease-out never does.
        const qreal peak = *std::max_element(values.cbegin(), values.cend());
        QCOMPARE(peak > 1.0, overshoots);
    }

    void retargetTurnsFromWhereTheValueIs()
    {
        const auto follower = made(0, DeckAnimation::fromSpring(DeckMotion::followSpring));
        follower->setTarget(100);
        QTRY_VERIFY(follower->value() > 20);
        QList<qreal> values;
        // The list is attached in mid-run and no events are processed before the retarget, so its
        // first entry belongs to the new run. With 30 shown at the change, a first value between 5
        // and 55 passes.
        connect(follower.get(), &DeckFollower::valueChanged, this, [&] { values.append(follower->value()); });
        const qreal before = follower->value();
        follower->setTarget(0);
        QTRY_VERIFY(!values.isEmpty());
        // The next frame is near the value shown at the change, not back at the first start.
        QVERIFY2(std::abs(values.first() - before) < 25, qPrintable(QString::number(values.first())));
        QTRY_VERIFY(!follower->running());
        QCOMPARE(follower->value(), 0.0);
    }

    void jumpsWhereNoOneShouldSeeMotion_data()
    {
        QTest::addColumn<bool>("instant");
        QTest::addColumn<bool>("active");
        // Each row uses one switch alone, proving that either is enough: instant while active, or
        // inactive while animation is allowed.
        QTest::newRow("reduce motion") << true << true;
        QTest::newRow("view hidden") << false << false;
    }
    void jumpsWhereNoOneShouldSeeMotion()
    {
        QFETCH(bool, instant);
        QFETCH(bool, active);
        const auto follower = made(0, DeckAnimation::fromSpring(DeckMotion::followSpring));
        follower->setInstant(instant);
        follower->setActive(active);
        // The spy starts after the switches are set, so the single signal is the step from 0 to 3
        // with nothing in between.
        QSignalSpy values(follower.get(), &DeckFollower::valueChanged);
        follower->setTarget(3);
        QVERIFY(!follower->running());
        QCOMPARE(follower->value(), 3.0);
        QCOMPARE(values.size(), 1);
    }

    void hidingStopsARunningFollow()
    {
        const auto follower = made(0, DeckAnimation::fromSpring(DeckMotion::followSpring));
        follower->setTarget(180);
        QVERIFY(follower->running());
        // Created once the run is under way, the spy counts only the stop.
        QSignalSpy running(follower.get(), &DeckFollower::runningChanged);
        // Hiding finishes the follow instead of freezing it: the value goes straight to 180, and
        // `running` changes once.
        follower->setActive(false);
        QVERIFY(!follower->running());
        QCOMPARE(running.size(), 1);
        QCOMPARE(follower->value(), 180.0);
        // Shown again, it stays at rest until the target moves.
        follower->setActive(true);
        QVERIFY(!follower->running());
        follower->setTarget(360);
        QVERIFY(follower->running());
    }

    void runStartsFromTheGivenValue()
    {
        // It rests at 1, which is neither end of the run below, so the values seen later can only
        // come from the arguments of `run()`.
        const auto follower = made(1, DeckAnimation::fromSpring(DeckMotion::listSpring));
        QList<qreal> values;
        connect(follower.get(), &DeckFollower::valueChanged, this, [&] { values.append(follower->value()); });
        // A row that slid 40 down is drawn where it was and comes to rest at 0.
        follower->run(-40, 0);
        QCOMPARE(follower->target(), 0.0);
        // The start value is reported during the call, before any frame. `value(0)` gives 0 for an
        // empty list, so a missing report fails the comparison instead of asserting.
        QCOMPARE(values.value(0), -40.0);
        QVERIFY(follower->running());
        QTRY_VERIFY(!follower->running());
        QCOMPARE(follower->value(), 0.0);
        QVERIFY(values.size() >= 3);

        // While inactive, `run()` skips the start value's motion and leaves the follower at the
        // end value, not stranded at -40.
        follower->setActive(false);
        follower->run(-40, 0);
        QVERIFY(!follower->running());
        QCOMPARE(follower->value(), 0.0);
    }

    void zeroDurationJumps()
    {
        // A default-constructed animation has no duration to run through, so the change is
        // complete when `setTarget()` returns.
        const auto follower = made(0, DeckAnimation{});
        follower->setTarget(2);
        QVERIFY(!follower->running());
        QCOMPARE(follower->value(), 2.0);
    }
};

} // namespace DeckFollowerTest

QTEST_GUILESS_MAIN(DeckFollowerTest::DeckFollowerTest)
#include "tst_DeckFollower.moc"
