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
    void conditionTable_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("symbol");
        const auto row = [](qint64 code, const QString &word, const QString &symbol) {
            QTest::addRow("%lld", qlonglong(code)) << code << word << symbol;
        };
        row(0, u"Clear"_s, u"sun.max.fill"_s);
        row(1, u"Mostly clear"_s, u"sun.max"_s);
        row(2, u"Partly cloudy"_s, u"cloud.sun.fill"_s);
        row(3, u"Overcast"_s, u"cloud.fill"_s); // shares the symbol of the fallback, not the word
        row(45, u"Foggy"_s, u"cloud.fog.fill"_s);
        row(48, u"Foggy"_s, u"cloud.fog.fill"_s);
        row(51, u"Drizzle"_s, u"cloud.drizzle.fill"_s);
        row(57, u"Drizzle"_s, u"cloud.drizzle.fill"_s);
        row(63, u"Rain"_s, u"cloud.rain.fill"_s);
        row(67, u"Rain"_s, u"cloud.rain.fill"_s);
        row(71, u"Snow"_s, u"cloud.snow.fill"_s);
        row(77, u"Snow"_s, u"cloud.snow.fill"_s);
        row(80, u"Showers"_s, u"cloud.rain.fill"_s);
        row(82, u"Showers"_s, u"cloud.rain.fill"_s);
        row(85, u"Snow showers"_s, u"cloud.snow.fill"_s);
        row(86, u"Snow showers"_s, u"cloud.snow.fill"_s);
        row(95, u"Storms"_s, u"cloud.bolt.rain.fill"_s);
        row(99, u"Storms"_s, u"cloud.bolt.rain.fill"_s);
        // Everything else is "Cloudy": below, between and above the listed codes.
        for (qint64 other : {qint64(-1), qint64(4), qint64(44), qint64(46), qint64(52), qint64(62), qint64(98),
                             qint64(100), qint64(1000), std::numeric_limits<qint64>::min(),
                             std::numeric_limits<qint64>::max()})
            row(other, u"Cloudy"_s, u"cloud.fill"_s);
    }

    void conditionTable()
    {
        QFETCH(qint64, code);
        QFETCH(QString, word);
        QFETCH(QString, symbol);
        QCOMPARE(WeatherService::condition(code), word);
        QCOMPARE(WeatherService::symbol(code), symbol);
    }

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
        QTest::newRow("rain showers") << u"heavyrainshowers_night"_s << qint64(80);
        QTest::newRow("snow") << u"lightsnow"_s << qint64(71);
        QTest::newRow("snow showers") << u"snowshowers_day"_s << qint64(71);
        QTest::newRow("sleet showers") << u"lightsleetshowers_day"_s << qint64(71);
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

    void displayTemp_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("21.5") << 21.5 << false << qint64(22);
        QTest::newRow("-0.5") << -0.5 << false << qint64(-1);
        QTest::newRow("0.49") << 0.49 << false << qint64(0);
        QTest::newRow("-2.5") << -2.5 << false << qint64(-3);
        QTest::newRow("22.5 away from zero, not to the even 22") << 22.5 << false << qint64(23);
        QTest::newRow("-22.5 away from zero") << -22.5 << false << qint64(-23);
        QTest::newRow("20 in Fahrenheit") << 20.0 << true << qint64(68);
        QTest::newRow("36.6 in Fahrenheit (97.88)") << 36.6 << true << qint64(98);
        QTest::newRow("-40 in Celsius") << -40.0 << false << qint64(-40);
        QTest::newRow("-40 in Fahrenheit") << -40.0 << true << qint64(-40);
        // Not a number and values past the 64-bit range must not reach an undefined conversion.
        QTest::newRow("not a number") << std::nan("") << false << qint64(0);
        QTest::newRow("not a number in Fahrenheit") << std::nan("") << true << qint64(0);
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false
                                  << std::numeric_limits<qint64>::max();
        QTest::newRow("minus infinity in Fahrenheit") << -std::numeric_limits<double>::infinity() << true
                                                      << std::numeric_limits<qint64>::min();
        QTest::newRow("2^63") << 0x1p63 << false << std::numeric_limits<qint64>::max();
        QTest::newRow("-2^63 fits") << -0x1p63 << false << std::numeric_limits<qint64>::min();
        QTest::newRow("1e300") << 1e300 << false << std::numeric_limits<qint64>::max();
        QTest::newRow("-1e300") << -1e300 << false << std::numeric_limits<qint64>::min();
        QTest::newRow("largest double under 2^63") << 0x1.fffffffffffffp62 << false << qint64(0x7ffffffffffffc00);
    }

    void displayTemp()
    {
        QFETCH(double, celsius);
        QFETCH(bool, fahrenheit);
        QFETCH(qint64, shown);
        QCOMPARE(WeatherService::displayTemp(celsius, fahrenheit), shown);
    }

    void cacheKeys()
    {
        QCOMPARE(WeatherService::coordinateKey(59.9139, 10.7522), u"59.91|10.75"_s);
        QCOMPARE(WeatherService::coordinateKey(59.9149, 10.7548), u"59.91|10.75"_s);
        QCOMPARE(WeatherService::coordinateKey(-33.8688, 151.2093), u"-33.87|151.21"_s);
        QCOMPARE(WeatherService::cityKey(u"Oslo", u"Norway"), u"oslo|norway"_s);
        QCOMPARE(WeatherService::cityKey(u"OSLO", u"norway"), u"oslo|norway"_s);
        QCOMPARE(WeatherService::cityKey(u" Oslo", u"Norway "), u" oslo|norway "_s);
        QCOMPARE(WeatherService::cityKey(u"İSTANBUL", u"TÜRKİYE"), u"i̇stanbul|türki̇ye"_s);
    }

    void cacheKeysIgnoreTheUserLocale()
    {
        const QLocale saved;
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
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    }
};

} // namespace WeatherConditionsTest

QTEST_GUILESS_MAIN(WeatherConditionsTest::tst_WeatherConditions)
#include "tst_WeatherConditions.moc"
