/*
 * Fixes the text form of a coordinate: the shortest digits that read back as the same double, with
 * .0 on whole numbers in decimal form. The table slot compares text and value in both directions,
 * and a separate slot covers values that are not finite. Rows sit on both sides of the points
 * where decimal form gives way to exponent form.
 */
#include "CorvaneModels/Prayer/CoordinateText.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace CoordinateTextTest {

class tst_CoordinateText : public QObject
{
    Q_OBJECT

private slots:
    void coordinateTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("3.0 keeps its .0") << 3.0 << u"3.0"_s;
        QTest::newRow("90") << 90.0 << u"90.0"_s;
        QTest::newRow("-0.5") << -0.5 << u"-0.5"_s;
        QTest::newRow("0.0001 stays decimal") << 0.0001 << u"0.0001"_s;
        // 0.0001 is still decimal while 0.00001 is not, and the exponent is padded to two digits.
        QTest::newRow("1e-05 in exponent form") << 1e-05 << u"1e-05"_s;
        QTest::newRow("-1.5e-07") << -1.5e-07 << u"-1.5e-07"_s;
        QTest::newRow("101.6869") << 101.6869 << u"101.6869"_s;
        QTest::newRow("3.139") << 3.139 << u"3.139"_s;
        // The sum is not the double nearest to 0.3, so all 17 digits are needed to tell the two
        // apart.
        QTest::newRow("0.1 + 0.2 round-trips") << 0.1 + 0.2 << u"0.30000000000000004"_s;
        QTest::newRow("-180") << -180.0 << u"-180.0"_s;
        QTest::newRow("zero") << 0.0 << u"0.0"_s;
        QTest::newRow("1e16") << 1e16 << u"1e+16"_s;
        QTest::newRow("1e15 stays decimal") << 1e15 << u"1000000000000000.0"_s;
    }

    void coordinateTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CoordinateText::of(value), text);
        QCOMPARE(text.toDouble(), value);
    }

    void nonNumbers()
    {
        QCOMPARE(CoordinateText::of(std::numeric_limits<double>::quiet_NaN()), u"nan"_s);
        QCOMPARE(CoordinateText::of(-std::numeric_limits<double>::infinity()), u"-inf"_s);
    }
};

} // namespace CoordinateTextTest

QTEST_GUILESS_MAIN(CoordinateTextTest::tst_CoordinateText)
#include "tst_CoordinateText.moc"
