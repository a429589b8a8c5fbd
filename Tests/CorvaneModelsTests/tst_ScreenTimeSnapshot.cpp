/*
 * Checks the text for a span of seconds and the equality of the screen-time and battery value
 * types. The duration rows sit on both sides of the minute and hour boundaries and also cover
 * negative and non-finite input. The equality checks change one thing at a time against a fixed
 * value.
 */
#include "CorvaneModels/System/BatterySnapshot.h"
#include "CorvaneModels/System/ScreenTimeSnapshot.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace ScreenTimeSnapshotTest {

class tst_ScreenTimeSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void durationText_data();
    void durationText();
    void emptySnapshot();
    void equality();
};

void tst_ScreenTimeSnapshot::durationText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << u"0m"_s;
    // Seconds are cut, not rounded: 59.9 is still no full minute.
    QTest::newRow("59.9 drops the fraction") << 59.9 << u"0m"_s;
    QTest::newRow("60") << 60.0 << u"1m"_s;
    QTest::newRow("119.99") << 119.99 << u"1m"_s;
    QTest::newRow("3599 is the last minutes-only value") << 3599.0 << u"59m"_s;
    // Rounding to 3600 first would already give "1h 0m".
    QTest::newRow("3599.99 stays below the hour") << 3599.99 << u"59m"_s;
    QTest::newRow("3600") << 3600.0 << u"1h 0m"_s;
    QTest::newRow("3660") << 3660.0 << u"1h 1m"_s;
    // 7500 is 2 * 3600 + 300, so two hours and five minutes.
    QTest::newRow("7500") << 7500.0 << u"2h 5m"_s;
    // Hours are the largest unit; a full day is not split off.
    QTest::newRow("a full day") << 86400.0 << u"24h 0m"_s;
    QTest::newRow("-30") << -30.0 << u"0m"_s;
    // Any negative span reads as zero, with no minus sign even for a whole hour.
    QTest::newRow("-3600") << -3600.0 << u"0m"_s;
    QTest::newRow("-0.5") << -0.5 << u"0m"_s;

    // Readings no real clock gives still produce a text, never undefined arithmetic.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"0m"_s;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << u"0m"_s;
    // The text equals that of 10^15 seconds: 277777777777 full hours leave 2800 seconds, which
    // hold 46 full minutes.
    QTest::newRow("infinity is capped")
        << std::numeric_limits<double>::infinity() << u"277777777777h 46m"_s;
}

void tst_ScreenTimeSnapshot::durationText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);

    QCOMPARE(ScreenTimeSnapshot::durationText(seconds), text);
}

void tst_ScreenTimeSnapshot::emptySnapshot()
{
    const ScreenTimeSnapshot empty = ScreenTimeSnapshot::empty();
    QCOMPARE(empty.topAppName, std::nullopt);
    QCOMPARE(empty.topAppSeconds, 0.0);
    QCOMPARE(empty.totalSeconds, 0.0);
    QVERIFY(empty.apps.isEmpty());
    QCOMPARE(empty.foregroundAppName, std::nullopt);
    // The named empty value and a default-constructed one must stay interchangeable.
    QCOMPARE(empty, ScreenTimeSnapshot{});
}

void tst_ScreenTimeSnapshot::equality()
{
    const ScreenTimeApp editor{u"org.kde.kate"_s, u"Kate"_s, 1200};
    const ScreenTimeApp browser{u"org.mozilla.firefox"_s, u"Firefox"_s, 600};
    QCOMPARE(editor.id(), u"org.kde.kate"_s);
    // Only the name differs, so id() is the same while the values are unequal.
    const ScreenTimeApp renamed{editor.bundleID, u"Kate 2"_s, editor.seconds};
    QCOMPARE(renamed.id(), editor.id());
    QVERIFY(renamed != editor);

    const ScreenTimeSnapshot today{u"Kate"_s, 1200, 1800, {editor, browser}, u"Firefox"_s};
    QCOMPARE(today, (ScreenTimeSnapshot{u"Kate"_s, 1200, 1800, {editor, browser}, u"Firefox"_s}));
    // The list compares element by element, in order.
    QVERIFY(today != (ScreenTimeSnapshot{u"Kate"_s, 1200, 1800, {browser, editor}, u"Firefox"_s}));
    // A missing foreground app differs from a known one, although all the other members match.
    QVERIFY(today != (ScreenTimeSnapshot{u"Kate"_s, 1200, 1800, {editor, browser}, std::nullopt}));
    QVERIFY(today != ScreenTimeSnapshot::empty());

    const BatterySnapshot charging{80, true, true};
    QCOMPARE(charging, (BatterySnapshot{80, true, true}));
    // Each of the three comparisons changes a single member, so none of them can be left out of
    // ==.
    QVERIFY(charging != (BatterySnapshot{80, false, true}));
    QVERIFY(charging != (BatterySnapshot{80, true, false}));
    QVERIFY(charging != (BatterySnapshot{81, true, true}));
}

} // namespace ScreenTimeSnapshotTest

QTEST_GUILESS_MAIN(ScreenTimeSnapshotTest::tst_ScreenTimeSnapshot)
#include "tst_ScreenTimeSnapshot.moc"
