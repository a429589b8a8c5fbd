/*
 * Checks the WeatherService helpers that turn input into plain values without a service object or
 * a network: the number for a symbol text, the two kinds of cache key, and the forecast address.
 * Tables feed the symbol and address tests, one row per case, while the key tests compare
 * directly. Keys and addresses must not change with the process locale, since a key that varied
 * would miss stored entries.
 */
#include "CorvaneServices/Information/Weather/WeatherService.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace WeatherConditionsTest {

class tst_WeatherConditions : public QObject
{
    Q_OBJECT

private slots:
    void symbolCodes_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<qint64>("code");
        QTest::newRow("clear sky by day") << u"clearsky_day"_s << qint64(0);
        QTest::newRow("clear sky in capitals") << u"CLEARSKY_POLARTWILIGHT"_s << qint64(0);
        QTest::newRow("fair at night") << u"fair_night"_s << qint64(1);
        QTest::newRow("partly cloudy") << u"partlycloudy_day"_s << qint64(2);
        QTest::newRow("cloudy") << u"cloudy"_s << qint64(3);
        QTest::newRow("empty") << QString() << qint64(3);
        QTest::newRow("unknown text") << u"volcanicash"_s << qint64(3);
        QTest::newRow("fog") << u"fog"_s << qint64(45);
        QTest::newRow("prefixes only at the start: a clear sky later in the text")
            << u"light_clearsky"_s << qint64(3);
        QTest::newRow("light rain") << u"lightrain"_s << qint64(63);
        QTest::newRow("heavy rain") << u"heavyrain"_s << qint64(63);
        // This text contains both rain and showers, and showers win with 80 instead of the 63 of
        // plain rain.
        QTest::newRow("rain showers") << u"heavyrainshowers_night"_s << qint64(80);
        QTest::newRow("snow") << u"lightsnow"_s << qint64(71);
        QTest::newRow("snow showers") << u"snowshowers_day"_s << qint64(71);
        QTest::newRow("sleet showers") << u"lightsleetshowers_day"_s << qint64(71);
        // Thunder outranks snow and showers, which alone would give 71 here, but fog at the start
        // outranks thunder in the last row.
        QTest::newRow("thunder with light snow showers")
            << u"lightssnowshowersandthunder_day"_s << qint64(95);
        QTest::newRow("thunder with rain") << u"HeavyRainAndThunder"_s << qint64(95);
        QTest::newRow("fog before thunder") << u"fogandthunder"_s << qint64(45);
    }

    void symbolCodes()
    {
        QFETCH(QString, symbol);
        QFETCH(qint64, code);
        QCOMPARE(WeatherService::code(symbol), code);
    }

    void cacheKeys()
    {
        QCOMPARE(WeatherService::coordinateKey(59.9139, 10.7522), u"59.91|10.75"_s);
        // Two decimals, rounded: 59.9149 and 10.7548 land on the same key as the line above, and
        // -33.8688 below becomes -33.87, where cutting off digits would give -33.86.
        QCOMPARE(WeatherService::coordinateKey(59.9149, 10.7548), u"59.91|10.75"_s);
        QCOMPARE(WeatherService::coordinateKey(-33.8688, 151.2093), u"-33.87|151.21"_s);
        QCOMPARE(WeatherService::cityKey(u"Oslo", u"Norway"), u"oslo|norway"_s);
        QCOMPARE(WeatherService::cityKey(u"OSLO", u"norway"), u"oslo|norway"_s);
        QCOMPARE(WeatherService::cityKey(u" Oslo", u"Norway "), u" oslo|norway "_s);
        // Lower-casing İ outside a Turkish locale yields i followed by a combining dot, so the key
        // is longer than the name; it has to be stable, not readable.
        QCOMPARE(WeatherService::cityKey(u"İSTANBUL", u"TÜRKİYE"), u"i̇stanbul|türki̇ye"_s);
    }

    void cacheKeysIgnoreTheUserLocale()
    {
        const QLocale saved;
        // German writes a decimal comma, so a locale-aware number format would give 59,91 in the
        // key and break the query.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(WeatherService::coordinateKey(59.9139, 10.7522), u"59.91|10.75"_s);
        QCOMPARE(WeatherService::forecastURL(QUrl(u"https://api.met.no"_s), 59.9139, 10.7522).query(),
                 u"lat=59.9139&lon=10.7522"_s);
        QLocale::setDefault(saved);
    }

    void forecastAddresses_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("expected");
        QTest::newRow("public host")
            << u"https://api.met.no"_s << 59.9139 << 10.7522
            << u"https://api.met.no/weatherapi/locationforecast/2.0/compact?lat=59.9139&lon=10.7522"_s;
        QTest::newRow("four decimals, minus signs")
            << u"https://api.met.no/"_s << -33.86882 << -151.20929
            << u"https://api.met.no/weatherapi/locationforecast/2.0/compact?lat=-33.8688&lon=-151.2093"_s;
        QTest::newRow("loopback over http")
            << u"http://127.0.0.1:8080/proxy"_s << 1.0 << 2.0
            << u"http://127.0.0.1:8080/proxy/weatherapi/locationforecast/2.0/compact?lat=1.0000&lon=2.0000"_s;
        // Plain http is accepted for the loopback host above but refused here.
        QTest::newRow("plain http elsewhere") << u"http://api.met.no"_s << 1.0 << 2.0 << QString();
        QTest::newRow("no host") << u"weather"_s << 1.0 << 2.0 << QString();
        QTest::newRow("latitude not a number") << u"https://api.met.no"_s << std::nan("") << 2.0 << QString();
        QTest::newRow("infinite longitude")
            << u"https://api.met.no"_s << 1.0 << std::numeric_limits<double>::infinity() << QString();
    }

    void forecastAddresses()
    {
        QFETCH(QString, base);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, expected);
        const QUrl url = WeatherService::forecastURL(QUrl(base), latitude, longitude);
        // A refused address is a URL whose text is empty, so one comparison covers both the
        // accepted and the refused rows.
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    }
};

} // namespace WeatherConditionsTest

QTEST_GUILESS_MAIN(WeatherConditionsTest::tst_WeatherConditions)
#include "tst_WeatherConditions.moc"
