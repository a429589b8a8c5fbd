#include "CorvanePanelUI/Cards/Qibla/QiblaCardLogic.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QiblaCardLogicTest {

/// What the Qibla card shows: the bearing and distance from the stored coordinates, their
/// texts, and the one sentence shown while no bearing is known.
class tst_QiblaCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void fromCoordinates_data()
    {
        QTest::addColumn<QVariant>("latitude");
        QTest::addColumn<QVariant>("longitude");
        QTest::addColumn<QString>("bearing");
        QTest::addColumn<QString>("distance");

        QTest::newRow("Kuala Lumpur") << QVariant(3.139) << QVariant(101.6869) << u"292.5° WNW"_s
                                      << u"6,974 km to Makkah"_s;
        QTest::newRow("London") << QVariant(51.5074) << QVariant(-0.1278) << u"119.0° ESE"_s
                                << u"4,794 km to Makkah"_s;
        QTest::newRow("New York") << QVariant(40.7128) << QVariant(-74.006) << u"58.5° ENE"_s
                                  << u"10,306 km to Makkah"_s;
        QTest::newRow("no latitude") << QVariant() << QVariant(101.6869) << QString() << QString();
        QTest::newRow("no longitude") << QVariant(3.139) << QVariant() << QString() << QString();
    }
    void fromCoordinates()
    {
        QFETCH(QVariant, latitude);
        QFETCH(QVariant, longitude);
        QFETCH(QString, bearing);
        QFETCH(QString, distance);
        const QVariant degrees = QiblaCardLogic::bearing(latitude, longitude);
        const QVariant kilometres = QiblaCardLogic::distance(latitude, longitude);
        QCOMPARE(degrees.isValid(), !bearing.isEmpty());
        QCOMPARE(kilometres.isValid(), !distance.isEmpty());
        if (!degrees.isValid())
            return;
        QCOMPARE(QiblaCardLogic::bearingText(degrees.toDouble()), bearing);
        QCOMPARE(QiblaCardLogic::distanceText(kilometres.toDouble(), QLocale(QLocale::English, QLocale::UnitedStates)),
                 distance);
    }

    void texts_data()
    {
        QTest::addColumn<double>("bearing");
        QTest::addColumn<QString>("text");

        QTest::newRow("straight up") << 0.0 << u"0.0° N"_s;
        QTest::newRow("east") << 90.0 << u"90.0° E"_s;
        QTest::newRow("almost north again") << 359.9 << u"359.9° N"_s;
        QTest::newRow("a tie on the compass goes to the next point") << 11.25 << u"11.2° NNE"_s;
    }
    void texts()
    {
        QFETCH(double, bearing);
        QFETCH(QString, text);
        QCOMPARE(QiblaCardLogic::bearingText(bearing), text);
        QCOMPARE(QiblaCardLogic::dialDescription(bearing), u"Qibla direction "_s + text + u" from true north"_s);
    }

    void distances_data()
    {
        QTest::addColumn<double>("kilometres");
        QTest::addColumn<QString>("text");

        QTest::newRow("grouped and rounded") << 8123.5 << u"8,124 km to Makkah"_s;
        QTest::newRow("under half a kilometre") << 0.4 << u"0 km to Makkah"_s;
        QTest::newRow("a half rounds up") << 2.5 << u"3 km to Makkah"_s;
    }
    void distances()
    {
        QFETCH(double, kilometres);
        QFETCH(QString, text);
        QCOMPARE(QiblaCardLogic::distanceText(kilometres, QLocale(QLocale::English, QLocale::UnitedStates)), text);
    }

    void statusSentences_data()
    {
        QTest::addColumn<bool>("useCurrentLocation");
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("text");

        QTest::newRow("locating, no status yet") << true << QVariant() << u"Locating…"_s;
        QTest::newRow("locating, the model's sentence") << true << QVariant(u"Locating…"_s) << u"Locating…"_s;
        QTest::newRow("refused") << true << QVariant(u"Location denied — allow in Settings."_s)
                                 << u"Location denied — allow in Settings."_s;
        QTest::newRow("failed") << true << QVariant(u"Location unavailable."_s) << u"Location unavailable."_s;
        QTest::newRow("current location off") << false << QVariant(u"Location unavailable."_s)
                                              << u"Turn on current location for an accurate bearing"_s;
    }
    void statusSentences()
    {
        QFETCH(bool, useCurrentLocation);
        QFETCH(QVariant, status);
        QTEST(QiblaCardLogic::statusText(useCurrentLocation, status), "text");
    }

    void arrowTurnsOnItsSpring()
    {
        const DeckAnimation turn = QiblaCardLogic::arrowTurn();
        QVERIFY(turn.spring);
        QCOMPARE(turn.spring->response, 0.7);
        QCOMPARE(turn.spring->dampingFraction, 0.72);
        QVERIFY(turn.duration > 700);
        QCOMPARE(turn.valueAt(0), 0.0);
        QCOMPARE(turn.valueAt(1), 1.0);
    }
};

} // namespace QiblaCardLogicTest

QTEST_MAIN(QiblaCardLogicTest::tst_QiblaCardLogic)
#include "tst_QiblaCardLogic.moc"
