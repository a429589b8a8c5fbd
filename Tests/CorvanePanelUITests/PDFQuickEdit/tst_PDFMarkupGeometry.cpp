// The markup canvas's rules in page space: a stroke's box and path, a text box, which mark a
// press hits, the resize zone, a dragged frame, and the mapping between canvas and page.
#include "CorvanePanelUI/Bands/PDFQuickEdit/PDFMarkupColumn.h"
#include "CorvanePanelUI/Bands/PDFQuickEdit/PDFMarkupLogic.h"
#include "CorvaneServices/PDF/PDFMarkGeometry.h"

#include <QtCore/QLineF>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PDFMarkupGeometryTest {

// Feeds fixed numbers to the functions of PDFMarkGeometry and PDFMarkupLogic and compares the
// boxes, points and page indexes that come back; the last test puts the same kind of numbers
// through PDFMarkupColumn. Two spaces meet here: page space in points with y going up from the
// bottom left, and canvas space with y going down from the top left. A rectangle's "bottom" in
// Qt's sense is therefore its upper edge on the page. The rows hold no shared state, but several
// column tests rest on the same layout of three 300 × 400 pages at width 616.
class tst_PDFMarkupGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The box is the points' extent grown on every side by half the line width plus 1: 2.25 for a
    // 2.5 draw, 7 for a 12 highlight. A level stroke counts as 1 high, so the draw from (10, 20)
    // to (60, 20) gives x 10 - 2.25 = 7.75, width 50 + 4.5 = 54.5 and height 1 + 4.5 = 5.5.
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
        // The first point is neither the lowest nor the leftmost, so the box has to come from all
        // points. Paths are kept relative to the box: 50 - 7.75 = 42.25 and 80 - 17.75 = 62.25.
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
        // A single point, as a click without a drag gives, makes no mark.
        QVERIFY(!PDFMarkGeometry::strokeMark({points.first()}, highlight, Qt::red));
    }

    void textBox()
    {
        const std::optional<PDFMark> mark =
            PDFMarkGeometry::textMark(QPointF(30, 40), u" hi "_s, u"Menlo"_s, 18, true, true, Qt::blue);
        QVERIFY(mark);
        // The given point is the box's lower left corner on the page, as y goes up.
        QCOMPARE(mark->bounds, QRectF(30, 40, 220, 39.6));
        // The typed spaces stay in the mark. Blankness is judged apart from that: text of white
        // space alone gives no mark.
        QCOMPARE(mark->text, u" hi "_s);
        QVERIFY(!PDFMarkGeometry::textMark(QPointF(), u" \n\t "_s, u"Menlo"_s, 18, false, false, Qt::blue));
    }

    // The rows close in on two limits. A press 3 points outside a mark still hits it and one 5
    // points outside does not; 13 points from the corner resizes and 15 does not. The corner is
    // the box's right and bottom in Qt's terms, (170, 170) for the second mark, which is the upper
    // right on the page.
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
        // Both boxes contain (130, 130), and the later index must win because later marks lie on
        // top.
        QCOMPARE(PDFMarkGeometry::hitMark(marks, press), hit);
        // A miss gives -1, which cannot index the list, so the resize zone is checked for hits
        // alone.
        if (hit >= 0)
            QCOMPARE(PDFMarkupLogic::inResizeZone(marks[hit]->bounds, press.x(), press.y()), resizes);
    }

    // All rows start from the frame (10, 20, 40, 30). A move shifts the origin and keeps the size;
    // a resize keeps the origin and adds the drag to the size.
    void draggedFrame_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("resizing");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("move") << 10.0 << -5.0 << false << QRectF(20, 15, 40, 30);
        QTest::newRow("grow") << 10.0 << 5.0 << true << QRectF(10, 20, 50, 35);
        // The size would become 40 - 100 = -60 by 30 - 100 = -70, so both sides stop at the
        // minimum of 12 while the origin stays put. A frame can thus not turn inside out.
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
        // The negative points are markers, not positions: -1 means the frame's top left, -2 its
        // top right and -3 its bottom right. The frame of a turned page is worked out in the test
        // itself, so these rows can name just the corner.
        QTest::newRow("90, bottom left goes top left") << 90 << QPointF(0, 0) << QPointF(-1, -1);
        QTest::newRow("180, bottom left goes top right") << 180 << QPointF(0, 0) << QPointF(-2, -2);
        QTest::newRow("270, bottom left goes bottom right") << 270 << QPointF(0, 0) << QPointF(-3, -3);
    }
    void canvasAndPageMeet()
    {
        QFETCH(int, rotation);
        QFETCH(QPointF, page);
        QFETCH(QPointF, view);
        // The same frame must go to toView() and toPage(), since both measure from it. For the
        // upright page, (0, 0) lands at x 8 and y 216 - 8 = 208.
        const QRectF frame = PDFMarkupLogic::pageFrame(416, 216, 200, 100, rotation, 8);
        QPointF expected = view;
        if (view == QPointF(-1, -1))
            expected = frame.topLeft();
        else if (view == QPointF(-2, -2))
            expected = frame.topRight();
        else if (view == QPointF(-3, -3))
            expected = frame.bottomRight();
        const QPointF shown = PDFMarkupLogic::toView(page.x(), page.y(), frame, 200, 100, rotation);
        // The distance is compared with a small limit because scaling there and back leaves
        // rounding errors.
        QVERIFY2(QLineF(shown, expected).length() < 0.001, qPrintable(u"%1,%2"_s.arg(shown.x()).arg(shown.y())));
        const QPointF back = PDFMarkupLogic::toPage(shown.x(), shown.y(), frame, 200, 100, rotation);
        QVERIFY(QLineF(back, page).length() < 0.001);
    }

    // Each page has 4 points of margin at its sides and 4.75 above and below, all scaled with the
    // page. At scale 2 the first page starts at 9.5 and ends at 809.5, the next starts 19 later at
    // 828.5, and the column ends at 1647.5 + 800 + 9.5 = 2457.
    void pagesInOneColumn_data()
    {
        QTest::addColumn<QList<PDFShownPage>>("pages");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<QRectF>>("rects");
        QTest::addColumn<double>("height");
        const PDFShownPage portrait{300, 400, 0, {}};
        // A turned page keeps its own width and height; the rotation alone makes it 400 wide and
        // 300 high in the column. With margins that needs 408, so the scale is 1 and an upright
        // page sits at (408 - 300) / 2 = 54.
        const PDFShownPage turned{300, 400, 90, {}};
        // 308 points of page and margin in 616: two canvas points a page point.
        QTest::newRow("three alike") << QList<PDFShownPage>{portrait, portrait, portrait} << 616.0
                                     << QList<QRectF>{{8, 9.5, 600, 800}, {8, 828.5, 600, 800}, {8, 1647.5, 600, 800}}
                                     << 2457.0;
        // The turned page is the widest: it fits the width, the others are centred.
        QTest::newRow("one turned") << QList<PDFShownPage>{portrait, turned, portrait} << 408.0
                                    << QList<QRectF>{{54, 4.75, 300, 400}, {4, 414.25, 400, 300},
                                                     {54, 723.75, 300, 400}}
                                    << 1128.5;
        QTest::newRow("no pages") << QList<PDFShownPage>{} << 400.0 << QList<QRectF>{} << 0.0;
    }
    void pagesInOneColumn()
    {
        QFETCH(QList<PDFShownPage>, pages);
        QFETCH(double, width);
        QFETCH(QList<QRectF>, rects);
        QFETCH(double, height);
        const QList<QRectF> column = PDFMarkupLogic::column(pages, width);
        // The sizes must agree before the loop, which uses one index for both lists.
        QCOMPARE(column.size(), rects.size());
        for (qsizetype i = 0; i < rects.size(); ++i) {
            const QRectF a = column[i];
            const QRectF b = rects[i];
            QVERIFY2(qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
                         && qAbs(a.height() - b.height()) < 0.01,
                     qPrintable(u"page %1 at %2 %3 %4 %5"_s.arg(i).arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())));
        }
        QVERIFY(qAbs(PDFMarkupLogic::columnHeight(pages, width) - height) < 0.01);
    }

    // The pages lie at 9.5 to 809.5, 828.5 to 1628.5 and 1647.5 to 2447.5. In the first gap the
    // middle is 819: a press at 812 is 2.5 from the first page and 16.5 from the second, and at
    // 826 it is the other way round. Presses beyond either end go to the nearest page.
    void pressesFindTheirPage_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("page");
        QTest::newRow("on the first") << 100.0 << 0;
        QTest::newRow("above the first") << 2.0 << 0;
        QTest::newRow("between, nearer the first") << 812.0 << 0;
        QTest::newRow("between, nearer the second") << 826.0 << 1;
        QTest::newRow("on the third") << 2000.0 << 2;
        QTest::newRow("below the last") << 2456.0 << 2;
    }
    void pressesFindTheirPage()
    {
        QFETCH(double, y);
        QFETCH(int, page);
        const QList<PDFShownPage> pages(3, PDFShownPage{300, 400, 0, {}});
        QCOMPARE(PDFMarkupLogic::pageNear(PDFMarkupLogic::column(pages, 616), y), page);
    }

    // The view is 400 high, and `shown` holds the first page in x and the last in y. From 700 to
    // 1100 it crosses the gap after 809.5, so pages 0 and 1 show; from 830 the first has gone.
    void pagesInView_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<QPoint>("shown");
        QTest::newRow("top of the column") << 0.0 << QPoint(0, 0);
        QTest::newRow("across a gap") << 700.0 << QPoint(0, 1);
        QTest::newRow("the second alone") << 830.0 << QPoint(1, 1);
        QTest::newRow("the end") << 2000.0 << QPoint(2, 2);
        // The column ends at 2457, so no page shows. The answer (0, -1) has its last before its
        // first, and a loop from first to last runs no times.
        QTest::newRow("past the end") << 3000.0 << QPoint(0, -1);
    }
    void pagesInView()
    {
        QFETCH(double, top);
        QFETCH(QPoint, shown);
        const QList<PDFShownPage> pages(3, PDFShownPage{300, 400, 0, {}});
        QCOMPARE(PDFMarkupLogic::shownPages(PDFMarkupLogic::column(pages, 616), top, top + 400), shown);
    }

    // The canvas's column element: the same column as the rules, again after each change, and
    // a page taken by its index, none out of range.
    void columnFollowsPagesAndWidth()
    {
        const PDFShownPage portrait{300, 400, 0, {}};
        const PDFShownPage turned{300, 400, 90, {}};
        PDFMarkupColumn column;
        QSignalSpy changed(&column, &PDFMarkupColumn::columnChanged);
        column.setPages({portrait, turned});
        column.setColumnWidth(408);
        // One signal for the pages and one for the width. Setting the same width again must add
        // none, or bindings would be worked out anew for nothing.
        QCOMPARE(changed.size(), 2);
        column.setColumnWidth(408);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(column.rects(), PDFMarkupLogic::column({portrait, turned}, 408));
        QCOMPARE(column.columnHeight(), PDFMarkupLogic::columnHeight({portrait, turned}, 408));
        QCOMPARE(column.columnScale(), 1.0);
        QCOMPARE(column.rect(1), column.rects().at(1));
        // The turned page covers 414.25 to 714.25, so 500 falls on it.
        QCOMPARE(column.pageNear(500), 1);
        QCOMPARE(column.shownPages(0, 100), QPoint(0, 0));
        // The turned page's own point and the canvas meet both ways.
        const QPointF page = column.toPage(1, 100, 500);
        QVERIFY(QLineF(column.toView(1, page), QPointF(100, 500)).length() < 0.001);
        QCOMPARE(column.rectToView(1, QRectF(0, 0, 10, 10)),
                 PDFMarkupLogic::rectToView(QRectF(0, 0, 10, 10), column.rect(1), 300, 400, 90));
        // One index before the first page and one past the last. Both give empty values instead of
        // reading outside the list.
        for (const int outside : {-1, 2}) {
            QCOMPARE(column.rect(outside), QRectF());
            QCOMPARE(column.toPage(outside, 100, 500), QPointF());
            QCOMPARE(column.rectToView(outside, QRectF(0, 0, 10, 10)), QRectF());
        }
        column.setPages({});
        // With the pages gone the nearest page is -1, an index that rect() and toPage() answer
        // with an empty value.
        QCOMPARE(column.pageNear(500), -1);
        QCOMPARE(column.rect(0), QRectF());
    }
};

} // namespace PDFMarkupGeometryTest

QTEST_MAIN(PDFMarkupGeometryTest::tst_PDFMarkupGeometry)
#include "tst_PDFMarkupGeometry.moc"
