/*
 * Checks the line-breaking layout with plain sizes and hand-computed positions, no items needed.
 * `arrange` splits the children into lines, `sizeThatFits` gives the space these take, and `place`
 * returns one origin per child inside a rectangle, in the children's order. The calls here use a
 * spacing of 4 between children and, where lines are stacked, 3 between lines. The expected values
 * follow from a few rules: break when the next child no longer fits, stretch a nearly full line,
 * centre the rest.
 */
#include "CorvanePanelUI/Quran/MushafFlowLayout.h"

#include <QtTest/QTest>

namespace MushafFlowLayoutTest {

namespace {

using Sizes = QList<QSizeF>;
using Origins = QList<QPointF>;

/// The worked example's children: three words of 30 × 20 and a marker of 50 × 24.
const Sizes workedExample{{30, 20}, {30, 20}, {30, 20}, {50, 24}};

} // namespace

class tst_MushafFlowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample()
    {
        using MushafFlowLayout::Line;
        // 30 + 4 + 30 + 4 + 30 = 98 fits into 100, but the marker would need another 4 + 50 and
        // starts a new line. The total height is 20 + 3 + 24 = 47.
        const QList<Line> lines = MushafFlowLayout::arrange(MushafFlowLayoutTest::workedExample, 100, 4);
        QCOMPARE(lines, (QList<Line>{Line{{0, 1, 2}, 98, 20}, Line{{3}, 50, 24}}));
        QCOMPARE(MushafFlowLayout::sizeThatFits(MushafFlowLayoutTest::workedExample, 100.0, 4, 3), QSizeF(100, 47));
        // Right to left: the justified first line from the right edge, the last one centred.
        const Origins origins = MushafFlowLayout::place(MushafFlowLayoutTest::workedExample, QRectF(0, 0, 100, 47), 4, 3, true);
        // The first line has 10 left for its two gaps, so these grow from 4 to 5 and the words sit
        // at 70, 35 and 0. The marker is centred at (100 - 50) / 2 = 25, below the first line and
        // its gap, at 23.
        QCOMPARE(origins, (Origins{{70, 0}, {35, 0}, {0, 0}, {25, 23}}));
    }

    void placement_data()
    {
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<Origins>("origins");
        QTest::addColumn<double>("height");

        QTest::newRow("no children") << Sizes{} << 100.0 << false << Origins{} << 0.0;
        QTest::newRow("worked example left to right")
            << MushafFlowLayoutTest::workedExample << 100.0 << false << Origins{{0, 0}, {35, 0}, {70, 0}, {25, 23}} << 47.0;
        // 30 + 4 + 30 + 4 + 32 = 100: the third child exactly fills the line and stays.
        QTest::newRow("exact fit stays on the line")
            << Sizes{{30, 20}, {30, 20}, {32, 20}} << 100.0 << false << Origins{{0, 0}, {34, 0}, {68, 0}} << 20.0;
        // A child wider than the line is neither shrunk nor dropped: (100 - 140) / 2 = -20. The
        // reported width remains 100, and three lines give 3 × 20 + 2 × 3 = 66.
        QTest::newRow("wide child alone, centred, overflowing both sides")
            << Sizes{{10, 20}, {140, 20}, {10, 20}} << 100.0 << false
            << Origins{{45, 0}, {-20, 23}, {45, 46}} << 66.0;
        // Two children of 30 leave a slack of 40 per gap, at least 3 × 4: centred, not stretched.
        QTest::newRow("loose line is centred")
            << Sizes{{30, 20}, {30, 20}, {80, 20}} << 100.0 << false << Origins{{18, 0}, {52, 0}, {10, 23}} << 43.0;
        // 42.05 + 4 + 42.05 leaves a slack of 11.9, just below 3 × 4: stretched to the full width.
        QTest::newRow("slack just below three spacings is stretched")
            << Sizes{{42.05, 20}, {42.05, 20}, {80, 20}} << 100.0 << false
            << Origins{{0, 0}, {57.95, 0}, {10, 23}} << 43.0;
        // 42 + 4 + 42 = 88 leaves 12, which equals 3 × 4 and already counts as loose. Centred, the
        // line starts at 12 / 2 = 6 and the second child at 6 + 42 + 4 = 52.
        QTest::newRow("slack of exactly three spacings is centred")
            << Sizes{{42, 20}, {42, 20}, {80, 20}} << 100.0 << false << Origins{{6, 0}, {52, 0}, {10, 23}} << 43.0;
        QTest::newRow("last line is never stretched")
            << Sizes{{48, 20}, {48, 20}} << 100.0 << false << Origins{{0, 0}, {52, 0}} << 20.0;
        // 60 + 4 + 60 exceeds 100, so each child has its own line. One child has no gap that could
        // be stretched, which leaves centring: (100 - 60) / 2 = 20.
        QTest::newRow("a lone child on a non-last line is centred")
            << Sizes{{60, 20}, {60, 20}} << 100.0 << true << Origins{{20, 0}, {20, 23}} << 43.0;
        // The tallest child sets the line's height of 30; the others are moved down by half the
        // difference, (30 - 10) / 2 = 10 and (30 - 20) / 2 = 5.
        QTest::newRow("children of different heights share the line's middle")
            << Sizes{{30, 10}, {30, 30}, {30, 20}} << 100.0 << false
            << Origins{{1, 10}, {35, 0}, {69, 5}} << 30.0;
    }

    void placement()
    {
        QFETCH(Sizes, sizes);
        QFETCH(double, width);
        QFETCH(bool, rightToLeft);
        QFETCH(Origins, origins);
        QFETCH(double, height);
        const QSizeF size = MushafFlowLayout::sizeThatFits(sizes, width, 4, 3);
        QCOMPARE(size, QSizeF(width, height));
        const Origins placed = MushafFlowLayout::place(sizes, QRectF(0, 0, width, height), 4, 3, rightToLeft);
        // Compared first because the loop below indexes both lists together. The positions are
        // then compared with a small tolerance, since sizes such as 42.05 have no exact binary
        // form.
        QCOMPARE(placed.size(), origins.size());
        for (qsizetype i = 0; i < placed.size(); ++i) {
            QVERIFY2(qAbs(placed[i].x() - origins[i].x()) < 1e-9 && qAbs(placed[i].y() - origins[i].y()) < 1e-9,
                     qPrintable(QStringLiteral("child %1 at (%2, %3)").arg(i).arg(placed[i].x()).arg(placed[i].y())));
        }
    }

    void unspecifiedWidthBreaksAt600()
    {
        // Without a width the layout assumes 600: 300 + 4 + 296 fills that exactly, so the third
        // child moves to a second line and the height is 20 + 3 + 20 = 43.
        const Sizes sizes{{300, 20}, {296, 20}, {10, 20}};
        QCOMPARE(MushafFlowLayout::sizeThatFits(sizes, std::nullopt, 4, 3), QSizeF(600, 43));
        QCOMPARE(MushafFlowLayout::arrange(sizes, 600, 4).first().indices, (QList<int>{0, 1}));
    }
};

} // namespace MushafFlowLayoutTest

QTEST_APPLESS_MAIN(MushafFlowLayoutTest::tst_MushafFlowLayout)
#include "tst_MushafFlowLayout.moc"
