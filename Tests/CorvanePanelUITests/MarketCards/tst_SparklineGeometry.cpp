#include "CorvanePanelUI/Cards/Markets/SparklineGeometry.h"
#include "CorvanePanelUI/Cards/Markets/SparklinePoints.h"

#include <QtTest/QSignalSpy>

#include <QtTest/QTest>

namespace SparklineGeometryTest {

/// Where the sparkline's points lie: a short series draws only the midline, a flat one runs
/// along the bottom edge, and the rest stretch from edge to edge between their lowest and
/// highest values.
class tst_SparklineGeometry : public QObject
{
    Q_OBJECT

private slots:
    void points_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<QPointF>>("points");

        // A frame of 100 by 44.
        QTest::newRow("no values: the midline only") << QList<double>{} << QList<QPointF>{};
        QTest::newRow("one value: the midline only") << QList<double>{5} << QList<QPointF>{};
        QTest::newRow("two values corner to corner")
            << QList<double>{1, 2} << QList<QPointF>{{0, 44}, {100, 0}};
        QTest::newRow("falling pair") << QList<double>{2, 1} << QList<QPointF>{{0, 0}, {100, 44}};
        QTest::newRow("flat series on the bottom edge")
            << QList<double>{7, 7, 7} << QList<QPointF>{{0, 44}, {50, 44}, {100, 44}};
        QTest::newRow("spread below 1e-9 is flat")
            << QList<double>{3, 3 + 5e-10} << QList<QPointF>{{0, 44}, {100, 44 - 5e-10 * 44}};
        QTest::newRow("five values between their extremes")
            << QList<double>{10, 20, 15, 30, 10}
            << QList<QPointF>{{0, 44}, {25, 22}, {50, 33}, {75, 0}, {100, 44}};
        QTest::newRow("negative values") << QList<double>{-4, 0, -2}
                                         << QList<QPointF>{{0, 44}, {50, 0}, {100, 22}};
    }
    void points()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<QPointF>, points);
        QCOMPARE(SparklineGeometry::showsMidline(values), values.size() < 2);
        const QList<QPointF> made = SparklineGeometry::points(values, 100, 44);
        QCOMPARE(made.size(), points.size());
        for (qsizetype i = 0; i < made.size(); ++i) {
            QVERIFY2(qAbs(made.at(i).x() - points.at(i).x()) < 1e-6, qPrintable(QString::number(i)));
            QVERIFY2(qAbs(made.at(i).y() - points.at(i).y()) < 1e-6, qPrintable(QString::number(i)));
        }
    }

    void fillClosesAlongTheBottom()
    {
        const QList<QPointF> fill = SparklineGeometry::fillPoints({1, 3, 2}, 80, 40);
        const QList<QPointF> expected{{0, 40}, {40, 0}, {80, 20}, {80, 40}, {0, 40}, {0, 40}};
        QCOMPARE(fill, expected);
        QVERIFY(SparklineGeometry::fillPoints({4}, 80, 40).isEmpty());
    }

    void followsTheFrame()
    {
        // The same series redrawn in a wider, lower frame keeps its shape.
        const QList<QPointF> made = SparklineGeometry::points({1, 2}, 300, 10);
        QCOMPARE(made, (QList<QPointF>{{0, 10}, {300, 0}}));
    }

    // The view's element gives the geometry's points for its series and frame, again on each
    // change, and the newest point for the dot.
    void elementFollowsItsInputs()
    {
        SparklinePoints element;
        QSignalSpy changed(&element, &SparklinePoints::inputChanged);
        QVERIFY(element.showsMidline());
        QCOMPARE(element.lastPoint(), QPointF());
        element.setWidth(80);
        element.setHeight(40);
        element.setValues({1, 3, 2});
        QCOMPARE(changed.size(), 3);
        QVERIFY(!element.showsMidline());
        QCOMPARE(element.points(), SparklineGeometry::points({1, 3, 2}, 80, 40));
        QCOMPARE(element.fillPoints(), SparklineGeometry::fillPoints({1, 3, 2}, 80, 40));
        QCOMPARE(element.lastPoint(), QPointF(80, 20));
        element.setValues({1, 3, 2});
        QCOMPARE(changed.size(), 3);
        element.setWidth(160);
        QCOMPARE(element.lastPoint(), QPointF(160, 20));
    }
};

} // namespace SparklineGeometryTest

QTEST_MAIN(SparklineGeometryTest::tst_SparklineGeometry)
#include "tst_SparklineGeometry.moc"
