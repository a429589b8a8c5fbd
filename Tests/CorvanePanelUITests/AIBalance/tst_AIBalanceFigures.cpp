/*
 * Checks the pure calculations behind the balance band: tint, hero choice, tiles, bars, texts,
 * sparkline and forecast. Small builders make snapshots and history points relative to one fixed
 * time, which is passed into the functions that depend on the clock. The hero is worked out first
 * and handed to the tile calculation, whose result then feeds the cell layout, the narrow count
 * and the bar scale. Most expectations sit in data tables, with rows placed at the limits where a
 * rule changes.
 */
#include "CorvanePanelUI/Bands/AIBalance/AIBalanceFigures.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace AIBalanceFigures;

namespace AIBalanceFiguresTest {

namespace {

// The functions under test take the time as an argument, so this constant stands in for the clock
// and offsets from it are exact.
const QDateTime figuresNow = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

// Values left out stay absent, so a test can choose which kind of meter a snapshot has: a balance,
// tokens, sessions or none.
AIUsageSnapshot balance(const QString &provider, std::optional<double> remaining, std::optional<qint64> tokens = {},
                        std::optional<qint64> sessions = {})
{
    AIUsageSnapshot usage;
    usage.provider = provider;
    usage.remaining = remaining;
    usage.usedTokens5h = tokens;
    usage.sessions7d = sessions;
    return usage;
}

// Reduces snapshots to their names in order, so a failed comparison prints readable lists and also
// catches a wrong order.
QStringList providers(const QList<AIUsageSnapshot> &usage)
{
    QStringList names;
    for (const AIUsageSnapshot &snapshot : usage)
        names.append(snapshot.provider);
    return names;
}

/// `count` assistants with a 5-hour balance of 50 % + their number, named p0, p1, …
QList<AIUsageSnapshot> metered(int count, const QString &prefix = u"p"_s)
{
    // The entries carry a session count alone, from 1 up to `count`, with neither a balance nor
    // tokens. They therefore qualify as tiles but can't be picked as the hero.
    QList<AIUsageSnapshot> usage;
    for (int i = 0; i < count; ++i)
        usage.append(balance(prefix + QString::number(i), std::nullopt, std::nullopt, i + 1));
    return usage;
}

// Callers list the pairs from the oldest to the newest, for example {20, 40}, {10, 35}, {0, 30},
// and the points keep that order.
QList<AIUsagePoint> points(const QList<std::pair<int, double>> &minutesAgoAndRemaining)
{
    QList<AIUsagePoint> list;
    for (const auto &[minutesAgo, remaining] : minutesAgoAndRemaining)
        list.append({.date = figuresNow.addSecs(-60 * minutesAgo), .provider = u"Codex"_s, .remaining = remaining});
    return list;
}

} // namespace

class tst_AIBalanceFigures : public QObject
{
    Q_OBJECT

private slots:
    // Both limits belong to the more urgent colour: 10 is still red and 25 still orange, while
    // 10.5 and 25.5 move on to the next. An absent balance gets the accent, unlike a balance of 0,
    // which is red.
    void tintFollowsTheBalance_data()
    {
        QTest::addColumn<std::optional<double>>("remaining");
        QTest::addColumn<Tint>("tint");
        QTest::newRow("none") << std::optional<double>() << Tint::accent;
        QTest::newRow("0") << std::optional<double>(0) << Tint::red;
        QTest::newRow("10") << std::optional<double>(10) << Tint::red;
        QTest::newRow("10.5") << std::optional<double>(10.5) << Tint::orange;
        QTest::newRow("25") << std::optional<double>(25) << Tint::orange;
        QTest::newRow("25.5") << std::optional<double>(25.5) << Tint::accent;
    }
    void tintFollowsTheBalance()
    {
        QFETCH(std::optional<double>, remaining);
        QFETCH(Tint, tint);
        QCOMPARE(tintOf(remaining), tint);
    }

    // Any balance outranks any number of tokens, so 80 % left wins over 900000 tokens. Ties go to
    // the earlier entry, which keeps the hero from depending on anything but the input order.
    // Sessions alone never make a hero.
    void heroIsTheLowestBalanceElseTheMostTokens_data()
    {
        QTest::addColumn<QList<AIUsageSnapshot>>("usage");
        QTest::addColumn<QString>("hero");
        QTest::newRow("nothing") << QList<AIUsageSnapshot>() << QString();
        QTest::newRow("equal lowest: the earlier")
            << QList{balance(u"A"_s, 40), balance(u"B"_s, 20), balance(u"C"_s, 20)} << u"B"_s;
        QTest::newRow("a balance beats more tokens")
            << QList{balance(u"A"_s, std::nullopt, 900000), balance(u"B"_s, 80)} << u"B"_s;
        QTest::newRow("tokens only: the most, the earlier on a tie")
            << QList{balance(u"A"_s, std::nullopt, 10), balance(u"B"_s, std::nullopt, 30), balance(u"C"_s, std::nullopt, 30)}
            << u"B"_s;
        QTest::newRow("sessions only: none") << QList{balance(u"A"_s, std::nullopt, std::nullopt, 3)} << QString();
    }
    void heroIsTheLowestBalanceElseTheMostTokens()
    {
        QFETCH(QList<AIUsageSnapshot>, usage);
        QFETCH(QString, hero);
        // Qualified because the fetched local `hero` hides the function of the same name.
        const std::optional<AIUsageSnapshot> found = AIBalanceFigures::hero(usage);
        QCOMPARE(found ? found->provider : QString(), hero);
    }

    // At most six metered assistants are shown. Installed ones without a meter share a single cell
    // however many there are, and a placeholder brings an odd number of cells up to an even one: 4
    // providers + 1 installed = 5, so one placeholder makes 6. In these rows the narrow count
    // equals the shown tiles past the second plus the installed ones, as in 5 - 2 + 2 = 5; a
    // seventh metered assistant isn't counted.
    void tilesAndCells_data()
    {
        QTest::addColumn<QList<AIUsageSnapshot>>("usage");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QList<Cell>>("cells");
        QTest::addColumn<int>("narrowHidden");
        using C = Cell;
        // The hero (h, 5 %) is never a tile.
        const AIUsageSnapshot hero = balance(u"h"_s, 5);
        QTest::newRow("7 metered: six shown, the seventh nowhere")
            << (QList{hero} + metered(7)) << QStringList{u"p0"_s, u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s, u"p5"_s}
            << QStringList() << QList{C::provider, C::provider, C::provider, C::provider, C::provider, C::provider} << 4;
        QTest::newRow("5 metered and 2 installed")
            << (QList{hero} + metered(5) + QList{AIUsageSnapshot::bare(u"i0"_s), AIUsageSnapshot::bare(u"i1"_s)})
            << QStringList{u"p0"_s, u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s} << QStringList{u"i0"_s, u"i1"_s}
            << QList{C::provider, C::provider, C::provider, C::provider, C::provider, C::installed} << 5;
        QTest::newRow("3 metered: the last row gets a placeholder")
            << (QList{hero} + metered(3)) << QStringList{u"p0"_s, u"p1"_s, u"p2"_s} << QStringList()
            << QList{C::provider, C::provider, C::provider, C::placeholder} << 1;
        QTest::newRow("4 metered and 3 installed, narrow count 5")
            << (QList{hero} + metered(4)
                + QList{AIUsageSnapshot::bare(u"i0"_s), AIUsageSnapshot::bare(u"i1"_s), AIUsageSnapshot::bare(u"i2"_s)})
            << QStringList{u"p0"_s, u"p1"_s, u"p2"_s, u"p3"_s} << QStringList{u"i0"_s, u"i1"_s, u"i2"_s}
            << QList{C::provider, C::provider, C::provider, C::provider, C::installed, C::placeholder} << 5;
        QTest::newRow("no hero: every one a tile or installed")
            << QList{balance(u"s"_s, std::nullopt, std::nullopt, 2), AIUsageSnapshot::bare(u"i0"_s)}
            << QStringList{u"s"_s} << QStringList{u"i0"_s} << QList{C::provider, C::installed} << 1;
    }
    void tilesAndCells()
    {
        QFETCH(QList<AIUsageSnapshot>, usage);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, installed);
        QFETCH(QList<Cell>, cells);
        QFETCH(int, narrowHidden);
        // The hero has to come from the same list, since the tiles leave it out by comparing
        // against what is passed here. In the last row there is no hero, so nothing is left out.
        const Tiles tiles = AIBalanceFigures::tiles(usage, hero(usage));
        QCOMPARE(providers(tiles.shown), shown);
        QCOMPARE(providers(tiles.installed), installed);
        QCOMPARE(wideCells(tiles), cells);
        QCOMPARE(AIBalanceFigures::narrowHidden(tiles), narrowHidden);
    }

    void busiestScalesTheTokenBars()
    {
        // The hero's tokens count too, and a largest count below 2 counts as 1.
        const QList<AIUsageSnapshot> usage{balance(u"h"_s, 40, 400000), balance(u"t"_s, std::nullopt, 1000)};
        const Tiles tiles = AIBalanceFigures::tiles(usage, hero(usage));
        // The largest count comes from the hero, which isn't a tile itself. Without it the single
        // tile's 1000 tokens would fill its whole bar.
        QCOMPARE(tiles.busiest, 400000);
        const Bar tokenBar = bar(tiles.shown.value(0), tiles.busiest, figuresNow);
        QVERIFY(tokenBar.shown && tokenBar.tokens && !tokenBar.marker);
        // 1000 of 400000 tokens gives a fill of 0.0025; the fill is a fraction of the bar, not a
        // percentage.
        QCOMPARE(tokenBar.fill, 1000.0 / 400000.0);
        QCOMPARE(AIBalanceFigures::tiles({balance(u"t"_s, std::nullopt, 1)}, std::nullopt).busiest, 1);
    }

    void balanceBarHasThePaceMarker()
    {
        AIUsageSnapshot usage = balance(u"A"_s, 60);
        // Halfway through the window at a steady pace 50 % would be left.
        usage.resetsAt = figuresNow.addSecs(150 * 60);
        // The scale of 1 has no influence here, because a balance bar is filled by its own
        // percentage: 60 % becomes 0.6.
        const Bar withPace = bar(usage, 1, figuresNow);
        QCOMPARE(withPace.fill, 0.6);
        QVERIFY(withPace.marker);
        // Percent is turned into a fraction of the bar, so about 50 % expected puts the marker
        // near 0.5. The tolerance covers the rounding of the division.
        QVERIFY(qAbs(*withPace.marker - *usage.expectedRemaining(figuresNow) / 100) < 1e-9);
        // Without a reset time the position in the window is unknown, so the bar has no marker. A
        // meter with sessions alone, checked next, has no bar at all.
        QVERIFY(!bar(balance(u"A"_s, 60), 1, figuresNow).marker);
        QVERIFY(!bar(balance(u"A"_s, std::nullopt, std::nullopt, 3), 1, figuresNow).shown);
    }

    // The metric shows the first value present, in the order balance, five-hour tokens, seven-day
    // sessions, and is empty without any. Rounding takes 25.4 to 25 and 42.5 up to 43. The weekly
    // tokens appear in the tooltip alone, so 12000 and 2300000 turn up in different texts.
    void metricAndTooltip_data()
    {
        QTest::addColumn<AIUsageSnapshot>("usage");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("tooltip");
        AIUsageSnapshot week = balance(u"Claude Code"_s, std::nullopt, 12000);
        week.usedTokens7d = 2300000;
        QTest::newRow("25.4 rounds") << balance(u"Codex"_s, 25.4) << u"25%"_s << u"Codex"_s;
        QTest::newRow("halves away from zero") << balance(u"Codex"_s, 42.5) << u"43%"_s << u"Codex"_s;
        QTest::newRow("tokens") << week << u"12K · 5h"_s << u"Claude Code · 2.3M tokens this week"_s;
        QTest::newRow("sessions") << balance(u"Gemini"_s, std::nullopt, std::nullopt, 3) << u"3 · 7d"_s << u"Gemini"_s;
        QTest::newRow("nothing") << AIUsageSnapshot::bare(u"Cursor"_s) << QString() << u"Cursor"_s;
    }
    void metricAndTooltip()
    {
        QFETCH(AIUsageSnapshot, usage);
        QFETCH(QString, metric);
        QFETCH(QString, tooltip);
        QCOMPARE(AIBalanceFigures::metric(usage), metric);
        QCOMPARE(AIBalanceFigures::tooltip(usage, figuresNow), tooltip);
    }

    // The drawing is 100 wide and 18 high. Time runs from the first recent point at x = 0 to now
    // at x = 100, so points 180 and 60 minutes old land at 0 and 120 / 180 of the width, about
    // 66.7. The values keep 2 clear above and below: the highest is at y = 2 and the lowest at 16.
    // A spread under 5 is treated as 5, so 53 over a low of 50 sits at 14 * (1 - 3 / 5) + 2 = 7.6
    // instead of at the top.
    void sparklinePoints_data()
    {
        QTest::addColumn<QList<AIUsagePoint>>("history");
        QTest::addColumn<QList<QPointF>>("path");
        const double w = 100;
        QTest::newRow("one recent point: nothing (the old one ignored)")
            << points({{400, 90}, {30, 80}}) << QList<QPointF>();
        QTest::newRow("equal values: a line 2 above the bottom")
            << points({{120, 50}, {60, 50}, {0, 50}}) << QList<QPointF>{{0, 16}, {w / 2, 16}, {w, 16}};
        QTest::newRow("a range of 3 counts as 5")
            << points({{60, 53}, {0, 50}}) << QList<QPointF>{{0, 14 * (1 - 3.0 / 5) + 2}, {w, 16}};
        QTest::newRow("the latest an hour old ends short of the edge")
            << points({{180, 90}, {60, 40}}) << QList<QPointF>{{0, 2}, {w * 2 / 3, 16}};
    }
    void sparklinePoints()
    {
        QFETCH(QList<AIUsagePoint>, history);
        QFETCH(QList<QPointF>, path);
        const QList<QPointF> drawn = sparkline(history, 100, 18, figuresNow);
        // Must come before the loop, which indexes `drawn` by the expected length and would run
        // past the end of a shorter result.
        QCOMPARE(drawn.size(), path.size());
        for (qsizetype i = 0; i < path.size(); ++i) {
            QVERIFY2(qAbs(drawn[i].x() - path[i].x()) < 0.01 && qAbs(drawn[i].y() - path[i].y()) < 0.01,
                     qPrintable(u"point %1: (%2, %3)"_s.arg(i).arg(drawn[i].x()).arg(drawn[i].y())));
        }
    }

    // Covers the forecast in order of precedence: nothing left, then too little to go on, then a
    // projected end. A balance below zero counts as used up, just like 0.
    void forecastLine()
    {
        QCOMPARE(forecast(balance(u"Codex"_s, 0), {}, figuresNow).kind, ForecastKind::outUntilReset);
        QCOMPARE(forecast(balance(u"Codex"_s, -3), {}, figuresNow).kind, ForecastKind::outUntilReset);
        // Too little history and no reset: the pace text, or the learning line without one.
        const Forecast learning = forecast(balance(u"Codex"_s, 70), {}, figuresNow);
        QCOMPARE(learning.kind, ForecastKind::pace);
        QCOMPARE(learning.pace, u"Learning your pace…"_s);
        // Falling 10 points in 20 minutes from 30: empty in an hour, before a reset 4 h away.
        AIUsageSnapshot falling = balance(u"Codex"_s, 30);
        falling.resetsAt = figuresNow.addSecs(4 * 3600);
        const Forecast runsOut = forecast(falling, points({{20, 40}, {10, 35}, {0, 30}}), figuresNow);
        QCOMPARE(runsOut.kind, ForecastKind::runsOut);
        // The sign of secsTo() depends on which time is later, so the absolute value accepts an
        // estimate up to 59 seconds early or late.
        QVERIFY(qAbs(runsOut.runsOutAt.secsTo(figuresNow.addSecs(3600))) < 60);
    }
};

} // namespace AIBalanceFiguresTest

QTEST_MAIN(AIBalanceFiguresTest::tst_AIBalanceFigures)
#include "tst_AIBalanceFigures.moc"
