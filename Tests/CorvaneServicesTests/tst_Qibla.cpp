/*
 * Checks the direction and distance from a place to the Kaaba, and how a bearing is turned into a
 * compass point and a display text. Most cases are table rows, with tolerances of 0.001 degrees
 * and 0.01 km for the computed values. The texts are compared exactly.
 */
#include "CorvaneServices/Prayer/Qibla.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace QiblaTest {

class tst_Qibla : public QObject
{
    Q_OBJECT

private slots:
    void bearingAndDistance_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("bearing");
        QTest::addColumn<double>("kilometres");
        QTest::addColumn<QString>("shown");

        // Due north along a meridian the distance is the arc alone: 21.4225° in radians is about
        // 0.373893, times a radius of 6371.0088 km gives 2382.08.
        QTest::newRow("on the Kaaba's meridian, south of it") << 0.0 << 39.8262 << 0.0 << 2382.08 << u"0.0° N"_s;
        // The shortest path between two places on the same northern latitude bends towards the
        // pole, so it sets out at 82.463° and not at 90°.
        QTest::newRow("the Kaaba's latitude far west: north of east")
            << 21.4225 << 0.0 << 82.463 << 4110.98 << u"82.5° E"_s;
        QTest::newRow("Kuala Lumpur") << 3.139 << 101.6869 << 292.538 << 6973.9 << u"292.5° WNW"_s;
        QTest::newRow("London") << 51.5074 << -0.1278 << 118.987 << 4793.78 << u"119.0° ESE"_s;
        QTest::newRow("the Kaaba itself") << 21.4225 << 39.8262 << 0.0 << 0.0 << u"0.0° N"_s;
        // From the antipode every direction is equally short, so -1 turns the bearing comparison
        // off and the empty text turns the display check off. The range check and the distance
        // still apply.
        QTest::newRow("the antipode: half the circumference")
            << -21.4225 << -140.1738 << -1.0 << 12742.0176 * 3.141592653589793 / 2 << QString();
    }

    void bearingAndDistance()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, bearing);
        QFETCH(double, kilometres);
        QFETCH(QString, shown);

        const double computed = Qibla::bearing(latitude, longitude);
        QVERIFY(computed >= 0 && computed < 360);
        if (bearing >= 0)
            QVERIFY2(std::fabs(computed - bearing) < 0.001, qPrintable(QString::number(computed, 'f', 4)));
        QVERIFY2(std::fabs(Qibla::distanceKilometres(latitude, longitude) - kilometres) < 0.01,
                 qPrintable(QString::number(Qibla::distanceKilometres(latitude, longitude), 'f', 3)));
        if (!shown.isEmpty())
            QCOMPARE(Qibla::display(computed), shown);
    }

    void compassPoints_data()
    {
        QTest::addColumn<double>("bearing");
        QTest::addColumn<QString>("point");
        // Sixteen points of 22.5° each, centred on their bearing: 11.25 / 22.5 is 0.5, which
        // rounds up to point 1, NNE.
        QTest::newRow("11.25 rounds up") << 11.25 << u"NNE"_s;
        QTest::newRow("11.2499") << 11.2499 << u"N"_s;
        QTest::newRow("348.75 wraps to N") << 348.75 << u"N"_s;
        QTest::newRow("348.7499") << 348.7499 << u"NNW"_s;
        // Bearings outside 0 to 360 are brought back by whole turns: -90 becomes 270, and 810 -
        // 720 becomes 90.
        QTest::newRow("-90") << -90.0 << u"W"_s;
        QTest::newRow("720 + 90") << 810.0 << u"E"_s;
        QTest::newRow("202.5") << 202.5 << u"SSW"_s;
    }

    void compassPoints()
    {
        QFETCH(double, bearing);
        QFETCH(QString, point);
        QCOMPARE(Qibla::compassPoint(bearing), point);
    }

    void displayRoundsNumberAndPointApart_data()
    {
        QTest::addColumn<double>("bearing");
        QTest::addColumn<QString>("shown");
        // The number is rounded to one decimal without wrapping to 0.0, and it keeps the sign it
        // was passed with. The point is still found on the circle.
        QTest::newRow("359.96") << 359.96 << u"360.0° N"_s;
        QTest::newRow("-90 as passed") << -90.0 << u"-90.0° W"_s;
        QTest::newRow("292.54") << 292.54 << u"292.5° WNW"_s;
    }

    void displayRoundsNumberAndPointApart()
    {
        QFETCH(double, bearing);
        QFETCH(QString, shown);
        QCOMPARE(Qibla::display(bearing), shown);
    }

    void displayKeepsAFullStopInAnyLocale()
    {
        const QLocale previous;
        // German writes a decimal comma, so a text formatted by the default locale would read
        // 82,5. The default is process-wide and is put back for later tests.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Qibla::display(82.54), u"82.5° E"_s);
        QLocale::setDefault(previous);
    }
};

} // namespace QiblaTest

QTEST_GUILESS_MAIN(QiblaTest::tst_Qibla)
#include "tst_Qibla.moc"
