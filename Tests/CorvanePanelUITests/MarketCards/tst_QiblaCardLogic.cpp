/*
 * Follows the Qibla card from optional coordinates to a bearing and a distance, and from those to
 * the texts on screen. The QiblaCardLogic functions are tested with tables; QiblaCardModel is then
 * bound to a LocationState and must give the same texts as the place changes. Number grouping
 * depends on the locale, so the tables pass US English explicitly, while the model test sets it as
 * the process default and puts the C locale back at the end.
 */
#include "CorvanePanelUI/Cards/Qibla/QiblaCardLogic.h"
#include "CorvanePanelUI/Cards/Qibla/QiblaCardModel.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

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
        QTest::addColumn<std::optional<double>>("latitude");
        QTest::addColumn<std::optional<double>>("longitude");
        QTest::addColumn<QString>("bearing");
        QTest::addColumn<QString>("distance");
        const std::optional<double> none;

        // The compass has 16 points of 22.5° each: 292.5 / 22.5 = 13, and counting from N as 0 the
        // 13th is WNW.
        QTest::newRow("Kuala Lumpur") << std::optional(3.139) << std::optional(101.6869) << u"292.5° WNW"_s
                                      << u"6,974 km to Makkah"_s;
        // West is a negative longitude. 119.0 / 22.5 is about 5.3, which rounds to 5, ESE.
        QTest::newRow("London") << std::optional(51.5074) << std::optional(-0.1278) << u"119.0° ESE"_s
                                << u"4,794 km to Makkah"_s;
        QTest::newRow("New York") << std::optional(40.7128) << std::optional(-74.006) << u"58.5° ENE"_s
                                  << u"10,306 km to Makkah"_s;
        // An empty expected text means that no value may be returned at all. One missing
        // coordinate removes both the bearing and the distance.
        QTest::newRow("no latitude") << none << std::optional(101.6869) << QString() << QString();
        QTest::newRow("no longitude") << std::optional(3.139) << none << QString() << QString();
        // A stored value that is not finite counts as missing, so neither NaN nor infinity reaches
        // the texts.
        QTest::newRow("a latitude that is not a number")
            << std::optional(std::nan("")) << std::optional(101.6869) << QString() << QString();
        QTest::newRow("an infinite longitude")
            << std::optional(3.139) << std::optional(std::numeric_limits<double>::infinity()) << QString() << QString();
    }
    void fromCoordinates()
    {
        using Coordinate = std::optional<double>;
        QFETCH(Coordinate, latitude);
        QFETCH(Coordinate, longitude);
        QFETCH(QString, bearing);
        QFETCH(QString, distance);
        const std::optional<double> degrees = QiblaCardLogic::bearing(latitude, longitude);
        const std::optional<double> kilometres = QiblaCardLogic::distance(latitude, longitude);
        QCOMPARE(degrees.has_value(), !bearing.isEmpty());
        QCOMPARE(kilometres.has_value(), !distance.isEmpty());
        // Rows without a result end here, before the optionals are dereferenced. The checks above
        // have matched both against the row, and the rows fill or leave empty both texts together.
        if (!degrees)
            return;
        QCOMPARE(QiblaCardLogic::bearingText(*degrees), bearing);
        QCOMPARE(QiblaCardLogic::distanceText(*kilometres, QLocale(QLocale::English, QLocale::UnitedStates)), distance);
    }

    // The card's model: the place's position followed, the sentence without one.
    void modelFollowsThePlace()
    {
        // The model is handed no locale, so the comma in "6,974" depends on this default.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocationState place;
        QiblaCardModel model;
        model.setPlace(&place);
        QVERIFY(!model.hasBearing());
        // 0.0 is also the bearing of true north, so hasBearing has to tell a missing bearing from
        // a real one.
        QCOMPARE(model.bearing(), 0.0);
        QCOMPARE(model.bearingText(), QString());
        QCOMPARE(model.statusText(), u"Turn on current location for an accurate bearing"_s);
        place.setUseCurrentLocation(true);
        QCOMPARE(model.statusText(), u"Locating…"_s);
        // A latitude alone gives no bearing; the model has to wait for the longitude.
        place.setCurrentLatitude(3.139);
        QVERIFY(!model.hasBearing());
        place.setCurrentLongitude(101.6869);
        QVERIFY(model.hasBearing());
        QCOMPARE(model.bearingText(), u"292.5° WNW"_s);
        QCOMPARE(model.distanceText(), u"6,974 km to Makkah"_s);
        QVERIFY(model.bearing() > 292 && model.bearing() < 293);
        QLocale::setDefault(QLocale::c());
    }

    void texts_data()
    {
        QTest::addColumn<double>("bearing");
        QTest::addColumn<QString>("text");

        QTest::newRow("straight up") << 0.0 << u"0.0° N"_s;
        QTest::newRow("east") << 90.0 << u"90.0° E"_s;
        // 359.9 / 22.5 rounds to 16, one past the last point, and must wrap to 0, N.
        QTest::newRow("almost north again") << 359.9 << u"359.9° N"_s;
        // Two roundings meet here: 11.25 / 22.5 = 0.5 goes up to point 1, NNE, while the printed
        // number becomes 11.2 and not 11.3.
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
        // This row tells rounding half up from rounding half to even, which would give 2. The
        // 8123.5 above becomes 8,124 under both rules.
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
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<QString>("text");

        // Without a status from the feature the text falls back to the same sentence that the next
        // row passes in.
        QTest::newRow("locating, no status yet") << true << std::optional<QString>() << u"Locating…"_s;
        QTest::newRow("locating, the feature's sentence") << true << std::optional(u"Locating…"_s) << u"Locating…"_s;
        QTest::newRow("refused") << true << std::optional(u"Location denied — allow in Settings."_s)
                                 << u"Location denied — allow in Settings."_s;
        QTest::newRow("failed") << true << std::optional(u"Location unavailable."_s) << u"Location unavailable."_s;
        // The setting is looked at first: when it is off, a stored status is ignored and the hint
        // to turn it on is shown.
        QTest::newRow("current location off") << false << std::optional(u"Location unavailable."_s)
                                              << u"Turn on current location for an accurate bearing"_s;
    }
    void statusSentences()
    {
        using Status = std::optional<QString>;
        QFETCH(bool, useCurrentLocation);
        QFETCH(Status, status);
        QTEST(QiblaCardLogic::statusText(useCurrentLocation, status), "text");
    }

    void arrowTurnsOnItsSpring()
    {
        const DeckAnimation turn = QiblaCardLogic::arrowTurn();
        // Guards the two reads through spring below.
        QVERIFY(turn.spring);
        QCOMPARE(turn.spring->response, 0.7);
        QCOMPARE(turn.spring->dampingFraction, 0.72);
        QVERIFY(turn.duration > 700);
        // A damping fraction below 1 lets a spring swing past its target, so the ends are pinned:
        // the turn starts at 0 and must finish at 1, with the arrow on its bearing.
        QCOMPARE(turn.valueAt(0), 0.0);
        QCOMPARE(turn.valueAt(1), 1.0);
    }
};

} // namespace QiblaCardLogicTest

QTEST_MAIN(QiblaCardLogicTest::tst_QiblaCardLogic)
#include "tst_QiblaCardLogic.moc"
