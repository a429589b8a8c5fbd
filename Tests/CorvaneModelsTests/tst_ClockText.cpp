/*
 * Checks that a count of seconds becomes minutes:seconds text. The data function fills a table of
 * inputs and expected texts, and the test slot then runs once per row. The rows pin down cutting
 * off fractions, the zero shown for negative and non-finite input, and the cap on huge finite
 * values.
 */
#include "CorvaneModels/Markets/ClockText.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace ClockTextTest {

class tst_ClockText : public QObject
{
    Q_OBJECT

private slots:
    void clockText_data();
    void clockText();
};

void tst_ClockText::clockText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");

    constexpr double infinity = std::numeric_limits<double>::infinity();

    QTest::newRow("zero") << 0.0 << u"0:00"_s;
    QTest::newRow("fraction cut off, not rounded") << 5.9 << u"0:05"_s;
    QTest::newRow("just under a minute") << 59.999 << u"0:59"_s;
    QTest::newRow("one minute") << 60.0 << u"1:00"_s;
    QTest::newRow("a minute and five") << 65.0 << u"1:05"_s;
    QTest::newRow("three minutes seven") << 187.4 << u"3:07"_s;
    QTest::newRow("ten minutes") << 600.0 << u"10:00"_s;
    QTest::newRow("hours stay minutes") << 62.0 * 60 + 5 << u"62:05"_s;
    QTest::newRow("a day") << 86'400.0 << u"1440:00"_s;
    QTest::newRow("negative counts as zero") << -3.0 << u"0:00"_s;
    QTest::newRow("small negative fraction") << -0.5 << u"0:00"_s;
    QTest::newRow("negative zero") << -0.0 << u"0:00"_s;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"0:00"_s;
    QTest::newRow("minus infinity") << -infinity << u"0:00"_s;
    QTest::newRow("infinity") << infinity << u"0:00"_s;
    // A finite value too large for 64 bits is capped, not zeroed as infinity is:
    // 9223372036854775807 seconds is 153722867280912930 minutes and 7 seconds.
    QTest::newRow("beyond 64-bit seconds") << 1e300 << u"153722867280912930:07"_s;
    QTest::newRow("largest double below 2^63") << 9'223'372'036'854'774'784.0 << u"153722867280912913:04"_s;
}

void tst_ClockText::clockText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    // The leading :: is needed because the slot of the same name hides the free function here.
    QCOMPARE(::clockText(seconds), text);
}

} // namespace ClockTextTest

QTEST_GUILESS_MAIN(ClockTextTest::tst_ClockText)
#include "tst_ClockText.moc"
