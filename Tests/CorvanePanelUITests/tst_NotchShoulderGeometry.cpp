/*
 * Pins the figures behind the shoulder and its moving beam: the outline and flare as path
 * elements, the dashes and their phase over time, the colours and layer strengths, and the SVG
 * text of a path. The tests call free functions and compare the results with fixed values, mostly
 * from tables of rows. Coordinates have y growing upwards, so a rectangle's largest y is its top
 * edge; svgPathData turns them over when it is given a height. The tests share no state.
 */
#include "CorvanePanelUI/Views/NotchBeamStyle.h"
#include "CorvanePanelUI/Views/NotchShoulderGeometry.h"
#include "CorvanePanelUI/Views/PathSvg.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace NotchShoulderGeometry;
namespace NotchShoulderGeometryTest {

using ElementKind = PathElement::Kind;

namespace {

// The bound is strict, and a NaN on either side makes the comparison false, so a NaN result fails
// the test. The default suits plain double arithmetic; values that pass through QColor or long
// spans of time need a wider tolerance.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::abs(a - b) < tolerance;
}

bool nearPoint(QPointF a, QPointF b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

QList<ElementKind> kinds(const QList<PathElement> &elements)
{
    QList<ElementKind> list;
    for (const PathElement &element : elements)
        list.append(element.kind);
    return list;
}

} // namespace

/// The shoulder's flare, outline, beam path, dash pattern, timing and colours.
class tst_NotchShoulderGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: the data slot fills a
    // table, and the test slot then runs once for each row. Renaming one means renaming the other.
    void tension_data();
    void tension();
    void outlineOfALeftShoulder();
    void topCorner_data();
    void topCorner();
    void flareEnd_data();
    void flareEnd();
    void beamPathIsTheFlareAlone();
    void referenceLengthIsTheSameOnBothSides_data();
    void referenceLengthIsTheSameOnBothSides();
    void dashPattern_data();
    void dashPattern();
    void period_data();
    void period();
    void phaseFollowsTheWallClock();
    void scaleFactor_data();
    void scaleFactor();
    void beamColours_data();
    void beamColours();
    void beamLayers_data();
    void beamLayers();
    void svgPathFlipsOnce();
};

void tst_NotchShoulderGeometry::tension_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("tension");
    // Row values must have exactly the column's type: 0.0 is a double, while a plain 0 would be an
    // int and stop the run.
    QTest::newRow("no radius") << 0.0 << 0.35;
    QTest::newRow("negative radius") << -4.0 << 0.35;
    QTest::newRow("not a number") << std::nan("") << 0.35;
    // The rows fit 0.35 + 0.4 × r / 12 with r held between 0 and 12: a radius of 6 gives 0.35 +
    // 0.2 = 0.55.
    QTest::newRow("6, half way") << 6.0 << 0.55;
    QTest::newRow("12") << 12.0 << 0.75;
    QTest::newRow("40 is held at 12") << 40.0 << 0.75;
}

void tst_NotchShoulderGeometry::tension()
{
    QFETCH(double, radius);
    QFETCH(double, tension);
    QVERIFY2(near(flareTension(radius), tension), qPrintable(QString::number(flareTension(radius))));
}

void tst_NotchShoulderGeometry::outlineOfALeftShoulder()
{
    // 14 × 10 at (3, 3) (padding 3), radius 6 (tension 0.55), inset 4, a top corner of 2.
    const QRectF rect = shoulderRect(QSizeF(20, 16), 3);
    QCOMPARE(rect, QRectF(3, 3, 14, 10));
    const QList<PathElement> path = outline(rect, true, 6, 2, 4);
    // A mismatch ends the test here, so the indexes 0 to 5 used below are known to exist.
    QCOMPARE(kinds(path), (QList<ElementKind>{ElementKind::moveTo, ElementKind::lineTo, ElementKind::curveTo, ElementKind::lineTo, ElementKind::lineTo,
                                       ElementKind::curveTo, ElementKind::closeSubpath}));
    QVERIFY(nearPoint(path[0].point, {3, 13}));       // outer top corner
    QVERIFY(nearPoint(path[1].point, {3 + 14 - 2, 13})); // top edge to the corner
    QVERIFY(nearPoint(path[2].point, {17, 11}));      // down round the corner
    QVERIFY(nearPoint(path[2].control1, {17, 13}));
    QVERIFY(nearPoint(path[2].control2, {17, 11}));
    QVERIFY(nearPoint(path[3].point, {17, 3}));       // down the inner wall
    QVERIFY(nearPoint(path[4].point, {3 + 10, 3}));   // along the bottom to the flare's end
    QVERIFY(nearPoint(path[5].point, {3, 13}));       // back up the flare
    // The flare spans 14 - 4 = 10 across and 10 up, so both control points lie 5.5 from their end
    // of the curve: (13, 8.5) straight above the bottom end, and (8.5, 13) level with the outer
    // top corner.
    QVERIFY(nearPoint(path[5].control1, {13, 3 + 10 * 0.55}));
    QVERIFY(nearPoint(path[5].control2, {3 + 10 * 0.55, 13}));
}

void tst_NotchShoulderGeometry::topCorner_data()
{
    QTest::addColumn<double>("topRadius");
    QTest::addColumn<bool>("curved");
    QTest::addColumn<double>("corner");
    // 0.6 × min(14, 10) = 6.
    QTest::newRow("no radius: sharp corner, no curve") << 0.0 << false << 0.0;
    QTest::newRow("negative: sharp") << -3.0 << false << 0.0;
    QTest::newRow("4 stays") << 4.0 << true << 4.0;
    QTest::newRow("6 exactly") << 6.0 << true << 6.0;
    QTest::newRow("20 is cut to 6") << 20.0 << true << 6.0;
}

void tst_NotchShoulderGeometry::topCorner()
{
    QFETCH(double, topRadius);
    QFETCH(bool, curved);
    QFETCH(double, corner);
    for (const bool isLeft : {true, false}) {
        const QList<PathElement> path = outline(QRectF(0, 0, 14, 10), isLeft, 6, topRadius, 0);
        const qsizetype curves = std::count_if(path.cbegin(), path.cend(),
                                               [](const PathElement &e) { return e.kind == ElementKind::curveTo; });
        // The flare is one curve, and a rounded top corner adds the second. A corner of 0 leaves
        // its curve out altogether instead of adding one of no size.
        QCOMPARE(curves, curved ? 2 : 1);
        const double innerX = isLeft ? 14 : 0;
        // The inner wall changes sides: a corner of 4 ends the top edge at 14 - 4 = 10 on the left
        // shoulder and at 0 + 4 = 4 on the right one.
        QVERIFY(nearPoint(path[1].point, {isLeft ? innerX - corner : innerX + corner, 10}));
        if (curved)
            QVERIFY(nearPoint(path[2].point, {innerX, 10 - corner}));
    }
}

void tst_NotchShoulderGeometry::flareEnd_data()
{
    QTest::addColumn<bool>("isLeft");
    QTest::addColumn<double>("wallInset");
    QTest::addColumn<double>("endX");
    // The inset is measured from the inner wall, at x 14 on a left shoulder and x 0 on a right
    // one, and stops at the outer edge: 30 on a width of 14 counts as 14.
    QTest::newRow("left, no inset: at the inner wall") << true << 0.0 << 14.0;
    QTest::newRow("left, inset 4") << true << 4.0 << 10.0;
    QTest::newRow("left, inset the width: outer edge") << true << 14.0 << 0.0;
    QTest::newRow("left, inset beyond the width: outer edge") << true << 30.0 << 0.0;
    QTest::newRow("right, no inset: at the inner wall") << false << 0.0 << 0.0;
    QTest::newRow("right, inset 4") << false << 4.0 << 4.0;
    QTest::newRow("right, inset the width: outer edge") << false << 14.0 << 14.0;
    QTest::newRow("right, inset beyond the width: outer edge") << false << 30.0 << 14.0;
}

void tst_NotchShoulderGeometry::flareEnd()
{
    QFETCH(bool, isLeft);
    QFETCH(double, wallInset);
    QFETCH(double, endX);
    const QList<PathElement> beam = beamPath(QRectF(0, 0, 14, 10), isLeft, 6, wallInset);
    QVERIFY(nearPoint(beam.last().point, {endX, 0}));
    // The flare meets the bottom vertically: its last control point stands above its end.
    QVERIFY(near(beam.last().control2.x(), endX));
    const QList<PathElement> shape = outline(QRectF(0, 0, 14, 10), isLeft, 6, 0, wallInset);
    // Counted from the end, the bottom line is third, before the flare and the closing element.
    // That index holds with or without a top corner curve earlier in the path.
    QVERIFY(nearPoint(shape.at(shape.size() - 3).point, {endX, 0}));
}

void tst_NotchShoulderGeometry::beamPathIsTheFlareAlone()
{
    const QList<PathElement> beam = beamPath(QRectF(5, 5, 14, 10), false, 12, 4);
    QCOMPARE(kinds(beam), (QList<ElementKind>{ElementKind::moveTo, ElementKind::curveTo}));
    QVERIFY(nearPoint(beam[0].point, {19, 15})); // the right shoulder starts at its outer top corner
    QVERIFY(nearPoint(beam[1].point, {9, 5}));
    // The flare is 14 - 4 = 10 wide and radius 12 gives a tension of 0.75, so this is 19 - 7.5 =
    // 11.5. The beam runs from the top down, opposite to the outline, which swaps the roles of the
    // two control points.
    QVERIFY(nearPoint(beam[1].control1, {19 + (4 - 14) * 0.75, 15})); // leaves horizontally
    QVERIFY(nearPoint(beam[1].control2, {9, 5 + 10 * 0.75}));
}

void tst_NotchShoulderGeometry::referenceLengthIsTheSameOnBothSides_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("radius");
    QTest::newRow("14 × 10, radius 6") << QSizeF(14, 10) << 6.0;
    QTest::newRow("40 × 24, radius 0 (2 at least)") << QSizeF(40, 24) << 0.0;
    QTest::newRow("6 × 30, radius 20 (half the height at most)") << QSizeF(6, 30) << 20.0;
}

void tst_NotchShoulderGeometry::referenceLengthIsTheSameOnBothSides()
{
    QFETCH(QSizeF, size);
    QFETCH(double, radius);
    const double left = referenceLength(size, true, radius);
    const double right = referenceLength(size, false, radius);
    // The two sides are compared with each other, not with a fixed length: mirrored flares are
    // equally long.
    QVERIFY(left > 0);
    QVERIFY2(std::abs(left - right) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(left).arg(right)));
}

void tst_NotchShoulderGeometry::dashPattern_data()
{
    QTest::addColumn<HoverBeamAnimation>("animation");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("dash");
    QTest::addColumn<double>("headDash");
    QTest::addColumn<double>("cap");
    // dash = min(c s, max(q s L, n)); n 7 at scale 1, 3 at 0.38.
    QTest::newRow("comet, L 100") << HoverBeamAnimation::comet << 100.0 << 16.0 << 6.08 << 30.0;
    // The share of the length is too small here: 0.16 × 20 = 3.2 is raised to 7, and the head's
    // 0.16 × 0.38 × 20 = 1.216 to 3. At 400 the share of 64 is cut to 30, and the head's 24.32 to
    // 30 × 0.38 = 11.4.
    QTest::newRow("comet, L 20: the smallest dash") << HoverBeamAnimation::comet << 20.0 << 7.0 << 3.0 << 30.0;
    QTest::newRow("comet, L 400: the cap") << HoverBeamAnimation::comet << 400.0 << 30.0 << 11.4 << 30.0;
    QTest::newRow("subtle, L 100") << HoverBeamAnimation::subtle << 100.0 << 12.0 << 4.56 << 24.0;
    QTest::newRow("processing, L 100") << HoverBeamAnimation::processing << 100.0 << 22.0 << 8.36 << 38.0;
    QTest::newRow("pulse, L 100") << HoverBeamAnimation::pulse << 100.0 << 20.0 << 7.6 << 34.0;
    QTest::newRow("spark, L 100") << HoverBeamAnimation::spark << 100.0 << 9.0 << 3.42 << 18.0;
    QTest::newRow("longTrail, L 100") << HoverBeamAnimation::longTrail << 100.0 << 28.0 << 10.64 << 48.0;
    QTest::newRow("breathe, L 100") << HoverBeamAnimation::breathe << 100.0 << 22.0 << 8.36 << 38.0;
    QTest::newRow("no length counts as 1") << HoverBeamAnimation::comet << 0.0 << 7.0 << 3.0 << 30.0;
}

void tst_NotchShoulderGeometry::dashPattern()
{
    QFETCH(HoverBeamAnimation, animation);
    QFETCH(double, length);
    QFETCH(double, dash);
    QFETCH(double, headDash);
    QFETCH(double, cap);
    // The qualifier is needed: inside the class, plain dashPattern names the test slot. The same
    // goes for scaleFactor below.
    const Dash coloured = NotchShoulderGeometry::dashPattern(animation, 1, length);
    const Dash head = NotchShoulderGeometry::dashPattern(animation, 0.38, length);
    QVERIFY2(near(coloured.dash, dash), qPrintable(QString::number(coloured.dash)));
    QVERIFY2(near(head.dash, headDash), qPrintable(QString::number(head.dash)));
    // Both patterns total L + c, so the head and the dash travel together.
    const double total = std::max(length, 1.0) + cap;
    // For the comet at 100 the total is 130: a dash of 16 leaves 114 for the gap, the head's 6.08
    // leaves 123.92. The cap enters both totals unscaled; scaling it for the head would give the
    // patterns different repeats, and they would drift apart.
    QVERIFY(near(coloured.total(), total));
    QVERIFY(near(head.total(), total));
}

void tst_NotchShoulderGeometry::period_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("seconds");
    QTest::newRow("speed 1") << 1.0 << 3.0;
    QTest::newRow("speed 2") << 2.0 << 1.5;
    // The rows fit 3 / speed with the speed held at 0.4 or more: 3 / 0.4 = 7.5. The floor also
    // keeps a speed of 0 from dividing by zero and a negative one from giving a negative period.
    QTest::newRow("speed 0.4: the longest") << 0.4 << 7.5;
    QTest::newRow("speed 0.1 is held at 0.4") << 0.1 << 7.5;
    QTest::newRow("speed 0") << 0.0 << 7.5;
    QTest::newRow("negative speed") << -3.0 << 7.5;
}

void tst_NotchShoulderGeometry::period()
{
    QFETCH(double, speed);
    QFETCH(double, seconds);
    QVERIFY(near(beamPeriod(speed), seconds));
}

void tst_NotchShoulderGeometry::phaseFollowsTheWallClock()
{
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    // The phase is the time since the start of 2001 UTC modulo the period: 4.5 s with a period of
    // 3 gives 1.5, and 7 s with 7.5 stays 7. One second before the reference must give 2, where a
    // plain fmod would give -1.
    QVERIFY(near(beamPhase(reference, 3), 0));
    QVERIFY(near(beamPhase(reference.addMSecs(4500), 3), 1.5));
    QVERIFY(near(beamPhase(reference.addSecs(7), 7.5), 7));
    // Times in another zone are the same instants.
    QVERIFY(near(beamPhase(reference.addMSecs(4500).toTimeZone(QTimeZone(3600)), 3), 1.5));
    // Before the reference the phase still lies within the period.
    QVERIFY(near(beamPhase(reference.addSecs(-1), 3), 2));
    // Two beams started at different times stand at the same phase at the same instant.
    const QDateTime now(QDate(2026, 12, 14), QTime(8, 0, 1, 250), Qt::UTC);
    // The whole days and the eight hours are multiples of 1.5 s, so 1.25 s is left as the phase,
    // well away from the ends where rounding could wrap it.
    const double phase = beamPhase(now, 1.5);
    QVERIFY(phase >= 0 && phase < 1.5);
    // About 819 million seconds lie between the reference and this instant. Doubles of that size
    // are some 1.2e-7 apart, so the tolerance is wider than the default.
    QVERIFY(near(beamPhase(now.addMSecs(1500), 1.5), phase, 1e-6));
}

void tst_NotchShoulderGeometry::scaleFactor_data()
{
    QTest::addColumn<std::optional<double>>("window");
    QTest::addColumn<std::optional<double>>("screen");
    QTest::addColumn<double>("factor");
    QTest::newRow("the window's") << std::optional(1.5) << std::optional(1.0) << 1.5;
    QTest::newRow("no window: the primary screen's") << std::optional<double>() << std::optional(1.0) << 1.0;
    QTest::newRow("neither: 2") << std::optional<double>() << std::optional<double>() << 2.0;
}

void tst_NotchShoulderGeometry::scaleFactor()
{
    QFETCH(std::optional<double>, window);
    QFETCH(std::optional<double>, screen);
    QFETCH(double, factor);
    QCOMPARE(NotchShoulderGeometry::scaleFactor(window, screen), factor);
}

void tst_NotchShoulderGeometry::beamColours_data()
{
    QTest::addColumn<HoverBeamGradient>("style");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("accent") << HoverBeamGradient::accent << QColor::fromRgbF(0.84f, 1.0f, 0.38f);
    QTest::newRow("mono") << HoverBeamGradient::mono << QColor(Qt::white);
    QTest::newRow("spectrum") << HoverBeamGradient::spectrum << QColor::fromRgbF(0.35f, 0.78f, 0.98f);
    QTest::newRow("gemini draws as spectrum") << HoverBeamGradient::gemini << QColor::fromRgbF(0.35f, 0.78f, 0.98f);
    QTest::newRow("ember") << HoverBeamGradient::ember << QColor::fromRgbF(1.0f, 0.45f, 0.18f);
    QTest::newRow("prism") << HoverBeamGradient::prism << QColor::fromRgbF(0.55f, 0.75f, 1.0f);
}

void tst_NotchShoulderGeometry::beamColours()
{
    QFETCH(HoverBeamGradient, style);
    QFETCH(QColor, colour);
    // The loop below walks the enum's table rather than the test rows, so a listed style without a
    // row still has its opacity checked.
    QCOMPARE(NotchBeamStyle::beamColor(style), colour);
    // Every style has an opaque colour of its own.
    for (const auto &row : EnumTable<HoverBeamGradient>::entries)
        QCOMPARE(NotchBeamStyle::beamColor(row.value).alphaF(), 1.0f);
}

void tst_NotchShoulderGeometry::beamLayers_data()
{
    QTest::addColumn<HoverBeamAnimation>("animation");
    QTest::addColumn<double>("brightness");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("shadowOpacity");
    QTest::addColumn<double>("glowOpacity");
    QTest::addColumn<double>("headOpacity");
    QTest::addColumn<double>("headWidth");
    // At brightness 0.85 the comet's shadow is 0.66 × 0.85 = 0.561, the subtle one's 0.38 × 0.85 =
    // 0.323, and the head 1.15 × 0.85 = 0.9775. At brightness 2 these products pass 1 and are cut.
    QTest::newRow("comet, 0.85, shown") << HoverBeamAnimation::comet << 0.85 << true << 0.561 << 0.85 << 0.9775 << 2.0;
    QTest::newRow("subtle, 0.85, shown") << HoverBeamAnimation::subtle << 0.85 << true << 0.323 << 0.85 << 0.9775 << 1.5;
    QTest::newRow("comet, 2, shown: capped at 1") << HoverBeamAnimation::comet << 2.0 << true << 1.0 << 1.0 << 1.0 << 2.0;
    // Hiding brings the layer opacities to 0 but leaves the widths and the strokes' own alphas as
    // they were.
    QTest::newRow("comet, hidden") << HoverBeamAnimation::comet << 0.85 << false << 0.0 << 0.0 << 0.0 << 2.0;
}

void tst_NotchShoulderGeometry::beamLayers()
{
    QFETCH(HoverBeamAnimation, animation);
    QFETCH(double, brightness);
    QFETCH(bool, visible);
    QFETCH(double, shadowOpacity);
    QFETCH(double, glowOpacity);
    QFETCH(double, headOpacity);
    QFETCH(double, headWidth);
    // Spread 5, width 2.
    const NotchBeamStyle::Layers layers =
        NotchBeamStyle::layers(HoverBeamGradient::accent, animation, brightness, 5, 2, visible);
    QVERIFY(near(layers.shadowOpacity, shadowOpacity));
    QVERIFY(near(layers.glowOpacity, glowOpacity));
    QVERIFY(near(layers.headOpacity, headOpacity));
    QVERIFY(near(layers.headWidth, headWidth));
    QVERIFY(near(layers.baseOpacity, visible ? 1 : 0));
    // The glow adds 0.45 × spread, 2.25 for a spread of 5, but at least 2: the spread of 1 at the
    // end would add 0.45 and adds 2, hence 4. The shadow radius is 1.5 × 5.
    QVERIFY(near(layers.glowWidth, 2 + 2.25));
    QVERIFY(near(layers.shadowRadius, 7.5));
    // The stroke's alpha is separate from the layer's opacity: 0.45 × 0.85 + 0.3 = 0.6825. QColor
    // stores components in 16 bits, in steps of about 1.5e-5, so the default tolerance would be
    // too narrow.
    QVERIFY(near(layers.glowStroke.alphaF(), std::min(0.45 * brightness + 0.3, 1.0), 1e-3));
    QCOMPARE(layers.shadowColor, NotchBeamStyle::beamColor(HoverBeamGradient::accent));
    QVERIFY(std::abs(layers.baseStroke.alphaF() - 0.14) < 1e-3);
    QVERIFY(std::abs(layers.headStroke.alphaF() - 0.92) < 1e-3);
    // A thin beam keeps a glow line of at least 2 beyond its width.
    QVERIFY(near(NotchBeamStyle::layers(HoverBeamGradient::accent, animation, 1, 1, 2, true).glowWidth, 4));
}

void tst_NotchShoulderGeometry::svgPathFlipsOnce()
{
    // An element lists its end point before its control points, while SVG writes the two controls
    // first and the end point last.
    const QList<PathElement> path{{ElementKind::moveTo, {0, 10}, {}, {}},
                                  {ElementKind::lineTo, {14, 10}, {}, {}},
                                  {ElementKind::curveTo, {14, 0}, {14, 5}, {12.5, 0}},
                                  {ElementKind::closeSubpath, {}, {}, {}}};
    // A height of 16 turns y into 16 - y: 10 becomes 6, 5 becomes 11 and 0 becomes 16. Without a
    // height, y is written as it stands.
    QCOMPARE(svgPathData(path, 16.0), QStringLiteral("M 0 6 L 14 6 C 14 11 12.5 16 14 16 Z"));
    QCOMPARE(svgPathData(path), QStringLiteral("M 0 10 L 14 10 C 14 5 12.5 0 14 0 Z"));
}

} // namespace NotchShoulderGeometryTest

QTEST_GUILESS_MAIN(NotchShoulderGeometryTest::tst_NotchShoulderGeometry)
#include "tst_NotchShoulderGeometry.moc"
