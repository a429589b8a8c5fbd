/*
 * Checks the arithmetic of a focus period: minutes clamped to a length in seconds, the time left
 * and the progress at a given instant, and the short text for the time left. The functions take
 * their inputs as arguments, the current time included, so the rows need no waiting and no shared
 * state.
 */
#include "CorvaneModels/Calendar/FocusTimeline.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace FocusTimelineTest {

using Until = std::optional<QDateTime>;

namespace {

// A fixed instant in UTC, so the results depend neither on the clock nor on the machine's time
// zone.
const QDateTime timelineNow = QDateTime(QDate(2024, 3, 10), QTime(9, 0), Qt::UTC);
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

class tst_FocusTimeline : public QObject
{
    Q_OBJECT

private slots:
    void clampedDuration_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("seconds");

        // The result stays within 60 to 5400 seconds: 0.5 minutes would be 30 and is raised to 60,
        // while 120 minutes would be 7200 and is cut to 5400.
        QTest::newRow("half a minute") << 0.5 << 60.0;
        QTest::newRow("one minute") << 1.0 << 60.0;
        QTest::newRow("negative") << -5.0 << 60.0;
        QTest::newRow("just over a minute") << 1.5 << 90.0;
        QTest::newRow("25 minutes") << 25.0 << 1500.0;
        QTest::newRow("90 minutes") << 90.0 << 5400.0;
        QTest::newRow("120 minutes is capped") << 120.0 << 5400.0;
        QTest::newRow("infinity is capped") << infinity << 5400.0;
        // Comparisons with NaN are false, so a clamp gives the lower limit only if its comparisons
        // are arranged for it; this row holds that.
        QTest::newRow("not a number is the shortest") << qQNaN() << 60.0;
    }

    void clampedDuration()
    {
        QFETCH(double, minutes);
        QFETCH(double, seconds);

        QCOMPARE(FocusTimeline::clampedDuration(minutes), seconds);
    }

    void remainingAndProgress_data()
    {
        QTest::addColumn<Until>("until");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("progress");

        // Without an end the whole duration remains and the progress is 0.
        QTest::newRow("no period running") << Until() << 1500.0 << 1500.0 << 0.0;
        QTest::newRow("half done") << Until(timelineNow.addSecs(30)) << 60.0 << 30.0 << 0.5;
        QTest::newRow("just started") << Until(timelineNow.addSecs(60)) << 60.0 << 60.0 << 0.0;
        // The time left never exceeds the duration: 600 seconds are cut to 60, which keeps the
        // progress at 0 instead of below it.
        QTest::newRow("end further than the duration") << Until(timelineNow.addSecs(600)) << 60.0 << 60.0 << 0.0;
        QTest::newRow("end passed") << Until(timelineNow.addSecs(-5)) << 60.0 << 0.0 << 1.0;
        // Milliseconds count: 250 ms of a 1 second period leave 0.25, so the progress is 1 - 0.25
        // = 0.75.
        QTest::newRow("fraction of a second left") << Until(timelineNow.addMSecs(250)) << 1.0 << 0.25 << 0.75;
        // A zero duration must not be divided by; the progress is 0 rather than NaN.
        QTest::newRow("zero duration") << Until(timelineNow.addSecs(30)) << 0.0 << 0.0 << 0.0;
        QTest::newRow("zero duration, no end") << Until() << 0.0 << 0.0 << 0.0;
        // The upper limit wins over the floor of zero, so a negative duration comes back unchanged
        // as the time left.
        QTest::newRow("negative duration") << Until(timelineNow.addSecs(30)) << -10.0 << -10.0 << 0.0;
    }

    void remainingAndProgress()
    {
        QFETCH(Until, until);
        QFETCH(double, duration);
        QFETCH(double, remaining);
        QFETCH(double, progress);

        QCOMPARE(FocusTimeline::remaining(until, duration, timelineNow), remaining);
        QCOMPARE(FocusTimeline::progress(until, duration, timelineNow), progress);
    }

    void compactFocusText_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("text");

        QTest::newRow("nothing left") << 0.0 << u"0:00"_s;
        QTest::newRow("negative") << -3.0 << u"0:00"_s;
        QTest::newRow("a moment") << 0.001 << u"0:01"_s;
        QTest::newRow("5.2 seconds round up") << 5.2 << u"0:06"_s;
        QTest::newRow("ten seconds") << 10.0 << u"0:10"_s;
        // Seconds are rounded up, but below a minute they stop at 59: 59.1 would round to 60, and
        // "0:60" is never shown.
        QTest::newRow("59.1 seconds hold at 59") << 59.1 << u"0:59"_s;
        QTest::newRow("59.5 seconds") << 59.5 << u"0:59"_s;
        QTest::newRow("60 seconds") << 60.0 << u"1"_s;
        // From 60 seconds on the text is whole minutes, rounded up and without a colon: 61 / 60 is
        // just over 1 and gives 2.
        QTest::newRow("61 seconds") << 61.0 << u"2"_s;
        QTest::newRow("25 minutes") << 1500.0 << u"25"_s;
        QTest::newRow("an hour") << 3600.0 << u"60"_s;
        QTest::newRow("an hour and half a second") << 3600.5 << u"61"_s;
        QTest::newRow("not a number") << qQNaN() << u"0:00"_s;
        // The number of minutes has an upper bound, so infinity still gives digits.
        QTest::newRow("infinity stays a number") << infinity << u"1000000000000000"_s;
    }

    void compactFocusText()
    {
        QFETCH(double, remaining);
        QFETCH(QString, text);

        QCOMPARE(FocusTimeline::compactFocusText(remaining), text);
    }
};

} // namespace FocusTimelineTest

QTEST_GUILESS_MAIN(FocusTimelineTest::tst_FocusTimeline)
#include "tst_FocusTimeline.moc"
