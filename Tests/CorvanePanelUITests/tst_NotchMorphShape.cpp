/*
 * Checks the shape that draws the panel's chassis and the six-number vector used to animate it.
 * The outline tests turn a shape and a rectangle into a painter path, then look at its bounds, its
 * first point and which points lie inside. The vector tests cover the arithmetic, the comparison
 * and the trip from shape to vector and back. Values are listed as top leading, top trailing,
 * bottom leading, bottom trailing, bloom, inset in both types.
 */
#include "CorvanePanelUI/Shape/NotchMorphShape.h"

#include <QtTest/QTest>

namespace NotchMorphShapeTest {

namespace {

// The outline's extent and the points it passes through, read back from the path.
bool passesThrough(const QPainterPath &path, QPointF point)
{
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        // qFuzzyCompare is relative and hardly ever matches when one side is 0, so both sides are
        // shifted by 1. The corners looked for here have coordinates of 0.
        if (qFuzzyCompare(element.x + 1, point.x() + 1) && qFuzzyCompare(element.y + 1, point.y() + 1))
            return true;
    }
    return false;
}

} // namespace

/// The chassis outline: clamped radii, bloom, inset, and its animatable vector.
class tst_NotchMorphShape : public QObject
{
    Q_OBJECT

private slots:
    void outline_data();
    void outline();
    void compactOutlineHasSquareTopCorners();
    void insetAddsToTheInsetOnly();
    void vectorArithmetic();
    void vectorsDifferInAnyComponent_data();
    void vectorsDifferInAnyComponent();
    void animatableDataRoundTrips();
};

// The path begins where the top left corner ends, so the start column reveals the radius in use:
// 20 is cut to 30 / 2 = 15 and the start is (15, 0). With bloom 1 the left edge moves to -5 and
// the radius grows to 4 + 6 = 10, giving x = 5. With bloom 2 the edge is at -10 and the radius is
// held at 60 / 2 = 30, giving x = 20. Bloom leaves top and bottom where they are.
void tst_NotchMorphShape::outline_data()
{
    QTest::addColumn<NotchMorphShape>("shape");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QPointF>("start");

    QTest::newRow("radii of 20 on 100 × 30 become 15")
        << NotchMorphShape{20, 20, 20, 20, 0, 0} << QRectF(0, 0, 100, 30) << QRectF(0, 0, 100, 30)
        << QPointF(15, 0);
    QTest::newRow("bloom 1 on 200 wide flares 5 each side, radii + 6")
        << NotchMorphShape{4, 4, 4, 4, 1, 0} << QRectF(0, 0, 200, 100) << QRectF(-5, 0, 210, 100)
        << QPointF(-5 + 10, 0);
    QTest::newRow("bloom clamps against the unflared size")
        << NotchMorphShape{40, 40, 40, 40, 2, 0} << QRectF(0, 0, 200, 60) << QRectF(-10, 0, 220, 60)
        << QPointF(-10 + 30, 0);
    QTest::newRow("inset 2 shrinks every side")
        << NotchMorphShape{0, 0, 0, 0, 0, 2} << QRectF(0, 0, 100, 40) << QRectF(2, 2, 96, 36) << QPointF(2, 2);
    QTest::newRow("zero radii give sharp corners")
        << NotchMorphShape{} << QRectF(10, 10, 50, 20) << QRectF(10, 10, 50, 20) << QPointF(10, 10);
}

void tst_NotchMorphShape::outline()
{
    QFETCH(NotchMorphShape, shape);
    QFETCH(QRectF, rect);
    QFETCH(QRectF, bounds);
    QFETCH(QPointF, start);
    const QPainterPath path = shape.path(rect);
    QCOMPARE(path.boundingRect(), bounds);
    QCOMPARE(QPointF(path.elementAt(0).x, path.elementAt(0).y), start);
    QVERIFY(path.elementAt(0).isMoveTo());
}

void tst_NotchMorphShape::compactOutlineHasSquareTopCorners()
{
    const NotchMorphShape compact{0, 0, 12, 12, 0, 0};
    const QPainterPath path = compact.path(QRectF(0, 0, 220, 38));
    QVERIFY(passesThrough(path, {0, 0}));
    QVERIFY(passesThrough(path, {220, 0}));
    // With a radius of 12 the bottom left corner is centred on (12, 26). This point is about 16.3
    // away from that, so it falls outside the curve, while the matching points at the top lie
    // inside.
    QVERIFY(!path.contains(QPointF(0.5, 37.5)));
    QVERIFY(!path.contains(QPointF(219.5, 37.5)));
    QVERIFY(path.contains(QPointF(0.5, 0.5)));
    QVERIFY(path.contains(QPointF(219.5, 0.5)));
}

void tst_NotchMorphShape::insetAddsToTheInsetOnly()
{
    const NotchMorphShape shape{1, 2, 3, 4, 0.5, 2};
    // Insets add up, 2 + 0.5 = 2.5, and the radii stay as given. The result is a new shape; the
    // const original is untouched.
    const NotchMorphShape inset = shape.inset(0.5);
    QCOMPARE(inset.insetAmount, 2.5);
    QCOMPARE(inset.topLeading, 1.0);
    QCOMPARE(inset.topTrailing, 2.0);
    QCOMPARE(inset.bottomLeading, 3.0);
    QCOMPARE(inset.bottomTrailing, 4.0);
    QCOMPARE(inset.bloom, 0.5);
}

void tst_NotchMorphShape::vectorArithmetic()
{
    const NotchMorphVector a{1, 2, 3, 4, 5, 6};
    const NotchMorphVector b{6, 5, 4, 3, 2, 1};
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE(a + b, (NotchMorphVector{7, 7, 7, 7, 7, 7}));
    QCOMPARE(a - a, NotchMorphVector::zero());
    QCOMPARE(a * 2.0, (NotchMorphVector{2, 4, 6, 8, 10, 12}));
    NotchMorphVector scaled = a;
    scaled.scale(0.5);
    QCOMPARE(scaled, (NotchMorphVector{0.5, 1, 1.5, 2, 2.5, 3}));
    NotchMorphVector sum = a;
    sum += b;
    sum -= b;
    QCOMPARE(sum, a);
    // 1 + 4 + 9 + 16 + 25 + 36 = 91, so bloom and inset count as much as the radii do.
    QCOMPARE(a.magnitudeSquared(), 91.0);
    QCOMPARE(NotchMorphVector::zero() * 42.0, NotchMorphVector::zero());
}

void tst_NotchMorphShape::vectorsDifferInAnyComponent_data()
{
    QTest::addColumn<int>("component");
    for (int component = 0; component < 6; ++component)
        QTest::addRow("component %d", component) << component;
}

void tst_NotchMorphShape::vectorsDifferInAnyComponent()
{
    QFETCH(int, component);
    NotchMorphVector changed;
    // The order matches the vector's own, and the row number picks one field to change. A
    // comparison that forgot bloom, for instance, would fail on component 4 alone. The array's
    // length and the loop bound of 6 in the data slot have to stay equal.
    qreal *fields[] = {&changed.topLeading, &changed.topTrailing, &changed.bottomLeading,
                       &changed.bottomTrailing, &changed.bloom, &changed.inset};
    *fields[component] = 1;
    QVERIFY(changed != NotchMorphVector::zero());
}

void tst_NotchMorphShape::animatableDataRoundTrips()
{
    NotchMorphShape shape;
    // Six different values, so two fields swapped in either direction would show.
    shape.setAnimatableData({1, 2, 3, 4, 5, 6});
    QCOMPARE(shape, (NotchMorphShape{1, 2, 3, 4, 5, 6}));
    QCOMPARE(shape.animatableData(), (NotchMorphVector{1, 2, 3, 4, 5, 6}));
}

} // namespace NotchMorphShapeTest

QTEST_GUILESS_MAIN(NotchMorphShapeTest::tst_NotchMorphShape)
#include "tst_NotchMorphShape.moc"
