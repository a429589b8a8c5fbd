/*
 * Feeds exact binary ties through five ways the product writes numbers and compares the resulting
 * text. A data row names a site, a value and the expected string, and tieSiteText turns the site
 * into a call to the formatting helper, the compass text, the currency text, the weather cache key
 * or the forecast address. The helper rows pin the rounding rule itself. The later rows show that
 * the product's own callers follow the same rule with the precision they choose.
 */
#include "CorvaneServices/Prayer/Qibla.h"

#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvanePlatform/Text/CFormat.h"
#include "CorvaneServices/Information/Weather/WeatherService.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TieRoundingTest {

namespace {

/// Where a number is written with C's rounding.
enum class TieSite { helper, qibla, currency, weatherKey, weatherAddress };

// Only the helper site passes decimals on. The other sites fix their own precision, so for their
// rows the column just records how many digits to expect.
QString tieSiteText(TieSite site, double value, int decimals)
{
    switch (site) {
    case TieSite::helper:
        return CFormat::fixed(value, decimals);
    case TieSite::qibla:
        return Qibla::display(value);
    case TieSite::currency:
        return CurrencyRate{u"EUR"_s, value}.displayValue();
    case TieSite::weatherKey:
        // The negated value goes in as the second coordinate, so one row checks that ties round
        // the same way on both sides of zero.
        return WeatherService::coordinateKey(value, -value);
    case TieSite::weatherAddress: {
        const QUrl url = WeatherService::forecastURL(QUrl(u"https://api.example.org"_s), value, -value);
        // Taking the query alone keeps the host and path out of the comparison.
        return QUrlQuery(url).toString();
    }
    }
    return {};
}

} // namespace

/// Numbers the product writes with printf ("%.1f", "%.2f", "%.4f"…): written as C writes
/// them in its own locale, so an exact binary tie goes to the even digit, where Qt's own
/// formatting would round it away from zero.
class tst_TieRounding : public QObject
{
    Q_OBJECT

private slots:
    void tiesGoToTheEvenDigit_data()
    {
        QTest::addColumn<TieSite>("site");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // 292.25 lies exactly between 292.2 and 292.3, and the even last digit wins. The next row,
        // 292.75, goes up to 292.8 by the same rule, so plain truncation would fail there.
        QTest::newRow("292.25 to one decimal") << TieSite::helper << 292.25 << 1 << u"292.2"_s;
        QTest::newRow("292.75 to one decimal") << TieSite::helper << 292.75 << 1 << u"292.8"_s;
        QTest::newRow("1.0625 to three") << TieSite::helper << 1.0625 << 3 << u"1.062"_s;
        QTest::newRow("-2.5 to none") << TieSite::helper << -2.5 << 0 << u"-2"_s;
        QTest::newRow("0.5 to none") << TieSite::helper << 0.5 << 0 << u"0"_s;
        QTest::newRow("1.5 to none") << TieSite::helper << 1.5 << 0 << u"2"_s;
        // Not a tie: the nearest double to 0.15 is about 0.14999999999999999, so it rounds down on
        // its exact value.
        QTest::newRow("0.15 is below its tie in binary") << TieSite::helper << 0.15 << 1 << u"0.1"_s;
        QTest::newRow("0.35 is above its tie in binary") << TieSite::helper << 0.35 << 1 << u"0.3"_s;
        // -0.04 rounds to zero but stays "-0.0", as printf writes it.
        QTest::newRow("negative zero keeps its sign") << TieSite::helper << -0.04 << 1 << u"-0.0"_s;
        // 1e21 is exact as a double yet beyond a 64-bit integer, so it must be written without an
        // exponent and without passing through an integer.
        QTest::newRow("large values in full") << TieSite::helper << 1e21 << 2 << u"1000000000000000000000.00"_s;
        QTest::newRow("not a number") << TieSite::helper << nan << 2 << u"nan"_s;
        QTest::newRow("infinity") << TieSite::helper << -inf << 2 << u"-inf"_s;

        QTest::newRow("Qibla 292.25") << TieSite::qibla << 292.25 << 1 << u"292.2° WNW"_s;
        QTest::newRow("Qibla 18.75") << TieSite::qibla << 18.75 << 1 << u"18.8° NNE"_s;
        // The three currency rows expect two, three and four decimals as the rate gets smaller:
        // 10.125 gives 10.12, 1.0625 gives 1.062 and 0.03125 gives 0.0312.
        QTest::newRow("currency 10.125") << TieSite::currency << 10.125 << 2 << u"10.12"_s;
        QTest::newRow("currency 1.0625") << TieSite::currency << 1.0625 << 3 << u"1.062"_s;
        QTest::newRow("currency 0.03125") << TieSite::currency << 0.03125 << 4 << u"0.0312"_s;
        QTest::newRow("weather key 59.125") << TieSite::weatherKey << 59.125 << 2 << u"59.12|-59.12"_s;
        // 10.375 is midway between 10.37 and 10.38. Here the even digit is the upper one, the
        // opposite direction to 59.125 above.
        QTest::newRow("weather key 10.375") << TieSite::weatherKey << 10.375 << 2 << u"10.38|-10.38"_s;
        QTest::newRow("weather address 59.03125") << TieSite::weatherAddress << 59.03125 << 4
                                                  << u"lat=59.0312&lon=-59.0312"_s;
    }

    void tiesGoToTheEvenDigit()
    {
        QFETCH(TieSite, site);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(tieSiteText(site, value, decimals), expected);
    }
};

} // namespace TieRoundingTest

QTEST_GUILESS_MAIN(TieRoundingTest::tst_TieRounding)
#include "tst_TieRounding.moc"
