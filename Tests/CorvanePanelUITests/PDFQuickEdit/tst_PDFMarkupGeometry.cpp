// The markup canvas's rules in page space: a stroke's box and path, a text box, which mark a
// press hits, the resize zone, a dragged frame, and the mapping between canvas and page.
#include "CorvanePanelUI/Bands/PDF/PDFMarkupLogic.h"
#include "CorvaneServices/PDF/PDFMarkGeometry.h"

#include <QtCore/QLineF>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

class tst_PDFMarkupGeometry : public QObject
{
    Q_OBJECT

private slots:
    void strokeBox_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QPointF>("firstInBox");

        QTest::newRow("level draw") << QList<QPointF>{{10, 20}, {60, 20}} << false << QRectF(7.75, 17.75, 54.5, 5.5)
                                    << QPointF(2.25, 2.25);
        QTest::newRow("level highlight") << QList<QPointF>{{10, 20}, {60, 20}} << true << QRectF(3, 13, 64, 15)
                                         << QPointF(7, 7);
        QTest::newRow("diagonal draw") << QList<QPointF>{{50, 80}, {10, 20}, {30, 40}} << false
                                       << QRectF(7.75, 17.75, 44.5, 64.5) << QPointF(42.25, 62.25);
    }
    void strokeBox()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(bool, highlight);
        QFETCH(QRectF, box);
        QFETCH(QPointF, firstInBox);
        const std::optional<PDFMark> mark = PDFMarkGeometry::strokeMark(points, highlight, Qt::red);
        QVERIFY(mark);
        QCOMPARE(mark->bounds, box);
        QCOMPARE(mark->paths.size(), 1);
        QCOMPARE(mark->paths.first().size(), points.size());
        QCOMPARE(mark->paths.first().first(), firstInBox);
        QCOMPARE(mark->lineWidth, highlight ? 12.0 : 2.5);
        QCOMPARE(mark->color, highlight ? PDFMarkGeometry::highlightColor() : QColor(Qt::red));
        QVERIFY(!PDFMarkGeometry::strokeMark({points.first()}, highlight, Qt::red));
    }

    void textBox()
    {
        const std::optional<PDFMark> mark =
            PDFMarkGeometry::textMark(QPointF(30, 40), u" hi "_s, u"Menlo"_s, 18, true, true, Qt::blue);
        QVERIFY(mark);
        QCOMPARE(mark->bounds, QRectF(30, 40, 220, 39.6));
        QCOMPARE(mark->text, u" hi "_s);
        QVERIFY(!PDFMarkGeometry::textMark(QPointF(), u" \n\t "_s, u"Menlo"_s, 18, false, false, Qt::blue));
    }

    void hitAndResizeZone_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<qsizetype>("hit");
        QTest::addColumn<bool>("resizes");
        // Marks: 0 at (100, 100, 50, 50), 1 above it at (120, 120, 50, 50).
        QTest::newRow("inside both: the later") << QPointF(130, 130) << qsizetype(1) << false;
        QTest::newRow("only the first") << QPointF(105, 105) << qsizetype(0) << false;
        QTest::newRow("3 outside") << QPointF(97, 110) << qsizetype(0) << false;
        QTest::newRow("5 outside") << QPointF(95, 110) << qsizetype(-1) << false;
        QTest::newRow("13 from the corner") << QPointF(170 - 13, 170) << qsizetype(1) << true;
        QTest::newRow("15 from the corner") << QPointF(170 - 15, 170) << qsizetype(1) << false;
    }
    void hitAndResizeZone()
    {
        QFETCH(QPointF, press);
        QFETCH(qsizetype, hit);
        QFETCH(bool, resizes);
        auto first = std::make_shared<PDFMark>();
        first->bounds = QRectF(100, 100, 50, 50);
        auto second = std::make_shared<PDFMark>();
        second->bounds = QRectF(120, 120, 50, 50);
        const QList<PDFMarkPtr> marks{first, second};
        QCOMPARE(PDFMarkGeometry::hitMark(marks, press), hit);
        if (hit >= 0)
            QCOMPARE(PDFMarkupLogic::inResizeZone(marks[hit]->bounds, press.x(), press.y()), resizes);
    }

    void draggedFrame_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("resizing");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("move") << 10.0 << -5.0 << false << QRectF(20, 15, 40, 30);
        QTest::newRow("grow") << 10.0 << 5.0 << true << QRectF(10, 20, 50, 35);
        QTest::newRow("past the origin") << -100.0 << -100.0 << true << QRectF(10, 20, 12, 12);
    }
    void draggedFrame()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, resizing);
        QFETCH(QRectF, frame);
        QCOMPARE(PDFMarkupLogic::draggedFrame(QRectF(10, 20, 40, 30), dx, dy, resizing), frame);
    }

    void canvasAndPageMeet_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPointF>("page");
        QTest::addColumn<QPointF>("view");
        // A 200 × 100 page in a 416 × 216 canvas: 2 view points per page point, 8 in.
        QTest::newRow("upright, bottom left") << 0 << QPointF(0, 0) << QPointF(8, 208);
        QTest::newRow("upright, top right") << 0 << QPointF(200, 100) << QPointF(408, 8);
        QTest::newRow("90, bottom left goes top left") << 90 << QPointF(0, 0) << QPointF(-1, -1);
        QTest::newRow("180, bottom left goes top right") << 180 << QPointF(0, 0) << QPointF(-2, -2);
        QTest::newRow("270, bottom left goes bottom right") << 270 << QPointF(0, 0) << QPointF(-3, -3);
    }
    void canvasAndPageMeet()
    {
        QFETCH(int, rotation);
        QFETCH(QPointF, page);
        QFETCH(QPointF, view);
        const QRectF frame = PDFMarkupLogic::pageFrame(416, 216, 200, 100, rotation, 8);
        QPointF expected = view;
        if (view == QPointF(-1, -1))
            expected = frame.topLeft();
        else if (view == QPointF(-2, -2))
            expected = frame.topRight();
        else if (view == QPointF(-3, -3))
            expected = frame.bottomRight();
        const QPointF shown = PDFMarkupLogic::toView(page.x(), page.y(), frame, 200, 100, rotation);
        QVERIFY2(QLineF(shown, expected).length() < 0.001, qPrintable(u"%1,%2"_s.arg(shown.x()).arg(shown.y())));
        const QPointF back = PDFMarkupLogic::toPage(shown.x(), shown.y(), frame, 200, 100, rotation);
        QVERIFY(QLineF(back, page).length() < 0.001);
    }
};

QTEST_MAIN(tst_PDFMarkupGeometry)
#include "tst_PDFMarkupGeometry.moc"
