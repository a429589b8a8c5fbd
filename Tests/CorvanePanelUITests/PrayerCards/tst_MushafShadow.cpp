#include "CorvanePanelUI/Quran/MushafShadow.h"

#include <QtTest/QTest>

#include <cmath>

namespace MushafShadowTest {

namespace {

/// The shadow's strength, 0 to 1, at pixel `x` of the patch's middle row.
double alphaAt(const QImage &patch, int x)
{
    return qAlpha(patch.pixel(x, patch.height() / 2)) / 255.0;
}

} // namespace

class tst_MushafShadow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Across a straight edge the patch falls off as a Gaussian of deviation blur / 2 does:
    // half at the card's edge, nothing at its reach, all of it well inside.
    void patchFallsOffLikeAGaussian()
    {
        const QImage patch = MushafShadow::patch(18, 18, Qt::black);
        const int reach = MushafShadow::reach(18);
        QCOMPARE(reach, 27);
        QCOMPARE(patch.width(), patch.height());
        QCOMPARE(alphaAt(patch, 0), 0.0);
        for (int x = 1; x < patch.width() / 2; ++x)
            QVERIFY2(alphaAt(patch, x) >= alphaAt(patch, x - 1), qPrintable(QString::number(x)));
        const double sigma = 9;
        for (const int outside : {-18, -9, 0, 9, 18}) {
            const double expected = 0.5 * std::erfc(outside / (sigma * std::sqrt(2.0)));
            const double actual = alphaAt(patch, reach - outside);
            QVERIFY2(std::abs(actual - expected) < 0.05,
                     qPrintable(QStringLiteral("%1 outside: %2, not %3").arg(outside).arg(actual).arg(expected)));
        }
        QCOMPARE(alphaAt(patch, patch.width() / 2), 1.0);
    }

    // The pieces cover the card and the shadow's reach around it once each, corners drawn at
    // their own size; a card too small for whole corners gets no middle pieces.
    void piecesCoverTheShadow_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("a page larger than two corners") << QSizeF(400, 300) << 9;
        QTest::newRow("exactly two corners wide") << QSizeF(90, 300) << 6;
        QTest::newRow("a page narrower than two corners, as it starts to grow") << QSizeF(60, 300) << 6;
        QTest::newRow("small both ways") << QSizeF(20, 10) << 4;
        QTest::newRow("no size") << QSizeF(0, 300) << 0;
    }

    void piecesCoverTheShadow()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, count);
        const QList<MushafShadow::Piece> pieces = MushafShadow::pieces(size, 18, 18);
        QCOMPARE(pieces.size(), count);
        if (count == 0)
            return;
        const double reach = MushafShadow::reach(18);
        const QRectF outer(-reach, -reach, size.width() + 2 * reach, size.height() + 2 * reach);
        const double side = MushafShadow::patch(18, 18, Qt::black).width();
        double area = 0;
        for (const MushafShadow::Piece &piece : pieces) {
            QVERIFY(outer.adjusted(-0.001, -0.001, 0.001, 0.001).contains(piece.target));
            QVERIFY(QRectF(0, 0, side, side).contains(piece.source));
            area += piece.target.width() * piece.target.height();
            // Only the middle line is stretched; everything else is drawn as blurred.
            if (piece.source.width() > 1)
                QCOMPARE(piece.target.width(), piece.source.width());
            if (piece.source.height() > 1)
                QCOMPARE(piece.target.height(), piece.source.height());
        }
        QCOMPARE(area, outer.width() * outer.height());
        // The outer corners come from the patch's corners.
        QCOMPARE(pieces.first().target.topLeft(), outer.topLeft());
        QCOMPARE(pieces.first().source.topLeft(), QPointF(0, 0));
        QCOMPARE(pieces.last().target.bottomRight(), outer.bottomRight());
        QCOMPARE(pieces.last().source.bottomRight(), QPointF(side, side));
    }
};

} // namespace MushafShadowTest

QTEST_MAIN(MushafShadowTest::tst_MushafShadow)
#include "tst_MushafShadow.moc"
