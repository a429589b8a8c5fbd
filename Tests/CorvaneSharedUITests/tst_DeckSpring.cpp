/*
 * Checks a spring in its two forms, the formula behind `value()` and the chain of Bézier pieces
 * from `bezierCurve()`, against results worked out here from the damping equations. `curvePeak()`
 * measures the second form, so overshoot limits are applied to the drawn curve as well as to the
 * formula. The last two tests turn to `DeckMotion`, whose animations are built on such springs or
 * on an ease-out. Everything is computed directly, without a clock or event loop.
 */
#include "CorvaneSharedUI/Motion/DeckMotion.h"
#include "CorvaneSharedUI/Motion/DeckSpring.h"

#include <QtTest/QTest>

#include <cmath>
#include <numbers>

namespace DeckSpringTest {

namespace {

// The highest value the drawn curve reaches: each Bézier piece sampled along its parameter.
double curvePeak(const DeckSpring &spring)
{
    // Each piece takes six numbers: two control points and an end point, as x and y in turn. Its
    // start is not stored; it is the end of the piece before, or 0 for the first.
    const QList<qreal> points = spring.bezierCurve();
    double peak = 0;
    double y0 = 0;
    // The bound admits only whole pieces, so an empty list gives a peak of 0 and no index runs
    // past the end.
    for (qsizetype i = 0; i + 5 < points.size(); i += 6) {
        const double y1 = points[i + 1];
        const double y2 = points[i + 3];
        const double y3 = points[i + 5];
        for (int k = 0; k <= 100; ++k) {
            // Only the y values are evaluated, since the height of the peak does not depend on
            // when it is reached.
            const double t = k / 100.0;
            const double u = 1 - t;
            peak = std::max(peak, u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3);
        }
        y0 = y3;
    }
    return peak;
}

} // namespace

class DeckSpringTest : public QObject
{
    Q_OBJECT

private slots:
    void criticallyDampedNeverPassesOne_data()
    {
        QTest::addColumn<double>("response");
        QTest::newRow("state spring 0.28") << 0.28;
        QTest::newRow("slow 1.0") << 1.0;
        QTest::newRow("fast 0.05") << 0.05;
    }
    void criticallyDampedNeverPassesOne()
    {
        QFETCH(double, response);
        const DeckSpring spring{response, 1.0};
        // Sampling runs to three times the settle time, so the tail beyond the animation's end is
        // covered too.
        for (int i = 0; i <= 1000; ++i)
            QVERIFY(spring.value(spring.settleTime() * 3 * i / 1000.0) <= 1.0);
        // The pieces only approximate the formula and could bulge above 1 where it does not, so
        // they need a check of their own.
        QVERIFY2(curvePeak(spring) <= 1.0, "the Bézier curve passes 1");
    }

    void overshoot_data()
    {
        QTest::addColumn<double>("response");
        QTest::addColumn<double>("damping");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        // Analytic peak overshoot: exp(-πζ / sqrt(1 - ζ²)).
        QTest::newRow("press 0.14/0.85 stays under 1 %") << 0.14 << 0.85 << 0.005 << 0.01;
        // Response changes the speed but not the overshoot: with damping 0.85 both rows peak at
        // about 0.0063. Damping 0.5 gives about 0.163.
        QTest::newRow("layout 0.25/0.85 stays under 1 %") << 0.25 << 0.85 << 0.005 << 0.01;
        QTest::newRow("bouncy 0.5/0.5 overshoots about 16 %") << 0.5 << 0.5 << 0.15 << 0.17;
    }
    void overshoot()
    {
        QFETCH(double, response);
        QFETCH(double, damping);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const DeckSpring spring{response, damping};
        // The first peak comes half a damped period after the start, for 0.5/0.5 at about 0.289 s.
        // The damping has to stay below 1 here, or the square root is 0 and the division fails.
        const double peakTime = std::numbers::pi / (spring.angularFrequency() * std::sqrt(1 - damping * damping));
        const double analytic = spring.value(peakTime) - 1.0;
        QVERIFY2(analytic > lowest && analytic < highest, qPrintable(QString::number(analytic)));
        const double drawn = curvePeak(spring) - 1.0;
        QVERIFY2(drawn > lowest && drawn < highest, qPrintable(QString::number(drawn)));
    }

    void settleTime_data()
    {
        QTest::addColumn<double>("response");
        QTest::addColumn<double>("damping");
        QTest::addColumn<double>("expected");
        const double tolerance = DeckSpring::settleTolerance;
        // Solves for the time when the decaying envelope e^(-zwt) / sqrt(1 - z²) falls to the
        // tolerance. For 0.14/0.85 and a tolerance of 0.001, that is 7.549 / 38.15, about 0.198 s.
        // Damping 1 would divide by zero, hence the separate formula for it.
        const auto envelope = [tolerance](double response, double z) {
            const double w = 2 * std::numbers::pi / response;
            return std::log(1 / (tolerance * std::sqrt(1 - z * z))) / (z * w);
        };
        // Critically damped: e^-x (1 + x) = 0.001 at x = 9.2334, x = ω0 t.
        const auto critical = [](double response) { return 9.2334135 / (2 * std::numbers::pi / response); };
        QTest::newRow("press 0.14/0.85") << 0.14 << 0.85 << envelope(0.14, 0.85);
        QTest::newRow("layout 0.25/0.85") << 0.25 << 0.85 << envelope(0.25, 0.85);
        // With x = 9.2334 and ω0 = 22.44, this row expects about 0.411 s, or 411 ms.
        QTest::newRow("state 0.28/1.0") << 0.28 << 1.0 << critical(0.28);
    }
    void settleTime()
    {
        QFETCH(double, response);
        QFETCH(double, damping);
        QFETCH(double, expected);
        const DeckSpring spring{response, damping};
        QVERIFY2(std::abs(spring.settleTime() - expected) < 1e-4,
                 qPrintable(QStringLiteral("%1 s, expected %2 s").arg(spring.settleTime()).arg(expected)));
        // Milliseconds are rounded to nearest, not cut off. The loop after this looks from one to
        // five settle times ahead, because an oscillating spring could enter the band and leave it
        // again.
        QCOMPARE(spring.durationMs(), static_cast<int>(std::lround(expected * 1000)));
        // Settled from then on.
        for (int i = 0; i <= 200; ++i)
            QVERIFY(std::abs(spring.value(spring.settleTime() * (1 + i / 50.0)) - 1) <= DeckSpring::settleTolerance + 1e-12);
    }

    void curveIsAnEasingQmlAccepts()
    {
        const QList<qreal> points = DeckSpring{0.14, 0.85}.bezierCurve();
        QCOMPARE(points.size(), DeckSpring::segments * 6);
        // The list ends with the y and, before it, the x of the last point, so the two checks
        // together place the end at (1, 1).
        QCOMPARE(points.last(), 1.0);
        QCOMPARE(points[points.size() - 2], 1.0);
        // Time runs forward through every piece.
        double x = 0;
        for (qsizetype i = 0; i < points.size(); i += 2) {
            // Control points are included, not only the ends. When none of them steps back in x,
            // the piece between them cannot turn back in time either.
            QVERIFY(points[i] >= x);
            x = points[i];
        }
    }

    void valueAtFollowsTheCurve()
    {
        const DeckMotion motion;
        const DeckSpring press = DeckMotion::pressSpring;
        // `valueAt()` takes a fraction of the duration, not seconds: 0.25 corresponds to a quarter
        // of the press spring's settle time.
        QCOMPARE(motion.press().valueAt(0), 0.0);
        QCOMPARE(motion.press().valueAt(1), 1.0);
        QCOMPARE(motion.press().valueAt(0.25), press.value(0.25 * press.settleTime()));
        // Ease-out: fast start, slow end; at half the time the value is well past half.
        const double middle = motion.hover().valueAt(0.5);
        // For the ease-out with control points (0, 0) and (0.58, 1), half the time gives about
        // 0.68.
        QVERIFY2(middle > 0.65 && middle < 0.8, qPrintable(QString::number(middle)));
        QCOMPARE(motion.hover().valueAt(1), 1.0);
        double previous = 0;
        for (int i = 1; i <= 100; ++i) {
            // The reduced variant may neither turn back nor pass 1, which rules out a spring with
            // overshoot here.
            const double value = motion.layoutReduced().valueAt(i / 100.0);
            QVERIFY(value >= previous && value <= 1.0);
            previous = value;
        }
    }

    void deckMotionConstants()
    {
        const DeckMotion motion;
        // Spring durations are compared with the springs' own, so retuning a spring does not break
        // these lines; the ease-out times are fixed numbers.
        QCOMPARE(motion.press().duration, DeckSpring(DeckMotion::pressSpring).durationMs());
        QCOMPARE(motion.state().duration, DeckSpring(DeckMotion::stateSpring).durationMs());
        QCOMPARE(motion.layout().duration, DeckSpring(DeckMotion::layoutSpring).durationMs());
        QCOMPARE(motion.hover().duration, 150);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(motion.hover().bezierCurve, (QList<qreal>{0, 0, 0.58, 1, 1, 1}));
        QCOMPARE(motion.layoutReduced().duration, 200);
        QCOMPARE(motion.layoutReduced().bezierCurve, motion.hover().bezierCurve);
        QCOMPARE(DeckMotion::pressScale(), 0.96);
        QCOMPARE(DeckMotion::confirmation(), 1200);
    }
};

} // namespace DeckSpringTest

QTEST_GUILESS_MAIN(DeckSpringTest::DeckSpringTest)
#include "tst_DeckSpring.moc"
