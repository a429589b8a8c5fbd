/*
 * Chooses what the band shows and computes its numbers as pure functions of the snapshots, the
 * history and a given moment. The hero is chosen first; the split into shown and installed
 * providers then skips it, and the cell layout and the hidden count are derived from that split.
 * The sparkline and the forecast work on the history of a single provider.
 */
#include "AIBalanceFigures.h"

#include "CorvaneModels/AIUsage/AIUsageForecast.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace AIBalanceFigures {

namespace {

// Counts the cells of the wide grid, including the one the installed group takes when there is
// one.
constexpr qsizetype wideTileCount = 6;
constexpr qsizetype narrowTileCount = 2;
constexpr double sparklineSeconds = 5 * 3600;
constexpr double smallestRange = 5;

bool isMetered(const AIUsageSnapshot &usage)
{
    return usage.remaining || usage.usedTokens5h || usage.sessions7d;
}

} // namespace

// Both limits belong to the lower band: 10 is red, 25 is orange and 25.1 is accent. A missing
// balance counts as not low.
Tint tintOf(const std::optional<double> &remaining)
{
    if (!remaining || *remaining > 25)
        return Tint::accent;
    return *remaining <= 10 ? Tint::red : Tint::orange;
}

// Halves round away from zero, so 24.5 shows as 25.
int rounded(double percent)
{
    return static_cast<int>(std::lround(percent));
}

std::optional<AIUsageSnapshot> hero(const QList<AIUsageSnapshot> &usage)
{
    if (std::optional<AIUsageSnapshot> lowest = AIUsageSnapshot::lowestBalance(usage))
        return lowest;
    std::optional<AIUsageSnapshot> busiest;
    for (const AIUsageSnapshot &snapshot : usage) {
        // The strict comparison keeps the earlier snapshot on a tie. Only snapshots with a token
        // count are ever stored in busiest, so its count can be dereferenced.
        if (snapshot.usedTokens5h && (!busiest || *snapshot.usedTokens5h > *busiest->usedTokens5h))
            busiest = snapshot;
    }
    return busiest;
}

Tiles tiles(const QList<AIUsageSnapshot> &usage, const std::optional<AIUsageSnapshot> &hero)
{
    Tiles result;
    QList<AIUsageSnapshot> metered;
    qint64 busiest = 0;
    for (const AIUsageSnapshot &snapshot : usage) {
        // Taken before the hero is skipped, so the hero's tokens count towards the maximum the
        // tile bars are measured against.
        if (snapshot.usedTokens5h)
            busiest = std::max(busiest, *snapshot.usedTokens5h);
        if (hero && snapshot.id() == hero->id())
            continue;
        (isMetered(snapshot) ? metered : result.installed).append(snapshot);
    }
    // Kept at 1 or more because bar divides by it.
    result.busiest = busiest < 2 ? 1 : busiest;
    // An installed group takes one of the six places, which leaves five for metered providers.
    result.shown = metered.first(std::min(metered.size(), result.installed.isEmpty() ? wideTileCount : wideTileCount - 1));
    return result;
}

QList<Cell> wideCells(const Tiles &tiles)
{
    QList<Cell> cells(tiles.shown.size(), Cell::provider);
    if (!tiles.installed.isEmpty())
        cells.append(Cell::installed);
    // Keeps the number of cells even: two providers and the installed group make three cells, so a
    // placeholder is added as the fourth.
    if (cells.size() % 2 != 0)
        cells.append(Cell::placeholder);
    return cells;
}

int narrowHidden(const Tiles &tiles)
{
    const qsizetype shown = tiles.shown.size();
    // Each installed provider counts as hidden along with the tiles past the second: five shown
    // and two installed give 5 - 2 + 2 = 5.
    return static_cast<int>(shown - std::min(shown, narrowTileCount) + tiles.installed.size());
}

QString metric(const AIUsageSnapshot &usage)
{
    // The first figure present wins, in the order balance, five-hour tokens, sessions; with none
    // of them the text is empty.
    if (usage.remaining)
        return QString::number(rounded(*usage.remaining)) + u'%';
    if (usage.usedTokens5h)
        return AIUsageSnapshot::formatTokens(*usage.usedTokens5h) + u" · 5h"_s;
    if (usage.sessions7d)
        return QString::number(*usage.sessions7d) + u" · 7d"_s;
    return {};
}

QString tooltip(const AIUsageSnapshot &usage, const QDateTime &now)
{
    QStringList parts{usage.provider};
    if (usage.usedTokens7d)
        parts.append(AIUsageSnapshot::formatTokens(*usage.usedTokens7d) + u" tokens this week"_s);
    if (const std::optional<QString> reset = usage.resetText(now))
        parts.append(u"resets in "_s + *reset);
    if (const std::optional<QString> pace = usage.pacingText(now))
        parts.append(*pace);
    return parts.join(u" · "_s);
}

Bar bar(const AIUsageSnapshot &usage, qint64 busiest, const QDateTime &now)
{
    Bar result;
    if (usage.remaining) {
        result.shown = true;
        // A balance of 40 fills 0.4 of the bar; clamping keeps figures outside 0 to 100 within it.
        result.fill = std::clamp(*usage.remaining / 100, 0.0, 1.0);
        if (const std::optional<double> expected = usage.expectedRemaining(now))
            result.marker = std::clamp(*expected / 100, 0.0, 1.0);
    } else if (usage.usedTokens5h) {
        result.shown = true;
        result.tokens = true;
        // Relative to the busiest provider: 300 tokens against a maximum of 1200 fill 0.25. The
        // cast to double avoids integer division.
        result.fill = std::clamp(static_cast<double>(*usage.usedTokens5h) / static_cast<double>(std::max<qint64>(busiest, 1)),
                                 0.0, 1.0);
    }
    return result;
}

QList<AIUsagePoint> pointsOf(const QList<AIUsagePoint> &history, const QString &provider)
{
    QList<AIUsagePoint> points;
    std::copy_if(history.cbegin(), history.cend(), std::back_inserter(points),
                 [&](const AIUsagePoint &point) { return point.provider == provider; });
    return points;
}

QList<AIUsagePoint> recent(const QList<AIUsagePoint> &points, const QDateTime &now)
{
    const QDateTime cutoff = now.addSecs(-static_cast<qint64>(sparklineSeconds));
    QList<AIUsagePoint> kept;
    // Keeps the incoming order; a point exactly at the cutoff stays.
    std::copy_if(points.cbegin(), points.cend(), std::back_inserter(kept),
                 [&](const AIUsagePoint &point) { return point.date >= cutoff; });
    return kept;
}

QList<QPointF> sparkline(const QList<AIUsagePoint> &points, double width, double height, const QDateTime &now)
{
    const QList<AIUsagePoint> shown = recent(points, now);
    if (shown.size() < 2)
        return {};
    const QDateTime &first = shown.first().date;
    // The width covers the time from the first kept point to now, so a last point older than now
    // ends short of the right edge. At least one second keeps the division below from hitting
    // zero.
    const double span = std::max(1.0, static_cast<double>(first.msecsTo(now)) / 1000);
    const auto [low, high] = std::minmax_element(shown.cbegin(), shown.cend(), [](const auto &a, const auto &b) {
        return a.remaining < b.remaining;
    });
    const double lo = low->remaining;
    // Small changes are not stretched to the full height: balances from 60 to 62 use a range of 5,
    // so 62 rises only 40% of the way.
    const double range = std::max(smallestRange, high->remaining - lo);
    QList<QPointF> path;
    path.reserve(shown.size());
    for (const AIUsagePoint &point : shown) {
        const double x = width * (static_cast<double>(first.msecsTo(point.date)) / 1000) / span;
        // Leaves 2 units free at the top and bottom. At height 24 the lowest balance lands at y =
        // 22, and one a full range above it at y = 2.
        const double y = (height - 4) * (1 - (point.remaining - lo) / range) + 2;
        path.append({x, y});
    }
    return path;
}

Forecast forecast(const AIUsageSnapshot &hero, const QList<AIUsagePoint> &history, const QDateTime &now)
{
    // A missing balance is treated as 0 and so reported as out until reset.
    const double remaining = hero.remaining.value_or(0);
    if (remaining <= 0)
        return {.kind = ForecastKind::outUntilReset};
    const AIUsageForecast::Outcome outcome =
        AIUsageForecast::outcome(pointsOf(history, hero.provider), remaining, hero.resetsAt, now);
    if (const auto *runsOut = std::get_if<AIUsageForecast::RunsOut>(&outcome))
        return {.kind = ForecastKind::runsOut, .runsOutAt = runsOut->date};
    if (std::holds_alternative<AIUsageForecast::LastsUntilReset>(outcome))
        return {.kind = ForecastKind::lastsUntilReset};
    // Reached when the outcome is neither of the two above; the learning text stands in when the
    // snapshot has no pacing text.
    return {.kind = ForecastKind::pace, .pace = hero.pacingText(now).value_or(u"Learning your pace…"_s)};
}

} // namespace AIBalanceFigures
