/*
 * Checks offline place lookup, both alone and as the first stage of a prayer schedule. The lookup
 * tests wait on the geocoder's coroutines directly. The schedule tests join the real geocoder and
 * web sources to a loopback server, so a city name becomes coordinates, the coordinates become a
 * zone through the detect route, and the zone selects a month of times. A fixed clock and a
 * timetable built around the same date keep the result independent of the day of the run.
 * Comparing request counts around a repeated call shows that the first answer was reused.
 */
#include "CorvaneServices/Prayer/OfflinePrayerGeocoder.h"

#include "CorvaneServices/Prayer/PrayerDates.h"
#include "CorvaneServices/Prayer/PrayerService.h"
#include "CorvaneServices/Prayer/WebPrayerSources.h"
#include "PrayerLoopback.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace OfflinePrayerGeocoderTest {

namespace {

/// A month of JAKIM days around `day`, each with the same clock times.
QByteArray jakimTimetable(QDate day)
{
    // Three consecutive entries are built: the day before, the day itself and the day after. For
    // 15 March 2025 they are 14-Mar-2025, 15-Mar-2025 and 16-Mar-2025. The last one matters
    // because the schedule test also requires followingDayTimes.
    QStringList days;
    for (int offset = -1; offset <= 1; ++offset) {
        // The C locale keeps the month names English, so the language of the machine cannot change
        // the dates in the body.
        const QString date = QLocale::c().toString(day.addDays(offset), u"dd-MMM-yyyy");
        days.append(uR"({"date":"%1","fajr":"05:58:00","dhuhr":"13:18:00","asr":"16:40:00","maghrib":"19:25:00","isha":"20:38:00"})"_s
                        .arg(date));
    }
    return (u"{\"prayerTime\":["_s + days.join(u',') + u"]}"_s).toUtf8();
}

} // namespace

class tst_OfflinePrayerGeocoder : public QObject
{
    Q_OBJECT

private slots:
    // An empty countryCode marks a row that must find no place. forward() returns early for such
    // rows, so their zone and their latitude of 0.0 are not compared.
    void forward_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("latitude");

        QTest::newRow("Singapore, Singapore") << u"Singapore"_s << u"Singapore"_s << u"SG"_s << u"Asia/Singapore"_s << 1.29;
        QTest::newRow("Paris, France: not Texas") << u"Paris"_s << u"France"_s << u"FR"_s << u"Europe/Paris"_s << 48.87;
        // Surrounding spaces, lower case and a country code in place of the name must lead to the
        // same place as the row above.
        QTest::newRow("paris, fr: code and case") << u" paris "_s << u"fr"_s << u"FR"_s << u"Europe/Paris"_s << 48.87;
        QTest::newRow("Kuala Lumpur, Malaysia") << u"Kuala Lumpur"_s << u"Malaysia"_s << u"MY"_s
                                                << u"Asia/Kuala_Lumpur"_s << 3.17;
        QTest::newRow("Shah Alam, Malaysia: a GeoNames town") << u"Shah Alam"_s << u"Malaysia"_s << u"MY"_s
                                                               << u"Asia/Kuala_Lumpur"_s << 3.09;
        QTest::newRow("nonsense") << u"Qwxzzy Vrt"_s << u"Nowhereland"_s << QString() << QString() << 0.0;
        // City and country each exist, but not together, so a lookup that fell back to the city
        // alone would fail here.
        QTest::newRow("Paris in Malaysia") << u"Paris"_s << u"Malaysia"_s << QString() << QString() << 0.0;
    }

    void forward()
    {
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(QString, countryCode);
        QFETCH(QString, zone);
        QFETCH(double, latitude);

        OfflinePrayerGeocoder geocoder;
        const std::optional<PrayerPlace> place = QCoro::waitFor(geocoder.forward(city, country, {}));
        // Checked before the early return, so a place found for a nonsense row fails just as a
        // missing place does for a real one.
        QCOMPARE(place.has_value(), !countryCode.isEmpty());
        if (!place)
            return;
        QCOMPARE(place->countryCode, countryCode);
        QCOMPARE(place->timeZone, zone);
        // The margin of 0.05 degrees lets the database place a city's centre slightly differently:
        // for 48.87, anything between 48.82 and 48.92 passes. The failure message shows the
        // latitude that was found.
        QVERIFY2(std::fabs(place->latitude - latitude) < 0.05, qPrintable(QString::number(place->latitude)));
    }

    void reverse()
    {
        OfflinePrayerGeocoder geocoder;
        const std::optional<PrayerPlace> place = QCoro::waitFor(geocoder.reverse(1.29, 103.85, {}));
        QVERIFY(place);
        QCOMPARE(place->countryCode, u"SG"_s);
        QCOMPARE(place->timeZone, u"Asia/Singapore"_s);
    }

    void kualaLumpurThroughTheRealGeocoderAndLoopbackSources()
    {
        PrayerLoopback loopback;
        QVERIFY(loopback.start());
        // 01:00 UTC is 09:00 in Kuala Lumpur, so the date is 15 March in both zones and matches
        // the middle entry of the timetable.
        const QDateTime now(QDate(2025, 3, 15), QTime(1, 0), QTimeZone::utc());
        // This route gives the same zone for any coordinates, so the coordinates sent are checked
        // separately, on the recorded path below.
        loopback.server.route("GET", u"/api/detect"_s, LoopbackResponse{.body = R"({"zone":"WLY01"})"});
        // The path carries the zone from the detect answer and the month of the fixed clock, 3 for
        // March. Changing the date of now means changing this route and the timetable with it.
        loopback.server.route("GET", u"/api/monthly/WLY01/3"_s, LoopbackResponse{.body = jakimTimetable(QDate(2025, 3, 15))});
        const QUrl base = loopback.server.url(u"/api/");
        PrayerService service(PrayerService::Parts{
            .geocoder = std::make_unique<OfflinePrayerGeocoder>(),
            .sources = std::make_unique<WebPrayerSources>(PrayerEndpoints{.malaysian = base}),
            .now = [now] { return now; }});
        const std::optional<PrayerSchedule> schedule =
            QCoro::waitFor(service.schedule(u"Kuala Lumpur"_s, u"Malaysia"_s));
        QVERIFY(schedule);
        qInfo().noquote() << "Kuala Lumpur," << schedule->date << "from" << *schedule->source << "in"
                          << *schedule->timeZoneIdentifier;
        for (const PrayerTime &time : schedule->times)
            qInfo().noquote() << "  " << time.name.leftJustified(8) << time.value
                              << time.scheduledAt->toString(Qt::ISODate);
        QCOMPARE(schedule->date, u"15-Mar-2025"_s);
        QCOMPARE(schedule->times.size(), 5);
        QVERIFY(schedule->followingDayTimes);
        // The zone has to be known before the monthly path can be formed, so detection comes
        // first. The prefix 3.1 ties the request to the geocoder's latitude, about 3.17, without
        // fixing its further digits.
        QVERIFY(loopback.paths().first().startsWith(u"/api/detect?latitude=3.1"));

        // Within the day nothing more is asked.
        const qsizetype asked = loopback.server.requests().size();
        QVERIFY(QCoro::waitFor(service.schedule(u"Kuala Lumpur"_s, u"Malaysia"_s)));
        QCOMPARE(loopback.server.requests().size(), asked);
    }

    void forwardLookupBenchmark()
    {
        OfflinePrayerGeocoder geocoder;
        // Both databases are read on first use, not per lookup.
        QVERIFY(QCoro::waitFor(geocoder.forward(u"Paris"_s, u"France"_s, {})));
        QVERIFY(QCoro::waitFor(geocoder.forward(u"Shah Alam"_s, u"Malaysia"_s, {})));
        QBENCHMARK {
            const std::optional<PrayerPlace> place = QCoro::waitFor(geocoder.forward(u"Shah Alam"_s, u"Malaysia"_s, {}));
            QVERIFY(place);
        }
    }

    void refreshWithinTheDayBenchmark()
    {
        PrayerLoopback loopback;
        QVERIFY(loopback.start());
        const QDateTime now(QDate(2025, 3, 15), QTime(1, 0), QTimeZone::utc());
        loopback.server.route("GET", u"/api/detect"_s, LoopbackResponse{.body = R"({"zone":"WLY01"})"});
        loopback.server.route("GET", u"/api/monthly/WLY01/3"_s, LoopbackResponse{.body = jakimTimetable(QDate(2025, 3, 15))});
        PrayerService service(PrayerService::Parts{
            .geocoder = std::make_unique<OfflinePrayerGeocoder>(),
            .sources = std::make_unique<WebPrayerSources>(PrayerEndpoints{.malaysian = loopback.server.url(u"/api/")}),
            .now = [now] { return now; }});
        QVERIFY(QCoro::waitFor(service.schedule(u"Kuala Lumpur"_s, u"Malaysia"_s)));
        // Counted after the first schedule has been fetched. The same count after the benchmark
        // shows that the measured calls sent no requests, so network time is not part of the
        // figure.
        const qsizetype asked = loopback.server.requests().size();
        QBENCHMARK {
            QVERIFY(QCoro::waitFor(service.schedule(u"Kuala Lumpur"_s, u"Malaysia"_s)));
        }
        QCOMPARE(loopback.server.requests().size(), asked);
    }
};

} // namespace OfflinePrayerGeocoderTest

QTEST_GUILESS_MAIN(OfflinePrayerGeocoderTest::tst_OfflinePrayerGeocoder)
#include "tst_OfflinePrayerGeocoder.moc"
