/*
 * Checks how NotchSwipe::resolve turns a drag and its predicted end into next, previous or
 * nothing. The horizontal movement with the larger magnitude counts, and the drag wins a tie. It
 * must reach 50 points and exceed 1.2 times the magnitude of the predicted height. Leftwards then
 * means next and rightwards previous.
 */
#include "CorvaneModels/Media/NotchSwipeAction.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace NotchSwipeActionTest {

namespace {

// Turns the optional result into text, so that a failed row prints readable names and "none" can
// stand in the same column as the two actions.
QString describeAction(std::optional<NotchSwipeAction> action)
{
    if (!action)
        return u"none"_s;
    return *action == NotchSwipeAction::next ? u"next"_s : u"previous"_s;
}

} // namespace

class tst_NotchSwipeAction : public QObject
{
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
};

void tst_NotchSwipeAction::resolve_data()
{
    QTest::addColumn<QSizeF>("translation");
    QTest::addColumn<QSizeF>("predicted");
    QTest::addColumn<QString>("expected");

    // Which of the two horizontal movements counts.
    QTest::newRow("leftwards drag, shorter prediction") << QSizeF(-60, 0) << QSizeF(-40, 0) << u"next"_s;
    QTest::newRow("rightwards drag, longer prediction") << QSizeF(60, 0) << QSizeF(200, 0) << u"previous"_s;
    QTest::newRow("short drag flung past the threshold") << QSizeF(10, 0) << QSizeF(-80, 0) << u"next"_s;
    // 70 beats 65, so the drag's direction holds although the prediction points the other way.
    QTest::newRow("prediction reverses but is shorter") << QSizeF(70, 0) << QSizeF(-65, 0) << u"previous"_s;
    QTest::newRow("equal magnitudes keep the drag's direction") << QSizeF(60, 0) << QSizeF(-60, 0) << u"previous"_s;

    // The 50-point threshold.
    QTest::newRow("both below 50") << QSizeF(40, 0) << QSizeF(49, 0) << u"none"_s;
    QTest::newRow("49.99 rightwards") << QSizeF(49.99, 0) << QSizeF(0, 0) << u"none"_s;
    QTest::newRow("exactly 50 rightwards") << QSizeF(50, 0) << QSizeF(0, 0) << u"previous"_s;
    QTest::newRow("exactly 50 leftwards") << QSizeF(-50, 0) << QSizeF(0, 0) << u"next"_s;
    QTest::newRow("predicted exactly -50") << QSizeF(0, 0) << QSizeF(-50, 0) << u"next"_s;
    QTest::newRow("no movement") << QSizeF(0, 0) << QSizeF(0, 0) << u"none"_s;

    // The 1.2x rule on the predicted height.
    QTest::newRow("1.2 x 100 equals 120: not horizontal") << QSizeF(0, 0) << QSizeF(-120, 100) << u"none"_s;
    QTest::newRow("121 beats 1.2 x 100") << QSizeF(0, 0) << QSizeF(-121, 100) << u"next"_s;
    QTest::newRow("upwards prediction counts by magnitude") << QSizeF(0, 0) << QSizeF(120, -100) << u"none"_s;
    // The two sides of the rule can come from different inputs: the width is the drag's 60, which
    // beats a predicted width of 0, while the height is the prediction's 50. The limit is strict,
    // so 60 against 60 is no swipe.
    QTest::newRow("1.2 x 50 equals 60 on a 60-point drag") << QSizeF(60, 0) << QSizeF(0, 50) << u"none"_s;
    QTest::newRow("1.2 x 49 is below a 60-point drag") << QSizeF(60, 0) << QSizeF(0, 49) << u"previous"_s;
    QTest::newRow("large drag height plays no part") << QSizeF(80, 300) << QSizeF(80, 10) << u"previous"_s;
    QTest::newRow("large drag height, no predicted height") << QSizeF(-80, -500) << QSizeF(-80, 0) << u"next"_s;

    // A broken reading is no swipe.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("not-a-number drag") << QSizeF(nan, 0) << QSizeF(0, 0) << u"none"_s;
    QTest::newRow("not-a-number predicted height") << QSizeF(80, 0) << QSizeF(80, nan) << u"none"_s;
    // An infinite width would pass both the threshold and the 1.2x rule, so only a separate check
    // for finite values can turn it down.
    QTest::newRow("infinite prediction") << QSizeF(0, 0) << QSizeF(-infinity, 0) << u"none"_s;
}

void tst_NotchSwipeAction::resolve()
{
    QFETCH(QSizeF, translation);
    QFETCH(QSizeF, predicted);
    QFETCH(QString, expected);

    QCOMPARE(describeAction(NotchSwipe::resolve(translation, predicted)), expected);
}

} // namespace NotchSwipeActionTest

QTEST_GUILESS_MAIN(NotchSwipeActionTest::tst_NotchSwipeAction)
#include "tst_NotchSwipeAction.moc"
