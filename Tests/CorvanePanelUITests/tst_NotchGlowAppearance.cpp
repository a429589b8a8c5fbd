/*
 * Checks the numbers and colours behind the ambient glow, with no window or event loop. Layer
 * settings come from a palette, spread, brightness and pulse speed. Pulse timing, blur reach and
 * edge scaling are then tested as separate steps, each from plain inputs. The last two tests cover
 * the outline as a list of path elements and the blending of two such lists. Slots ending in _data
 * fill a table, and Qt Test runs the slot of the same name once for each row.
 */
#include "CorvanePanelUI/Views/NotchGlowAppearance.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace NotchGlowAppearance;
namespace NotchGlowAppearanceTest {

using Kind = PathElement::Kind;

namespace {

// The tolerance is absolute, so it also works for an expected 0, where a relative comparison would
// not. Two infinities do not compare as near, because their difference is NaN; infinite durations
// are therefore tested with std::isinf.
bool glowNear(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

bool glowNearPoint(QPointF a, QPointF b)
{
    return glowNear(a.x(), b.x()) && glowNear(a.y(), b.y());
}

} // namespace

/// The ambient glow's palettes, shadows, pulses, hover shadow and outline.
class tst_NotchGlowAppearance : public QObject
{
    Q_OBJECT

private slots:
    void palettes_data();
    void palettes();
    void everyPaletteGivesThreeColours();
    void ambientLayers_data();
    void ambientLayers();
    void noPulseSpeedStandsStill();
    void hoverLayer();
    void whenThingsMove();
    void pulseAt_data();
    void pulseAt();
    void blurRadius_data();
    void blurRadius();
    void radiusScaleMovesEachEdge();
    void outlineRoundsTheVisualTopWithTheTopRadii();
    void interpolation();
};

// Pins five palettes to exact colours. The remaining ones are covered more loosely by
// everyPaletteGivesThreeColours, so a changed shade there passes as long as the primaries stay
// distinct.
void tst_NotchGlowAppearance::palettes_data()
{
    QTest::addColumn<GlowPalette>("palette");
    QTest::addColumn<QColor>("primary");
    QTest::addColumn<QColor>("secondary");
    QTest::addColumn<QColor>("lower");
    const auto rgb = [](float r, float g, float b) { return QColor::fromRgbF(r, g, b); };
    const QColor white = rgb(1, 1, 1);
    QTest::newRow("aurora") << GlowPalette::aurora << rgb(0.65f, 1.0f, 0.2f) << rgb(0.0f, 0.9f, 0.55f)
                            << rgb(0.0f, 0.75f, 1.0f);
    QTest::newRow("lime") << GlowPalette::lime << rgb(0.35f, 1.0f, 0.15f) << rgb(0.84f, 1.0f, 0.38f) << white;
    QTest::newRow("pearl") << GlowPalette::pearl << white << rgb(0.75f, 0.85f, 1.0f) << rgb(0.55f, 0.7f, 1.0f);
    QTest::newRow("ember") << GlowPalette::ember << rgb(1.0f, 0.25f, 0.15f) << rgb(1.0f, 0.55f, 0.1f)
                           << rgb(1.0f, 0.8f, 0.35f);
    QTest::newRow("solar") << GlowPalette::solar << rgb(1.0f, 0.85f, 0.25f) << rgb(1.0f, 0.55f, 0.15f) << white;
}

void tst_NotchGlowAppearance::palettes()
{
    QFETCH(GlowPalette, palette);
    QFETCH(QColor, primary);
    QFETCH(QColor, secondary);
    QFETCH(QColor, lower);
    const std::array<QColor, 3> colours = paletteColors(palette);
    QCOMPARE(colours[0], primary);
    QCOMPARE(colours[1], secondary);
    QCOMPARE(colours[2], lower);
}

void tst_NotchGlowAppearance::everyPaletteGivesThreeColours()
{
    QSet<QRgb> primaries;
    // Walks the enum's own table, so a palette added to it is checked without touching this loop.
    // The row's raw name is the failure message and tells which palette broke.
    for (const auto &row : EnumTable<GlowPalette>::entries) {
        const std::array<QColor, 3> colours = paletteColors(row.value);
        for (const QColor &colour : colours) {
            QVERIFY2(colour.isValid() && colour.alphaF() == 1.0f, row.raw);
        }
        primaries.insert(colours[0].rgb());
        // The ambient layers take them in order.
        for (int index = 0; index < 3; ++index)
            QCOMPARE(ambientLayer(row.value, index, 10, 0.5, 1).color, colours[static_cast<std::size_t>(index)]);
    }
    // The set drops duplicates, so two palettes sharing a primary colour would leave it one short.
    // Adding a palette means raising this count as well.
    QCOMPARE(primaries.size(), 10);
}

void tst_NotchGlowAppearance::ambientLayers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("delay");
    QTest::addColumn<double>("opacityTo");
    QTest::addColumn<double>("radiusFrom");
    QTest::addColumn<double>("radiusTo");
    QTest::addColumn<QPointF>("offsetTo");
    // Spread 10, brightness 0.5, pulse speed 2.
    QTest::newRow("primary") << 0 << 0.34 << 11.0 << QPointF(-0.8, -0.4) << 1.7 << 0.0 << 0.4352 << 8.14 << 13.64
                             << QPointF(-1.2, -0.6 + 3);
    QTest::newRow("secondary") << 1 << 0.25 << 8.6 << QPointF(1.0, -0.3) << 1.975 << 0.7 << 0.32 << 8.6 << 8.6
                               << QPointF(1.5, -0.45 + 3);
    QTest::newRow("lower") << 2 << 0.19 << 13.4 << QPointF(0, -1.2) << 2.25 << 1.4 << 0.2432 << 13.4 << 13.4
                           << QPointF(0, -1.8 + 3);
}

void tst_NotchGlowAppearance::ambientLayers()
{
    QFETCH(int, index);
    QFETCH(double, opacity);
    QFETCH(double, radius);
    QFETCH(QPointF, offset);
    QFETCH(double, duration);
    QFETCH(double, delay);
    QFETCH(double, opacityTo);
    QFETCH(double, radiusFrom);
    QFETCH(double, radiusTo);
    QFETCH(QPointF, offsetTo);
    const AmbientLayer layer = ambientLayer(GlowPalette::aurora, index, 10, 0.5, 2);
    QVERIFY2(glowNear(layer.opacity, opacity), qPrintable(QString::number(layer.opacity)));
    QVERIFY(glowNear(layer.radius, radius));
    QVERIFY(glowNearPoint(layer.offset, offset));
    QVERIFY(glowNear(layer.pulseDuration, duration));
    QVERIFY(glowNear(layer.pulseDelay, delay));
    // The pulse starts at the same share of the resting opacity in all three layers, so it needs
    // no column: 0.58 × 0.34 = 0.1972 for the primary.
    QVERIFY(glowNear(layer.pulseOpacityFrom, 0.58 * opacity));
    QVERIFY2(glowNear(layer.pulseOpacityTo, opacityTo), qPrintable(QString::number(layer.pulseOpacityTo)));
    QVERIFY(glowNear(layer.pulseRadiusFrom, radiusFrom));
    QVERIFY(glowNear(layer.pulseRadiusTo, radiusTo));
    QVERIFY(glowNearPoint(layer.pulseOffsetTo, offsetTo));
    // A bright glow pulses up to full strength, no further.
    QVERIFY(glowNear(ambientLayer(GlowPalette::aurora, index, 10, 3, 2).pulseOpacityTo, 1));
}

// A zero or negative speed must give an infinite duration rather than a zero or negative one. The
// pair to this is the "no pulse speed" row of pulseAt_data, where an infinite duration holds the
// pulse at 0.
void tst_NotchGlowAppearance::noPulseSpeedStandsStill()
{
    QVERIFY(std::isinf(ambientLayer(GlowPalette::ocean, 0, 10, 0.5, 0).pulseDuration));
    QVERIFY(std::isinf(ambientLayer(GlowPalette::ocean, 2, 10, 0.5, -1).pulseDuration));
}

void tst_NotchGlowAppearance::hoverLayer()
{
    // The namespace is spelled out because inside this member function the bare name would find
    // the test slot instead. The same holds for pulseAt and blurRadius below.
    const HoverLayer lowered = NotchGlowAppearance::hoverLayer(GlowPalette::candy, 10, false);
    const HoverLayer raised = NotchGlowAppearance::hoverLayer(GlowPalette::candy, 10, true);
    QCOMPARE(lowered.color, paletteColors(GlowPalette::candy)[0]);
    QVERIFY(glowNear(lowered.opacity, 0));
    QVERIFY(glowNear(raised.opacity, 0.55));
    // Raising widens the radius from 11 to 12.8 as well as bringing the opacity up from 0, so the
    // shadow grows while it fades in.
    QVERIFY(glowNear(lowered.radius, 11));
    QVERIFY(glowNear(raised.radius, 12.8));
    QVERIFY(glowNearPoint(raised.offset, QPointF(0, -0.6)));
}

void tst_NotchGlowAppearance::whenThingsMove()
{
    // Either flag alone brings the transition down to 0 seconds, which makes the change immediate.
    QCOMPARE(hoverTransitionDuration(false, false), 0.18);
    QCOMPARE(hoverTransitionDuration(true, false), 0.0);
    QCOMPARE(hoverTransitionDuration(false, true), 0.0);

    // The one combination that runs; each line after it flips a single argument, so a condition
    // that is ignored shows up on its own line.
    QVERIFY(pulseRuns(true, false, false, true));
    QVERIFY(!pulseRuns(false, false, false, true)); // switched off
    QVERIFY(!pulseRuns(true, true, false, true));   // reduce motion
    QVERIFY(!pulseRuns(true, false, true, true));   // saving energy
    QVERIFY(!pulseRuns(true, false, false, false)); // window not shown
}

void tst_NotchGlowAppearance::pulseAt_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("expected");
    // Ease in and out: a quarter of the way in time is 0.129 of the way.
    const double quarter = 0.1292;
    const double never = std::numeric_limits<double>::infinity();
    QTest::newRow("as it begins") << 0.0 << 2.0 << 0.0;
    QTest::newRow("a quarter of the way there") << 0.5 << 2.0 << quarter;
    QTest::newRow("half way there") << 1.0 << 2.0 << 0.5;
    QTest::newRow("at the far end") << 2.0 << 2.0 << 1.0;
    QTest::newRow("half way back") << 3.0 << 2.0 << 0.5;
    QTest::newRow("three quarters of the way back") << 3.5 << 2.0 << quarter;
    QTest::newRow("back at the near end") << 4.0 << 2.0 << 0.0;
    QTest::newRow("a lap later") << 4.5 << 2.0 << quarter;
    // Negative time rests at 0 instead of being folded into an earlier lap.
    QTest::newRow("before it begins") << -1.0 << 2.0 << 0.0;
    QTest::newRow("no pulse speed") << 1.0 << never << 0.0;
    QTest::newRow("no duration") << 1.0 << 0.0 << 0.0;
}

void tst_NotchGlowAppearance::pulseAt()
{
    QFETCH(double, seconds);
    QFETCH(double, duration);
    QFETCH(double, expected);
    // The tolerance is wider than glowNear's because the quarter value is written to four decimals
    // only.
    QVERIFY2(std::abs(NotchGlowAppearance::pulseAt(seconds, duration) - expected) < 0.001,
             qPrintable(QString::number(NotchGlowAppearance::pulseAt(seconds, duration))));
}

// The reach is twice the radius in pixels, held at 64: 11 × 2 = 22, doubled to 44 at scale 2,
// while 40 × 2 = 80 is cut to 64. A radius of 0.3 doubles to 0.6 and still gives one pixel, so a
// thin blur does not vanish; zero and below give none.
void tst_NotchGlowAppearance::blurRadius_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("reach");
    QTest::newRow("11 points at 1") << 11.0 << 1.0 << 22;
    QTest::newRow("11 points at 2: in pixels") << 11.0 << 2.0 << 44;
    QTest::newRow("40 points at 1: held at 64") << 40.0 << 1.0 << 64;
    QTest::newRow("0.3 points: one pixel") << 0.3 << 1.0 << 1;
    QTest::newRow("no radius: no blur") << 0.0 << 1.0 << 0;
    QTest::newRow("negative radius: no blur") << -2.0 << 1.0 << 0;
}

void tst_NotchGlowAppearance::blurRadius()
{
    QFETCH(double, radius);
    QFETCH(double, scale);
    QFETCH(int, reach);
    QCOMPARE(NotchGlowAppearance::blurRadius(radius, scale), reach);
}

void tst_NotchGlowAppearance::radiusScaleMovesEachEdge()
{
    // A 200 × 40 panel whose glow should reach 3 points further on every side.
    const QSizeF scale = radiusScale(QSizeF(200, 40), 10, 13);
    QVERIFY(glowNear(scale.width() * 200, 206));
    QVERIFY(glowNear(scale.height() * 40, 46));
    QCOMPARE(radiusScale(QSizeF(200, 40), 10, 10), QSizeF(1, 1));
    // An empty panel keeps a factor of 1, since its size cannot be divided by.
    QCOMPARE(radiusScale(QSizeF(0, 0), 10, 13), QSizeF(1, 1));
    // Pulling in 10 points from both ends of a height of 4 would leave -16, so the factor stops at
    // 0.
    QVERIFY(radiusScale(QSizeF(20, 4), 10, 0).height() == 0); // never turned inside out
}

void tst_NotchGlowAppearance::outlineRoundsTheVisualTopWithTheTopRadii()
{
    // y grows downwards: the panel's visual top is its smaller y. Top radius 4, bottom 12.
    const QList<PathElement> path = outline(QRectF(16, 0, 220, 38), 4, 12, 6, 10);
    QCOMPARE(path.size(), 10);
    QCOMPARE(path.first().kind, Kind::moveTo);
    QCOMPARE(path.last().kind, Kind::closeSubpath);
    QList<QPointF> points;
    for (const PathElement &element : path) {
        // The closing element carries no position of its own, and its default point would
        // otherwise be taken for a corner.
        if (element.kind != Kind::closeSubpath)
            points.append(element.point);
    }
    // The outline's corners, each end of each corner curve.
    QVERIFY(points.contains(QPointF(16 + 4, 0)));       // top left, radius 4
    QVERIFY(points.contains(QPointF(16, 4)));
    QVERIFY(points.contains(QPointF(236 - 6, 0)));      // top right, radius 6
    QVERIFY(points.contains(QPointF(16 + 12, 38)));     // bottom left, radius 12
    QVERIFY(points.contains(QPointF(236, 38 - 10)));    // bottom right, radius 10
}

void tst_NotchGlowAppearance::interpolation()
{
    // The top radii are 0 on one side and 10 on the other. Both outlines must still have the same
    // sequence of elements, or the blend would fall back to the target and the half-way checks
    // would fail.
    const QList<PathElement> from = outline(QRectF(0, 0, 100, 40), 0, 12, 0, 12);
    const QList<PathElement> to = outline(QRectF(0, 0, 300, 200), 10, 20, 10, 20);
    QCOMPARE(interpolated(from, to, 0), from);
    QCOMPARE(interpolated(from, to, 1), to);
    const QList<PathElement> half = interpolated(from, to, 0.5);
    QVERIFY(glowNearPoint(half[1].point, (from[1].point + to[1].point) / 2));
    QVERIFY(glowNearPoint(half[2].control1, (from[2].control1 + to[2].control1) / 2));
    // Paths of another make jump to the target.
    const QList<PathElement> other{{Kind::moveTo, {0, 0}, {}, {}}, {Kind::closeSubpath, {}, {}, {}}};
    // Two elements cannot be paired with ten, so the target is returned whole even at 0.5. An
    // empty starting path is treated the same way.
    QCOMPARE(interpolated(other, to, 0.5), to);
    QCOMPARE(interpolated({}, to, 0.5), to);
}

} // namespace NotchGlowAppearanceTest

// Colours, points and sizes need no GUI application, so a core application is enough. The moc
// output is included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(NotchGlowAppearanceTest::tst_NotchGlowAppearance)
#include "tst_NotchGlowAppearance.moc"
