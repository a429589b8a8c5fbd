/*
 * Checks two pure lookups of the weather display, each with a table of rows and a test that Qt
 * runs once per row. One table maps weather codes to a word and a symbol, with a fallback for
 * unlisted codes. The other turns Celsius into whole degrees in either unit, covering halves,
 * values that are not numbers and values beyond 64 bits.
 */
#include "CorvaneFeatures/Weather/WeatherDisplay.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace WeatherDisplayTest {

/// How a forecast's figures show: the condition word and symbol of every code, and the
/// whole degrees of a temperature in both units, at the edges of what a double holds.
class tst_WeatherDisplay : public QObject
{
    Q_OBJECT

private slots:
    void conditionTable_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("symbol");
        // Uses the code as the row's name, so a failure tells which code broke; the cast makes the
        // argument match %lld.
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
        // Both 51 and 57 are drizzle, yet 52 between them falls back to "Cloudy" below: the codes
        // are matched one by one and not as a range.
        row(57, u"Drizzle"_s, u"cloud.drizzle.fill"_s);
        row(63, u"Rain"_s, u"cloud.rain.fill"_s);
        row(67, u"Rain"_s, u"cloud.rain.fill"_s);
        row(71, u"Snow"_s, u"cloud.snow.fill"_s);
        row(77, u"Snow"_s, u"cloud.snow.fill"_s);
        // Showers share the rain symbol and snow showers the snow symbol, so only the word tells
        // these groups apart.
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
        // The names fetched here must match the column names in the data function, and so must the
        // types.
        QFETCH(qint64, code);
        QFETCH(QString, word);
        QFETCH(QString, symbol);
        QCOMPARE(WeatherDisplay::condition(code), word);
        QCOMPARE(WeatherDisplay::symbol(code), symbol);
    }

    void displayTemp_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("21.5") << 21.5 << false << qint64(22);
        // Halves round away from zero, so -0.5 becomes -1 and not 0, just as 21.5 becomes 22.
        QTest::newRow("-0.5") << -0.5 << false << qint64(-1);
        QTest::newRow("0.49") << 0.49 << false << qint64(0);
        QTest::newRow("-2.5") << -2.5 << false << qint64(-3);
        QTest::newRow("22.5 away from zero, not to the even 22") << 22.5 << false << qint64(23);
        QTest::newRow("-22.5 away from zero") << -22.5 << false << qint64(-23);
        // 20 × 9 / 5 + 32 = 68. The 36.6 row gives 97.88, which shows that rounding comes after
        // the conversion: rounding to 37 first would give 98.6 and show 99.
        QTest::newRow("20 in Fahrenheit") << 20.0 << true << qint64(68);
        QTest::newRow("36.6 in Fahrenheit (97.88)") << 36.6 << true << qint64(98);
        QTest::newRow("-40 in Celsius") << -40.0 << false << qint64(-40);
        // The two scales meet at -40, so this row and the one before expect the same number.
        QTest::newRow("-40 in Fahrenheit") << -40.0 << true << qint64(-40);
        // Not a number and values past the 64-bit range must not reach an undefined conversion.
        QTest::newRow("not a number") << std::nan("") << false << qint64(0);
        QTest::newRow("not a number in Fahrenheit") << std::nan("") << true << qint64(0);
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false
                                  << std::numeric_limits<qint64>::max();
        QTest::newRow("minus infinity in Fahrenheit") << -std::numeric_limits<double>::infinity() << true
                                                      << std::numeric_limits<qint64>::min();
        // One more than the largest qint64, so the result is held at that maximum.
        QTest::newRow("2^63") << 0x1p63 << false << std::numeric_limits<qint64>::max();
        // Exactly the smallest qint64, so it converts without being clamped; the negative side
        // reaches one further than the positive.
        QTest::newRow("-2^63 fits") << -0x1p63 << false << std::numeric_limits<qint64>::min();
        QTest::newRow("1e300") << 1e300 << false << std::numeric_limits<qint64>::max();
        QTest::newRow("-1e300") << -1e300 << false << std::numeric_limits<qint64>::min();
        // Doubles of this size lie 1024 apart, so this one is 2^63 - 1024. It must come through
        // exactly and not be raised to the maximum, which is 1023 higher.
        QTest::newRow("largest double under 2^63") << 0x1.fffffffffffffp62 << false << qint64(0x7ffffffffffffc00);
    }

    void displayTemp()
    {
        QFETCH(double, celsius);
        QFETCH(bool, fahrenheit);
        QFETCH(qint64, shown);
        QCOMPARE(WeatherDisplay::displayTemp(celsius, fahrenheit), shown);
    }
};

} // namespace WeatherDisplayTest

// Needs only a core application, as the functions under test take and return plain values.
QTEST_GUILESS_MAIN(WeatherDisplayTest::tst_WeatherDisplay)
#include "tst_WeatherDisplay.moc"
