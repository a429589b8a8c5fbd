/*
 * Checks the arithmetic behind two animated borders against fixed figures: where the trail round
 * an outline stands and how strong its strokes are, and what a pulsing border looks like at a
 * given second. Positions on the outline are fractions of one lap, so a stroke that passes 1.0
 * comes back as two spans. Slots ending in _data supply rows to the test slot of the same name,
 * which runs once per row. Path trimming, gradient stops and the blur are checked on small shapes
 * whose result can be counted. No window is opened and no clock is read: the times are passed in.
 */
#include "CorvaneSharedUI/Borders/BorderGradients.h"
#include "CorvaneSharedUI/Borders/BoxBlur.h"
#include "CorvaneSharedUI/Borders/PathTrimmer.h"
#include "CorvaneSharedUI/Borders/PerimeterTrail.h"
#include "CorvaneSharedUI/Borders/PulsingBorderFrame.h"

#include <QtGui/QImage>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace BorderMathTest {

namespace {

// The tolerance is absolute, not relative to the size of the numbers. A NaN on either side makes
// the comparison false, so a calculation that goes wrong that way fails the check instead of
// slipping through.
bool near(double actual, double expected, double tolerance = 1e-9)
{
    return std::abs(actual - expected) <= tolerance;
}

// Both ends count as covered, widened by 1e-9 so that rounding in a span's end does not push out a
// point lying right on it. An empty list covers nothing. The position must already lie in the lap,
// since nothing is wrapped here.
bool within(const QList<PerimeterTrail::Span> &spans, double position)
{
    return std::any_of(spans.begin(), spans.end(), [position](const PerimeterTrail::Span &span) {
        return span.from - 1e-9 <= position && position <= span.to + 1e-9;
    });
}

// A point of the outline whose light may differ between the two strokes: one covers it and the
// other does not, or both look different there.
bool mayDiffer(const PerimeterTrail::Stroke &before, const PerimeterTrail::Stroke &after, double position)
{
    // A stroke with no opacity gives no light wherever it lies, so two invisible strokes never
    // count as a difference, however far apart they are.
    const bool lit = before.opacity > 0 && within(PerimeterTrail::spans(before.end, before.length), position);
    const bool litAfter = after.opacity > 0 && within(PerimeterTrail::spans(after.end, after.length), position);
    // Length is left out because the coverage test already accounts for it. Width and opacity are
    // compared exactly, so the slightest change in either marks every point that a visible stroke
    // covers.
    const bool looksAlike = before.width == after.width && before.opacity == after.opacity;
    return lit != litAfter || ((lit || litAfter) && !looksAlike);
}

} // namespace

// The figures of the two animated borders: where the trail stands and how its strokes look,
// and the still and moving frames of the pulsing border.
class BorderMathTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultTrail()
    {
        // Empty settings take the defaults, and the second argument is the progress round the lap.
        // The glow and the head both end at that progress, so the strokes share their leading end
        // and trail back by their own lengths: 0.32 for the glow, 0.2496 for the core and 0.055
        // for the head.
        const PerimeterTrail::Trail trail = PerimeterTrail::trail({}, 0.5);
        // 6 × 0.32 = 1.92 is raised to 2.
        QCOMPARE(trail.glow.width, 4.0);
        QVERIFY(near(trail.glow.length, 0.32));
        QVERIFY(near(trail.core.length, 0.2496));
        QCOMPARE(trail.core.width, 2.0);
        QVERIFY(near(trail.head.width, 2.9));
        QVERIFY(near(trail.head.length, 0.055));
        QCOMPARE(trail.glow.end, 0.5);
        QCOMPARE(trail.head.end, 0.5);
    }

    void strokesWrapThroughThePathStart_data()
    {
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("length");
        QTest::addColumn<QList<PerimeterTrail::Span>>("spans");
        // The stroke reaches back from its end: 0.1 - 0.32 = -0.22, which is 0.78 on the lap
        // before. The piece before the path's start is listed first, and the order matters because
        // the test compares index by index.
        QTest::newRow("crossing the start splits in two") << 0.1 << 0.32
            << QList<PerimeterTrail::Span>{{0.78, 1.0}, {0.0, 0.1}};
        QTest::newRow("inside the lap is one piece") << 0.5 << 0.32 << QList<PerimeterTrail::Span>{{0.18, 0.5}};
        // Here the tail falls on 0.32 - 0.32 = 0, so one span is expected, without an empty second
        // piece at 1.0.
        QTest::newRow("ending exactly at the start") << 0.32 << 0.32 << QList<PerimeterTrail::Span>{{0.0, 0.32}};
        QTest::newRow("an end past one wraps") << 1.1 << 0.32 << QList<PerimeterTrail::Span>{{0.78, 1.0}, {0.0, 0.1}};
    }

    void strokesWrapThroughThePathStart()
    {
        QFETCH(double, end);
        QFETCH(double, length);
        QFETCH(QList<PerimeterTrail::Span>, spans);
        const QList<PerimeterTrail::Span> actual = PerimeterTrail::spans(end, length);
        // A failed QCOMPARE returns from the test at once, so the loop below can index both lists
        // by the same i without running past the shorter one.
        QCOMPARE(actual.size(), spans.size());
        for (qsizetype i = 0; i < spans.size(); ++i) {
            QVERIFY2(near(actual[i].from, spans[i].from, 1e-12) && near(actual[i].to, spans[i].to, 1e-12),
                     qPrintable(QStringLiteral("%1…%2").arg(actual[i].from).arg(actual[i].to)));
        }
    }

    void clamps_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        using PerimeterTrail::Settings;
        // The last setting, 3, stretches the processing trail beyond the limit, so the length is
        // cut to 0.62. The row below asks for less and comes back uncut at 0.52.
        QTest::newRow("trail cut to 0.62") << "length" << PerimeterTrail::trail({AnimatedBorderMode::processing, 2, 6, 1, false, 3}, 0).glow.length << 0.62;
        QTest::newRow("idle trail under the cap") << "length" << PerimeterTrail::trailLength(AnimatedBorderMode::idle, 2) << 0.52;
        // The widening has a floor and a ceiling: 40 × 0.32 = 12.8 is cut to 8, and the line's own
        // 2 makes 10.
        QTest::newRow("glow radius 40 widens by 8") << "width" << PerimeterTrail::trail({AnimatedBorderMode::focused, 2, 40}, 0).glow.width << 10.0;
        // NaN fails ordinary comparisons and can pass through a clamp, so it has a row of its own.
        // It must end at the floor of 2, the same widening the default radius gets.
        QTest::newRow("glow radius not a number widens by 2") << "width" << PerimeterTrail::glowWidening(std::numeric_limits<double>::quiet_NaN()) << 2.0;
        QTest::newRow("brightness 3 acts as 1.5") << "brightness" << PerimeterTrail::clampedBrightness(3) << 1.5;
        QTest::newRow("brightness 0 acts as 0.1: processing core") << "opacity"
            << PerimeterTrail::trail({AnimatedBorderMode::processing, 2, 6, 0}, 0).core.opacity << 0.0782;
        // The row above gives 0.0782 at brightness 0.1, which is 0.782 for a brightness of 1. At
        // 1.5 that would be 1.173, so the cap at 1 is what this row sees.
        QTest::newRow("core opacity never above 1") << "opacity"
            << PerimeterTrail::trail({AnimatedBorderMode::processing, 2, 6, 1.5}, 0).core.opacity << 1.0;
        QTest::newRow("glow opacity never above 0.34") << "opacity"
            << PerimeterTrail::trail({AnimatedBorderMode::processing, 2, 6, 1.5}, 0.25).glow.opacity << 0.306;
        QTest::newRow("head opacity never above 1") << "opacity"
            << PerimeterTrail::trail({AnimatedBorderMode::processing, 2, 6, 1.5}, 0).head.opacity << 1.0;
        QTest::newRow("still ring of idle") << "opacity" << PerimeterTrail::stillOpacity(AnimatedBorderMode::idle) << 0.144;
        QTest::newRow("still ring of focused") << "opacity" << PerimeterTrail::stillOpacity(AnimatedBorderMode::focused) << 0.351;
        QTest::newRow("still ring of processing") << "opacity" << PerimeterTrail::stillOpacity(AnimatedBorderMode::processing) << 0.414;
    }

    void clamps()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(near(actual, expected, 1e-9), qPrintable(QString::number(actual, 'g', 12)));
    }

    // A frame repaints where the trail changed: every point whose light may differ lies in the
    // changed stretches, and a trail that only moved changes little more than where its ends went.
    void changedStretchesHoldEveryChangedPoint_data()
    {
        QTest::addColumn<PerimeterTrail::Settings>("before");
        QTest::addColumn<double>("from");
        QTest::addColumn<PerimeterTrail::Settings>("after");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("longest");
        const PerimeterTrail::Settings comet;
        const PerimeterTrail::Settings pulsing{AnimatedBorderMode::focused, 2, 6, 1, true};
        const PerimeterTrail::Settings wider{AnimatedBorderMode::focused, 3};
        // One lap takes 3 s and a frame 1/15 s, so a frame moves the trail by 1/45, about 0.0222
        // of the outline.
        constexpr double frame = 1.0 / 45; // a frame at 15 a second of a 3-second lap
        // Three strokes, two ends each, each end a frame's way.
        QTest::newRow("a frame on: the ends' sweeps") << comet << 0.5 << comet << 0.5 + frame << 6 * frame;
        // The end goes from 0.99 to about 1.0122, which wraps to 0.0122. The bound is the same as
        // away from the start, so a wrap must not make the whole lap count as changed.
        QTest::newRow("the head across the path's start") << comet << 0.99 << comet << 0.99 + frame << 6 * frame;
        QTest::newRow("the glow's tail across the start") << comet << 0.33 << comet << 0.33 + frame << 6 * frame;
        QTest::newRow("a step back") << comet << 0.5 << comet << 0.48 << 6 * 0.02;
        // Each of the three strokes can change over at most one whole lap, so 3.0 bounds the sum
        // even where their stretches overlap.
        QTest::newRow("half a lap at once") << comet << 0.2 << comet << 0.7 << 3.0;
        // The breathing changes the opacity of glow and head, so both are repainted over their old
        // and new lengths. The core keeps its opacity and adds just the sweep of its two ends:
        // 0.64 + 0.11 + 0.0444 is about 0.794.
        QTest::newRow("pulsing: the glow and head anew") << pulsing << 0.1 << pulsing << 0.1 + frame
                                                         << 2 * 0.32 + 2 * 0.055 + 2 * frame;
        QTest::newRow("a wider line: all it covered and covers") << comet << 0.5 << wider << 0.5
                                                                 << 2 * (0.32 + 0.2496 + 0.055);
        // With a bound of zero, identical trails must yield no stretch of any length, so a border
        // at rest causes no repainting.
        QTest::newRow("standing still: nothing") << comet << 0.5 << comet << 0.5 << 0.0;
    }

    void changedStretchesHoldEveryChangedPoint()
    {
        QFETCH(PerimeterTrail::Settings, before);
        QFETCH(double, from);
        QFETCH(PerimeterTrail::Settings, after);
        QFETCH(double, to);
        QFETCH(double, longest);
        // A duration of 1 makes progress the fractional part of the position, so rows may run past
        // 1.0 and still give a valid place on the lap.
        const PerimeterTrail::Trail was = PerimeterTrail::trail(before, PerimeterTrail::progress(from, 1));
        const PerimeterTrail::Trail is = PerimeterTrail::trail(after, PerimeterTrail::progress(to, 1));
        const QList<PerimeterTrail::Span> changed = PerimeterTrail::changedSpans(was, is);
        // Samples lie 0.0005 of a lap apart, about 44 to one frame's sweep, so a stretch left out
        // of the changed spans is hit by some of them.
        for (int i = 0; i < 2000; ++i) {
            const double position = i / 2000.0;
            const bool differs = mayDiffer(was.glow, is.glow, position) || mayDiffer(was.core, is.core, position)
                || mayDiffer(was.head, is.head, position);
            QVERIFY2(!differs || within(changed, position), qPrintable(QString::number(position)));
        }
        // The loop above shows that nothing is missed, but a result covering the whole lap would
        // pass it too. Adding up the lengths sets the upper limit, and from <= to rules out a span
        // that runs through the start unsplit.
        double length = 0;
        for (const PerimeterTrail::Span &span : changed) {
            QVERIFY(span.from <= span.to);
            length += span.to - span.from;
        }
        QVERIFY2(length <= longest + 1e-9, qPrintable(QString::number(length)));
    }

    void pulseBreathesOncePerLap()
    {
        const PerimeterTrail::Settings pulsing{AnimatedBorderMode::focused, 2, 6, 1, true};
        // A quarter lap is the height of the breath, with factor 1, and three quarters its lowest
        // point, with 0.64. At the height the glow must match a trail that does not pulse.
        const PerimeterTrail::Trail high = PerimeterTrail::trail(pulsing, 0.25);
        const PerimeterTrail::Trail low = PerimeterTrail::trail(pulsing, 0.75);
        const PerimeterTrail::Trail steady = PerimeterTrail::trail({}, 0.25);
        QVERIFY(near(PerimeterTrail::pulseFactor(true, 0.25), 1.0));
        QVERIFY(near(PerimeterTrail::pulseFactor(true, 0.75), 0.64));
        QVERIFY(near(high.glow.opacity, steady.glow.opacity));
        QVERIFY(near(low.glow.opacity, steady.glow.opacity * 0.64));
        // The 0.08 is added after the pulse and is not scaled by it: 0.78 × 0.64 + 0.08 = 0.5792.
        QVERIFY(near(low.head.opacity, 0.78 * 0.64 + 0.08));
        // The core does not breathe.
        QCOMPARE(low.core.opacity, high.core.opacity);
        QCOMPARE(PerimeterTrail::pulseFactor(false, 0.75), 1.0);
    }

    void lapOfNoTimeCountsAsThreeSeconds_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("progress");
        // 31.5 / 3 is ten and a half laps, and the whole laps drop out. The rows with an unusable
        // duration expect the same 0.5, which they reach by falling back to three seconds.
        QTest::newRow("three seconds, half a lap") << 3.0 << 31.5 << 0.5;
        QTest::newRow("two seconds") << 2.0 << 4.5 << 0.25;
        QTest::newRow("zero counts as three") << 0.0 << 31.5 << 0.5;
        QTest::newRow("negative counts as three") << -1.0 << 31.5 << 0.5;
        QTest::newRow("not a number counts as three") << std::numeric_limits<double>::quiet_NaN() << 31.5 << 0.5;
        // -0.75 / 3 = -0.25. A plain remainder would stay negative, so the result has to be lifted
        // by one lap to 0.75.
        QTest::newRow("before the reference date") << 3.0 << -0.75 << 0.75;
    }

    void lapOfNoTimeCountsAsThreeSeconds()
    {
        QFETCH(double, duration);
        QFETCH(double, seconds);
        QFETCH(double, progress);
        QVERIFY(near(PerimeterTrail::progress(seconds, duration), progress, 1e-9));
    }

    void pulsingBorderHoldsStillUnderReducedMotion()
    {
        // With the last argument true the time has no effect: angles stand at 0 and 90 and the
        // pulse at 0.5. The width of 17 and the opacities follow from that middle pulse; at full
        // pulse the next test expects 22, 0.7 and 1.
        const PulsingBorderFrame still = PulsingBorderFrame::at(1234.567, 1.8, 5.0, true);
        QCOMPARE(still.angleA, 0.0);
        QCOMPARE(still.angleB, 90.0);
        QCOMPARE(still.pulse, 0.5);
        QCOMPARE(still.wideGlowWidth, 17.0);
        QVERIFY(near(still.wideGlowOpacity, 0.525));
        QVERIFY(near(still.lineOpacity, 0.875));
        QCOMPARE(still.counterGlowWidth, 8.0);
        QCOMPARE(still.counterGlowOpacity, 0.45);
    }

    void pulsingBorderMoves()
    {
        // A quarter breath in: the pulse is at its height; the spots have turned.
        const PulsingBorderFrame frame = PulsingBorderFrame::at(3600 * 5 + 0.45, 1.8, 5.0, false);
        QVERIFY(near(frame.pulse, 1.0));
        QVERIFY(near(frame.wideGlowWidth, 22));
        QVERIFY(near(frame.wideGlowOpacity, 0.7));
        QVERIFY(near(frame.lineOpacity, 1.0));
        QVERIFY(near(frame.angleA, 0.45 / 5 * 360));
        // The second spot turns the other way and more slowly, once in 8 s against 5 s: 90 - 20.25
        // = 69.75 degrees, while the first stands at 32.4.
        QVERIFY(near(frame.angleB, 90 - 0.45 / 8 * 360));
        // The hour wraps without a jump with the defaults.
        const PulsingBorderFrame before = PulsingBorderFrame::at(3599.999, 1.8, 5.0, false);
        const PulsingBorderFrame after = PulsingBorderFrame::at(3600.001, 1.8, 5.0, false);
        QVERIFY(near(before.pulse, after.pulse, 1e-2));
        // std::fmod keeps the sign of its first argument, so a large multiple of 360 is added to
        // keep the result from 0 to 360 when an angle passes zero. In 0.002 s the first spot turns
        // 0.144 degrees and the second 0.09 backwards, hence its swapped arguments.
        const auto turned = [](double from, double to) { return std::fmod(to - from + 360 * 1000, 360); };
        QVERIFY(near(turned(before.angleA, after.angleA), 0.144, 1e-6));
        QVERIFY(near(turned(after.angleB, before.angleB), 0.09, 1e-6));
        // No division by zero for a period or spin of nothing.
        const PulsingBorderFrame guarded = PulsingBorderFrame::at(10, 0, -1, false);
        QVERIFY(std::isfinite(guarded.pulse) && std::isfinite(guarded.angleA) && std::isfinite(guarded.angleB));
    }

    void trimmingFollowsTheOutline()
    {
        QPainterPath square;
        square.addRect(0, 0, 100, 100);
        const PathTrimmer trimmer(square);
        QVERIFY(near(trimmer.length(), 400, 1e-6));
        const QPainterPath first = trimmer.segment(0, 0.25);
        // One side of the square is a move and a line, so two elements. A third would mean that
        // the cut at the corner added an empty piece.
        QCOMPARE(first.elementCount(), 2);
        QVERIFY(near(QLineF(first.elementAt(0), first.elementAt(1)).length(), 100, 1e-6));
        // Across a corner: from the middle of one side to the middle of the next.
        const QPainterPath corner = trimmer.segment(0.125, 0.375);
        QCOMPARE(corner.elementCount(), 3);
        double length = 0;
        for (int i = 1; i < corner.elementCount(); ++i)
            length += QLineF(corner.elementAt(i - 1), corner.elementAt(i)).length();
        QVERIFY(near(length, 100, 1e-6));
        // A range that runs backwards gives an empty path and is not read as wrapping through the
        // start. A path without length gives one too.
        QVERIFY(trimmer.segment(0.5, 0.25).isEmpty());
        QVERIFY(PathTrimmer(QPainterPath()).segment(0, 1).isEmpty());
    }

    // Closed spots end the turn with the colour they start with, and keep every spot where the
    // open ones have it, so the glow's colours stay under the line's.
    void closedSpotsCloseTheTurn()
    {
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        const QGradientStops open = BorderGradients::spots(colours, {}, 30).stops();
        const QGradientStops closed = BorderGradients::closedSpots(colours, {}, 30).stops();
        QCOMPARE(closed.size(), open.size() + 1);
        QCOMPARE(closed.first(), QGradientStop(0.0, QColor(Qt::red)));
        QCOMPARE(closed.last().second, QColor(Qt::red));
        // The closed list has two stops where the open one has its first, so the later stops match
        // one for one with their index shifted by one. The added stop must lie strictly between 0
        // and the open list's second stop.
        QCOMPARE(closed.mid(2), open.mid(1));
        QVERIFY(closed.at(1).first > 0 && closed.at(1).first < open.at(1).first);
    }

    void blurSpreadsAndKeepsTheTotal()
    {
        QImage image(41, 41, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The opaque block covers 18 to 22 both ways, 25 pixels with an alpha sum of 6375. It lies
        // 18 pixels from the nearest edge, leaving the blur room to spread.
        for (int y = 18; y < 23; ++y)
            for (int x = 18; x < 23; ++x)
                image.setPixelColor(x, y, Qt::white);
        const auto alphaSum = [](const QImage &picture) {
            qint64 sum = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    sum += qAlpha(picture.pixel(x, y));
            return sum;
        };
        const qint64 before = alphaSum(image);
        boxBlur(image, 3);
        QVERIFY(qAlpha(image.pixel(20, 20)) < 255);
        // This pixel is 4 left of the block, one more than the 3 passed to boxBlur, so the light
        // has to travel further than that number.
        QVERIFY(qAlpha(image.pixel(14, 20)) > 0);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // Rounding down in each pass loses a little, never gains.
        QVERIFY(alphaSum(image) <= before && alphaSum(image) > before * 8 / 10);
    }
};

} // namespace BorderMathTest

// The test class is declared in a .cpp file, so the moc output has to be included here, after the
// class. Without it the meta-object that Q_OBJECT declares would have no definition.
QTEST_MAIN(BorderMathTest::BorderMathTest)
#include "tst_BorderMath.moc"
