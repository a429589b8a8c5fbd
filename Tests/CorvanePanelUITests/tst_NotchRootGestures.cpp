/*
 * Checks the pull, swipe and collapse logic of a panel by feeding NotchRootGestures made-up drags
 * and a hand-moved clock, then reading its offsets and signals. A fixture joins the clock, the
 * gestures and one spy per signal, so each test builds its own and shares nothing with the next.
 * Drags go in through dragChanged and finish with endDrag or dragEnded, while compact pulls are
 * set directly through setPull. The damping functions are tested on their own with tables of
 * numbers.
 */
#include "CorvanePanelUI/Root/NotchGestureMath.h"
#include "CorvanePanelUI/Root/NotchRootGestures.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace NotchRootGesturesTest {

namespace {

// The root's gestures on a clock the test moves.
struct GestureFixture {
    // Declared before the gestures that run on it, so it is destroyed after them. The spies follow
    // the gestures because they connect to them when constructed.
    ManualClock clock;
    NotchRootGestures gestures;
    QSignalSpy pulls{&gestures, &NotchRootGestures::pulled};
    QSignalSpy collapses{&gestures, &NotchRootGestures::collapseRequested};
    QSignalSpy skips{&gestures, &NotchRootGestures::skipRequested};

    // The spies are already connected when this body runs, so a pull reported during set-up would
    // show in the exact lists the tests compare.
    explicit GestureFixture(bool expanded = true)
    {
        gestures.setClock(clock);
        gestures.setExpanded(expanded);
        // Set by property name. Without media a swipe sends no skip, which
        // swipeSpringsBackAndSkips checks by turning this off.
        gestures.setProperty("mediaAvailable", true);
    }

    // Offsets in the order they were reported since the fixture was made; the spy is not cleared
    // in between.
    QList<double> reported() const
    {
        QList<double> values;
        for (const QList<QVariant> &call : pulls)
            values.append(call.first().toDouble());
        return values;
    }
};

} // namespace

/// The pull, swipe and collapse of the panel's root, and the damping they share.
class tst_NotchRootGestures : public QObject
{
    Q_OBJECT

private slots:
    void rubberBand_data();
    void rubberBand();
    void swipeIsDampedAndCapped_data();
    void swipeIsDampedAndCapped();
    void predictedEndCarriesHalfASecond();

    void releasedPullReportsAfterTheSettle();
    void settleIsCancelled_data();
    void settleIsCancelled();
    void reachIsReportedWhenLarger();
    void expandedDragPullsOnlyUpwards();

    void dragEnd_data();
    void dragEnd();
    void shortFlickLocksNoAxisYetCollapses();
    void swipeSpringsBackAndSkips();
    void blockedDrags_data();
    void blockedDrags();
};

void tst_NotchRootGestures::rubberBand_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    QTest::newRow("nothing at 0") << 0.0 << 0.0;
    QTest::newRow("nothing upwards") << -50.0 << 0.0;
    // The expected value is the straight-line slope; the curve itself gives about 0.0079996.
    QTest::newRow("slope 0.8 at the start") << 0.01 << 0.008;
    // 200 * 0.8 / 160 + 1 is 2, so half of the 160 limit is left: 80.
    QTest::newRow("200 points") << 200.0 << 160 * (1 - 1 / (200 * 0.8 / 160 + 1));
    QTest::newRow("far stays below 160") << 1e6 << 160 * (1 - 1 / (1e6 * 0.8 / 160 + 1));
}

void tst_NotchRootGestures::rubberBand()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    // The leading :: is needed because this slot hides the free function of the same name. The
    // absolute tolerance admits the slope row, which is about 4e-7 off; a relative comparison
    // would reject it.
    QVERIFY(qAbs(::rubberBand(x) - expected) < 1e-6);
    QVERIFY(::rubberBand(x) < 160);
}

void tst_NotchRootGestures::swipeIsDampedAndCapped_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    QTest::newRow("0.45 of a short drag") << 40.0 << 18.0;
    QTest::newRow("leftwards too") << -40.0 << -18.0;
    // 300 * 0.45 would be 135; the cap takes over from a drag of about 102.
    QTest::newRow("capped at 46") << 300.0 << 46.0;
    QTest::newRow("capped at -46") << -300.0 << -46.0;
    QTest::newRow("nothing") << 0.0 << 0.0;
}

void tst_NotchRootGestures::swipeIsDampedAndCapped()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(dampedHorizontalSwipe(x), expected);
}

void tst_NotchRootGestures::predictedEndCarriesHalfASecond()
{
    // Half the velocity is added to the translation: 10 + 100 / 2 = 60 and -20 - 400 / 2 = -220.
    QCOMPARE(predictedEndTranslation({10, -20}, {100, -400}), QPointF(60, -220));
    QCOMPARE(predictedEndTranslation({10, 20}, {}), QPointF(10, 20));
}

void tst_NotchRootGestures::releasedPullReportsAfterTheSettle()
{
    GestureFixture f(false);
    f.gestures.setPull(30, 54);
    // The offset drops to 0 at once, but the report of that 0 waits for the settle.
    f.gestures.setPull(0);
    QCOMPARE(f.reported(), QList<double>({54}));
    QCOMPARE(f.gestures.pullOffset(), 0.0);
    f.clock.advance(0.51);
    QCOMPARE(f.reported(), QList<double>({54}));
    // The total is now 0.52, so the settle has to fall after 0.51 and no later than 0.52.
    f.clock.advance(0.01);
    QCOMPARE(f.reported(), QList<double>({54, 0}));
    QVERIFY(!f.gestures.settlePending());
}

void tst_NotchRootGestures::settleIsCancelled_data()
{
    QTest::addColumn<bool>("modeChange");
    QTest::newRow("by a new pull") << false;
    QTest::newRow("by the panel changing mode") << true;
}

void tst_NotchRootGestures::settleIsCancelled()
{
    QFETCH(bool, modeChange);
    GestureFixture f(false);
    f.gestures.setPull(30, 54);
    f.gestures.setPull(0);
    f.clock.advance(0.3);
    // A mode change drops the waiting 0 without reporting anything in its place, whereas a new
    // pull reports its own value.
    if (modeChange)
        f.gestures.setExpanded(true);
    else
        f.gestures.setPull(12, 36);
    // Goes well past the settle time, so a wake that was not cancelled would add a 0 to the list.
    f.clock.advance(1);
    QCOMPARE(f.reported(), modeChange ? QList<double>({54}) : QList<double>({54, 36}));
    QCOMPARE(f.clock.pendingWakes(), 0);
}

void tst_NotchRootGestures::reachIsReportedWhenLarger()
{
    GestureFixture f(false);
    f.gestures.setPull(40, 10);
    // With no reach given, a negative pull has to be reported as it is, not raised to 0.
    f.gestures.setPull(-20);
    QCOMPARE(f.reported(), QList<double>({40, -20}));
}

void tst_NotchRootGestures::expandedDragPullsOnlyUpwards()
{
    GestureFixture f;
    // Downward movement still locks the vertical axis, though it pulls nothing.
    f.gestures.dragChanged({100, 20}, {0, 50});
    QCOMPARE(f.gestures.axis(), NotchRootGestures::Axis::vertical);
    QCOMPARE(f.gestures.pullOffset(), 0.0);
    f.gestures.dragChanged({100, 20}, {0, -400});
    QVERIFY(f.gestures.pullOffset() < 0);
    QVERIFY(f.gestures.pullOffset() > -160);
    QCOMPARE(f.reported().last(), f.gestures.pullOffset());
}

void tst_NotchRootGestures::dragEnd_data()
{
    QTest::addColumn<QPointF>("translation");
    QTest::addColumn<QPointF>("predicted");
    QTest::addColumn<bool>("collapses");

    QTest::newRow("up 60 collapses") << QPointF(0, -60) << QPointF(0, -60) << true;
    QTest::newRow("up 40 springs back") << QPointF(0, -40) << QPointF(0, -40) << false;
    QTest::newRow("up 40, predicted -100, collapses") << QPointF(0, -40) << QPointF(0, -100) << true;
    QTest::newRow("up 100 with 80 sideways springs back") << QPointF(80, -100) << QPointF(80, -100) << false;
    // The actual drag is only 10 sideways; the predicted 80 alone is enough to prevent the
    // collapse.
    QTest::newRow("up 100, predicted 80 sideways, springs back") << QPointF(10, -100) << QPointF(-80, -100) << false;
    QTest::newRow("down never collapses") << QPointF(0, 100) << QPointF(0, 200) << false;
}

void tst_NotchRootGestures::dragEnd()
{
    QFETCH(QPointF, translation);
    QFETCH(QPointF, predicted);
    QFETCH(bool, collapses);
    GestureFixture f;
    f.gestures.dragChanged({300, 20}, translation);
    f.gestures.endDrag({300, 20}, translation, predicted);
    QCOMPARE(f.collapses.size(), collapses ? 1 : 0);
    QCOMPARE(f.gestures.pullOffset(), 0.0);
    QCOMPARE(f.gestures.axis(), NotchRootGestures::Axis::none);
    // The clock has not moved, so when expanded the closing 0 is reported without the settle that
    // a compact pull waits for.
    QCOMPARE(f.reported().last(), 0.0);
}

void tst_NotchRootGestures::shortFlickLocksNoAxisYetCollapses()
{
    GestureFixture f;
    for (const double dy : {-4.5, -6.0, -8.0}) {
        f.gestures.dragChanged({300, 20}, {0, dy});
        QCOMPARE(f.gestures.axis(), NotchRootGestures::Axis::none);
        QCOMPARE(f.gestures.pullOffset(), 0.0);
    }
    // Only 8 points were travelled, so the predicted -200 is what makes this collapse, even with
    // no axis locked.
    f.gestures.dragEnded({300, 20}, {0, -8}, {0, -200});
    QCOMPARE(f.collapses.size(), 1);
}

void tst_NotchRootGestures::swipeSpringsBackAndSkips()
{
    GestureFixture f;
    f.gestures.dragChanged({300, 20}, {-120, 5});
    QCOMPARE(f.gestures.axis(), NotchRootGestures::Axis::horizontal);
    // -120 * 0.45 is -54, which the cap limits to -46.
    QCOMPARE(f.gestures.swipeOffset(), -46.0);
    f.gestures.endDrag({300, 20}, {-120, 5}, {-200, 5});
    QCOMPARE(f.gestures.swipeOffset(), 0.0);
    QCOMPARE(f.skips.size(), 1);
    QCOMPARE(f.skips.first().first().value<NotchRootGestures::Skip>(), NotchRootGestures::Skip::Next);
    QCOMPARE(f.collapses.size(), 0);
    QVERIFY(f.pulls.isEmpty());

    // Nothing playing: the content still springs back, but nothing is sent.
    f.gestures.setProperty("mediaAvailable", false);
    f.gestures.dragChanged({300, 20}, {120, 0});
    f.gestures.endDrag({300, 20}, {120, 0}, {200, 0});
    QCOMPARE(f.gestures.swipeOffset(), 0.0);
    // Still the one skip from the first swipe, as the spy keeps counting across both.
    QCOMPARE(f.skips.size(), 1);
}

void tst_NotchRootGestures::blockedDrags_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::newRow("from a published no-swipe rectangle") << u"frame"_s;
    QTest::newRow("while the deck layout is edited") << u"editing"_s;
    QTest::newRow("while the search palette or composer is up") << u"presentation"_s;
}

void tst_NotchRootGestures::blockedDrags()
{
    QFETCH(QString, blocker);
    GestureFixture f;
    // The centre of the rectangle published below, which spans 250 to 350 across and 100 to 140
    // down.
    const QPointF start(300, 120);
    if (blocker == "frame"_L1)
        f.gestures.setNoSwipeFrames({QRectF(250, 100, 100, 40)});
    else if (blocker == "editing"_L1)
        f.gestures.setProperty("layoutEditing", true);
    else
        f.gestures.setProperty("presentationUp", true);
    // The presentation case is left out here; for it only the drags below are checked.
    QVERIFY(blocker == "presentation"_L1 || !f.gestures.swipeAllowed(start));

    f.gestures.dragChanged(start, {-120, 0});
    f.gestures.dragChanged(start, {0, -120});
    QCOMPARE(f.gestures.swipeOffset(), 0.0);
    QCOMPARE(f.gestures.pullOffset(), 0.0);
    f.gestures.endDrag(start, {-120, -120}, {-300, -300});
    QVERIFY(f.skips.isEmpty());
    QVERIFY(f.collapses.isEmpty());
    // A blocked drag does not even report the closing 0 that other vertical drags end with.
    QVERIFY(f.pulls.isEmpty());
    // Elsewhere the published rectangle does not block.
    if (blocker == "frame"_L1)
        QVERIFY(f.gestures.swipeAllowed({10, 10}));
}

} // namespace NotchRootGesturesTest

// No GUI application is needed, since drags are plain calls and time comes from the fixture's
// clock.
QTEST_GUILESS_MAIN(NotchRootGesturesTest::tst_NotchRootGestures)
#include "tst_NotchRootGestures.moc"
