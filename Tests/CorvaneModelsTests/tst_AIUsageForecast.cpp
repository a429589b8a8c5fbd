/*
 * Tests a forecast that fits a line through recent usage samples and tells whether the remaining
 * percent runs out before the next reset. A table of histories covers the sample window, the cut
 * at a rise, the fit and the comparison with the reset, and one more test shuffles the samples.
 * All times are counted from one fixed instant, so results do not depend on the day the tests run.
 */
#include "CorvaneModels/AIUsage/AIUsageForecast.h"

#include <QtCore/QTimeZone>
#include <QtTest/QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace AIUsageForecast;

namespace AIUsageForecastTest {

namespace {

const QDateTime forecastNow = QDateTime(QDate(2026, 5, 6), QTime(15, 0), Qt::UTC);

/// Samples as (minutes before now, percent).
QList<AIUsagePoint> samples(std::initializer_list<std::pair<double, double>> minutesAgoAndPercent)
{
    QList<AIUsagePoint> points;
    // Minutes count backwards: 20 lies twenty minutes before now, and -10 lies ten minutes after
    // it.
    for (const auto &[minutesAgo, percent] : minutesAgoAndPercent)
        points.append(AIUsagePoint{forecastNow.addMSecs(qint64(-minutesAgo * 60000)), u"Codex"_s, percent});
    return points;
}

Outcome runsOutIn(double minutes)
{
    // Rounded to whole milliseconds, since the outcomes are compared at that precision. For 50 /
    // 0.59 minutes this gives 5,084,746 ms.
    return RunsOut{forecastNow.addMSecs(std::llround(minutes * 60000))};
}

// Outcomes are compared as text, so a failing row prints the kind of outcome and its date.
QByteArray describeOutcome(const Outcome &outcome)
{
    if (const auto *runsOut = std::get_if<RunsOut>(&outcome))
        return "runsOut(" + runsOut->date.toString(Qt::ISODateWithMs).toLatin1() + ")";
    return std::holds_alternative<LastsUntilReset>(outcome) ? "lastsUntilReset" : "unknown";
}

} // namespace

class tst_AIUsageForecast : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void orderOfSamplesDoesNotMatter();
};

void tst_AIUsageForecast::outcome_data()
{
    QTest::addColumn<QList<AIUsagePoint>>("history");
    QTest::addColumn<double>("remaining");
    QTest::addColumn<std::optional<qint64>>("resetInMinutes");
    QTest::addColumn<Outcome>("expected");

    using M = std::optional<qint64>;
    // 90, 80, 70 % at 20, 10 and 0 minutes ago: one point a minute.
    const QList<AIUsagePoint> falling = samples({{20, 90}, {10, 80}, {0, 70}});
    // Twenty minutes of history are not enough with two samples; the next row has three samples
    // but too short a span.
    QTest::newRow("two samples") << samples({{20, 90}, {0, 70}}) << 70.0 << M(180) << Outcome(Unknown{});
    QTest::newRow("three samples within 9 minutes") << samples({{9, 90}, {4, 80}, {0, 70}}) << 70.0 << M(180)
                                                    << Outcome(Unknown{});
    // 70 % at one point a minute lasts 70 minutes, well before the reset at 180.
    QTest::newRow("runs out before the reset") << falling << 70.0 << M(180) << runsOutIn(70);
    // The history gives the slope and the separate remaining value gives the start: 35 % at one
    // point a minute is 35 minutes, although the last sample says 70.
    QTest::newRow("the current percent falls from now on") << falling << 35.0 << M(180) << runsOutIn(35);
    QTest::newRow("reset comes first") << falling << 70.0 << M(60) << Outcome(LastsUntilReset{});
    QTest::newRow("running out exactly at the reset lasts") << falling << 70.0 << M(70) << Outcome(LastsUntilReset{});
    QTest::newRow("no reset known") << falling << 70.0 << M() << runsOutIn(70);
    // The jump from 40 to 95 starts a new window. Its samples fall 2 points in 20 minutes, or 0.1
    // a minute, so 93 % lasts 930 minutes.
    QTest::newRow("a rise cuts off the old window")
        << samples({{40, 50}, {30, 40}, {20, 95}, {10, 94}, {0, 93}}) << 93.0 << M() << runsOutIn(930);
    QTest::newRow("a rise of exactly 1 point does not cut")
        << samples({{30, 70}, {20, 60}, {10, 61}, {0, 50}}) << 50.0 << M()
        // Least squares over all four: slope -0.59 % per minute.
        << runsOutIn(50 / 0.59);
    // The rise from 60 to 61.5 drops the two samples before it. The three left fall one point a
    // minute, so 41.5 % lasts 41.5 minutes.
    QTest::newRow("a rise of 1.5 points cuts")
        << samples({{40, 70}, {30, 60}, {20, 61.5}, {10, 51.5}, {0, 41.5}}) << 41.5 << M() << runsOutIn(41.5);
    // Usage that does not fall never runs out, so a known reset comes first. Without one, as in
    // the next row, there is nothing to forecast.
    QTest::newRow("flat with a reset") << samples({{20, 80}, {10, 80}, {0, 80}}) << 80.0 << M(60)
                                       << Outcome(LastsUntilReset{});
    QTest::newRow("flat without a reset") << samples({{20, 80}, {10, 80}, {0, 80}}) << 80.0 << M()
                                          << Outcome(Unknown{});
    QTest::newRow("rising without a reset") << samples({{20, 70}, {10, 70.5}, {0, 71}}) << 71.0 << M()
                                            << Outcome(Unknown{});
    // With no time between the samples there is no slope to compute, and the known reset does not
    // turn this into a lasting outcome.
    QTest::newRow("all at one instant") << samples({{5, 90}, {5, 80}, {5, 70}}) << 70.0 << M(180)
                                        << Outcome(Unknown{});
    QTest::newRow("only samples older than 90 minutes") << samples({{120, 90}, {110, 80}, {100, 70}}) << 70.0
                                                        << M(180) << Outcome(Unknown{});
    // If the sample at the 90-minute edge were dropped, two would be left and the outcome would be
    // unknown.
    QTest::newRow("exactly 90 minutes old still counts") << samples({{90, 90}, {80, 80}, {70, 70}}) << 70.0 << M()
                                                         << runsOutIn(70);
    // All three are needed here as well: from 90 to 70 over 20 minutes is one point a minute.
    QTest::newRow("samples after now count") << samples({{10, 90}, {0, 80}, {-10, 70}}) << 70.0 << M()
                                             << runsOutIn(70);
}

void tst_AIUsageForecast::outcome()
{
    QFETCH(QList<AIUsagePoint>, history);
    QFETCH(double, remaining);
    QFETCH(std::optional<qint64>, resetInMinutes);
    QFETCH(Outcome, expected);

    const std::optional<QDateTime> resetsAt =
        resetInMinutes ? std::optional(forecastNow.addSecs(*resetInMinutes * 60)) : std::nullopt;
    // The namespace must be spelled out, because the test slot of the same name hides the function
    // inside this class.
    const Outcome actual = AIUsageForecast::outcome(history, remaining, resetsAt, forecastNow);
    QCOMPARE(describeOutcome(actual), describeOutcome(expected));
}

void tst_AIUsageForecast::orderOfSamplesDoesNotMatter()
{
    const QList<AIUsagePoint> ordered = samples({{40, 50}, {30, 40}, {20, 95}, {10, 94}, {0, 93}});
    // Puts the samples at 10, 40, 0, 20 and 30 minutes ago. The rise that cuts the window shows up
    // correctly only in time order, so the forecast cannot rely on the order it is given.
    const QList<AIUsagePoint> shuffled{ordered[3], ordered[0], ordered[4], ordered[2], ordered[1]};
    QCOMPARE(describeOutcome(AIUsageForecast::outcome(shuffled, 93, std::nullopt, forecastNow)), describeOutcome(runsOutIn(930)));
}

} // namespace AIUsageForecastTest

// Nothing here needs a GUI, so a core application is enough.
QTEST_GUILESS_MAIN(AIUsageForecastTest::tst_AIUsageForecast)
#include "tst_AIUsageForecast.moc"
