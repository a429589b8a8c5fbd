/*
 * Checks the outline that NotchHaloPath::make builds for a rectangle with four separately rounded
 * corners. Two tests compare the whole element list with one written by hand, while the table test
 * reads the radii back from the end points of the straight edges. Each tested path has ten
 * elements: a move, four pairs of line and curve, and a close. The bottom edge lies at the
 * smallest y, so y grows upwards.
 */
#include "CorvaneModels/Geometry/NotchHaloPath.h"
#include "TestValues.h"

#include <QtTest/QTest>

#include <limits>

namespace NotchHaloPathTest {

namespace {

// Share of a radius by which a control point lies past the end of its straight edge, towards the
// corner. For radius 6 next to x = 94 that gives about 94 + 3.31 = 97.31.
constexpr qreal k = 0.5522847498307936;
constexpr qreal infinity = std::numeric_limits<qreal>::infinity();

using Kind = PathElement::Kind;

PathElement move(qreal x, qreal y) { return {Kind::moveTo, {x, y}, {}, {}}; }
PathElement line(qreal x, qreal y) { return {Kind::lineTo, {x, y}, {}, {}}; }
// The end point comes before the two control points, unlike QPainterPath::cubicTo(), which takes
// it last.
PathElement curve(QPointF to, QPointF c1, QPointF c2) { return {Kind::curveTo, to, c1, c2}; }
PathElement close() { return {Kind::closeSubpath, {}, {}, {}}; }

QByteArray describePath(const QList<PathElement> &path)
{
    QByteArray text;
    for (const PathElement &e : path) {
        text += QByteArray::number(int(e.kind)) + " (" + QByteArray::number(e.point.x()) + ", "
            + QByteArray::number(e.point.y()) + ") c1 (" + QByteArray::number(e.control1.x())
            + ", " + QByteArray::number(e.control1.y()) + ") c2 ("
            + QByteArray::number(e.control2.x()) + ", " + QByteArray::number(e.control2.y())
            + ")\n";
    }
    return text;
}

} // namespace

class tst_NotchHaloPath : public QObject {
    Q_OBJECT

private slots:
    void outlineOfAWideRectangle();
    void sharpCornersDegenerateToTheCorner();
    void radiiAreLimited_data();
    void radiiAreLimited();
};

void tst_NotchHaloPath::outlineOfAWideRectangle()
{
    // Top radii of 50 limited to half of the 20-point height.
    const QList<PathElement> path = NotchHaloPath::make(QRectF(0, 0, 100, 20), 50, 50, 6, 6);
    // Starts just after the bottom left corner and runs along y = 0, up the right side and back
    // along y = 20. The radius arguments come top first, so the two 6s, given last, shape the
    // corners at y = 0.
    const QList<PathElement> expected{
        move(6, 0),
        line(94, 0),
        curve({100, 6}, {94 + 6 * k, 0}, {100, 6 - 6 * k}),
        line(100, 10),
        curve({90, 20}, {100, 10 + 10 * k}, {90 + 10 * k, 20}),
        line(10, 20),
        curve({0, 10}, {10 - 10 * k, 20}, {0, 10 + 10 * k}),
        line(0, 6),
        curve({6, 0}, {0, 6 - 6 * k}, {6 - 6 * k, 0}),
        close(),
    };
    QVERIFY2(path == expected, "actual:\n" + describePath(path) + "expected:\n" + describePath(expected));
}

void tst_NotchHaloPath::sharpCornersDegenerateToTheCorner()
{
    // Zero radii keep the curves, with all three points on the corner, so an element's position in
    // the list does not depend on the radii.
    const QRectF rect(10, 30, 80, 40);
    const QList<PathElement> path = NotchHaloPath::make(rect, 0, 0, 0, 0);
    const QList<PathElement> expected{
        move(10, 30),
        line(90, 30), curve({90, 30}, {90, 30}, {90, 30}),
        line(90, 70), curve({90, 70}, {90, 70}, {90, 70}),
        line(10, 70), curve({10, 70}, {10, 70}, {10, 70}),
        line(10, 30), curve({10, 30}, {10, 30}, {10, 30}),
        close(),
    };
    QVERIFY2(path == expected, "actual:\n" + describePath(path) + "expected:\n" + describePath(expected));
}

void tst_NotchHaloPath::radiiAreLimited_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QList<qreal>>("radii"); // top left, top right, bottom left, bottom right
    QTest::addColumn<QList<qreal>>("limited");

    // The limit is half the shorter side, applied to each corner by itself: here 20 / 2 = 10,
    // which leaves the 6s alone.
    QTest::newRow("top radii limited to half the height")
        << QRectF(0, 0, 100, 20) << QList<qreal>{50, 50, 6, 6} << QList<qreal>{10, 10, 6, 6};
    QTest::newRow("tall rectangle limited by its width")
        << QRectF(5, 5, 20, 100) << QList<qreal>{30, 10, 11, 9} << QList<qreal>{10, 10, 10, 9};
    QTest::newRow("radii within limits kept")
        << QRectF(-40, 900, 200, 100) << QList<qreal>{12, 16, 4, 0}
        << QList<qreal>{12, 16, 4, 0};
    QTest::newRow("negative radius gives a sharp corner")
        << QRectF(0, 0, 100, 20) << QList<qreal>{-5, 4, 4, 4} << QList<qreal>{0, 4, 4, 4};
    QTest::newRow("NaN radius gives a sharp corner")
        << QRectF(0, 0, 100, 20) << QList<qreal>{4, notANumber, 4, 4} << QList<qreal>{4, 0, 4, 4};
    // Infinity counts as unusable and becomes 0; it is not cut to the limit of 10 as a large
    // finite radius is.
    QTest::newRow("infinite radius gives a sharp corner")
        << QRectF(0, 0, 100, 20) << QList<qreal>{4, 4, infinity, -infinity}
        << QList<qreal>{4, 4, 0, 0};
    QTest::newRow("empty rectangle")
        << QRectF(10, 10, 0, 0) << QList<qreal>{5, 5, 5, 5} << QList<qreal>{0, 0, 0, 0};
    // A negative width and height describe the same area as QRectF(0, 0, 100, 20), so the results
    // match the first row.
    QTest::newRow("rectangle given from its top-right corner")
        << QRectF(100, 20, -100, -20) << QList<qreal>{50, 50, 6, 6}
        << QList<qreal>{10, 10, 6, 6};
}

void tst_NotchHaloPath::radiiAreLimited()
{
    QFETCH(QRectF, rect);
    QFETCH(QList<qreal>, radii);
    QFETCH(QList<qreal>, limited);

    const QList<PathElement> path =
        NotchHaloPath::make(rect, radii[0], radii[1], radii[2], radii[3]);
    // Must come before the indexing below: a failed QCOMPARE returns from the slot, so a shorter
    // path is not read past its end.
    QCOMPARE(path.size(), 10);

    // Read each corner's radius back from where its straight edge ends.
    const QRectF r = rect.normalized();
    const qreal minX = r.x(), minY = r.y(), maxX = r.x() + r.width(), maxY = r.y() + r.height();
    // The limited radii keep the table's order, top left, top right, bottom left, bottom right,
    // while the path starts at the bottom; hence index 2 comes first.
    QCOMPARE(path[0].point, QPointF(minX + limited[2], minY));
    QCOMPARE(path[1].point, QPointF(maxX - limited[3], minY));
    QCOMPARE(path[3].point, QPointF(maxX, maxY - limited[1]));
    QCOMPARE(path[5].point, QPointF(minX + limited[0], maxY));
    QCOMPARE(path[7].point, QPointF(minX, minY + limited[2]));
    // The outline closes where it began.
    QCOMPARE(path[8].point, path[0].point);
    for (const PathElement &element : path) {
        QVERIFY(qIsFinite(element.point.x()) && qIsFinite(element.point.y()));
        QVERIFY(qIsFinite(element.control1.x()) && qIsFinite(element.control2.y()));
    }
}

} // namespace NotchHaloPathTest

QTEST_APPLESS_MAIN(NotchHaloPathTest::tst_NotchHaloPath)
#include "tst_NotchHaloPath.moc"
