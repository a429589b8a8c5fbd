/*
 * Assembles the band's content from the usage state in one pass: the reset text, the hero, the
 * tiles and the installed group. AIBalanceFigures decides which snapshot goes where and works out
 * the numbers, while the helpers here turn those into texts, symbols and colours. The hero is
 * picked before the tiles because the split leaves it out of them, and the tiles share one token
 * maximum so that their bars compare. Nothing is kept between calls; the moment and the accent
 * come in as arguments.
 */
#include "AIBalanceBandLogic.h"

#include "AIBalanceFigures.h"

#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype installedIcons = 6;

QColor named(SystemColor name)
{
    return SystemColors::color(name, ColorScheme::dark);
}

// Only red and orange are fixed colours; the accent tint takes the colour the caller passed in.
QColor tintColor(AIBalanceFigures::Tint tint, const QColor &accent)
{
    switch (tint) {
    case AIBalanceFigures::Tint::red:
        return named(SystemColor::red);
    case AIBalanceFigures::Tint::orange:
        return named(SystemColor::orange);
    case AIBalanceFigures::Tint::accent:
        break;
    }
    return accent;
}

AIBalanceProviderIcon identity(const AIUsageSnapshot &usage)
{
    return {usage.provider, usage.symbol(), usage.iconURL().value_or(QUrl())};
}

// A known balance takes precedence over token counts: a hero with 40% left and 1200 tokens used
// becomes a Balance hero, with the tokens only as side text.
AIBalanceHeroContent heroContent(const std::optional<AIUsageSnapshot> &hero, const QList<AIUsagePoint> &history,
                                 const QDateTime &now, const QColor &accent)
{
    using Forecast = AIBalanceHeroContent::Forecast;
    AIBalanceHeroContent content;
    // With neither a balance nor a five-hour token count there is nothing to show, so the default
    // content goes back. Past this check a hero without a balance is sure to have usedTokens5h,
    // which the token branch relies on when it dereferences it.
    if (!hero || (!hero->remaining && !hero->usedTokens5h))
        return content;
    const AIBalanceProviderIcon icon = identity(*hero);
    content.provider = icon.provider;
    content.symbol = icon.symbol;
    content.iconURL = icon.iconURL;
    content.activity = hero->activityText(now).value_or(QString());
    if (!hero->remaining) {
        content.kind = AIBalanceHeroContent::Kind::Tokens;
        content.tokens = AIUsageSnapshot::formatTokens(*hero->usedTokens5h);
        content.tokensValue = double(*hero->usedTokens5h);
        content.weekTokens = hero->usedTokens7d
                                 ? QObject::tr("%1 this week").arg(AIUsageSnapshot::formatTokens(*hero->usedTokens7d))
                                 : QString();
        return content;
    }
    const double remaining = *hero->remaining;
    content.kind = AIBalanceHeroContent::Kind::Balance;
    content.remaining = remaining;
    // Without a weekly figure, weekly keeps its default and weekText stays empty.
    if (hero->weeklyRemaining)
        content.weekly = *hero->weeklyRemaining;
    content.tint = tintColor(AIBalanceFigures::tintOf(remaining), accent);
    content.weekText = hero->weeklyRemaining
                           ? QObject::tr("Week %1% left").arg(AIBalanceFigures::rounded(*hero->weeklyRemaining))
                           : QString();
    content.tokensText = hero->usedTokens5h
                             ? QObject::tr("%1 tokens · 5h").arg(AIUsageSnapshot::formatTokens(*hero->usedTokens5h))
                             : QString();
    const AIBalanceFigures::Forecast forecast = AIBalanceFigures::forecast(*hero, history, now);
    switch (forecast.kind) {
    case AIBalanceFigures::ForecastKind::outUntilReset:
        content.forecast = Forecast::OutUntilReset;
        content.forecastText = QObject::tr("Out until reset");
        content.forecastSymbol = u"xmark.octagon.fill"_s;
        content.forecastColor = named(SystemColor::red);
        break;
    case AIBalanceFigures::ForecastKind::runsOut:
        content.forecast = Forecast::RunsOut;
        // The moment is converted to local time first, since only its time of day is shown, in the
        // locale's short format.
        content.forecastText = QObject::tr("Empty ~%1").arg(QLocale().toString(forecast.runsOutAt.toLocalTime().time(), QLocale::ShortFormat));
        content.forecastSymbol = u"exclamationmark.triangle.fill"_s;
        content.forecastColor = named(SystemColor::orange);
        break;
    case AIBalanceFigures::ForecastKind::lastsUntilReset:
        content.forecast = Forecast::LastsUntilReset;
        content.forecastText = QObject::tr("Lasts until reset");
        content.forecastSymbol = u"checkmark.circle.fill"_s;
        content.forecastColor = named(SystemColor::green);
        break;
    case AIBalanceFigures::ForecastKind::pace:
        // A pace forecast sets no forecastSymbol, so that field keeps its default.
        content.forecast = Forecast::Pace;
        content.forecastText = forecast.pace;
        content.forecastColor = QColor::fromRgbF(1, 1, 1, 0.65);
        break;
    }
    return content;
}

AIBalanceTileContent tileContent(const AIUsageSnapshot &usage, qint64 busiest, const QDateTime &now,
                                 const QColor &accent)
{
    const AIBalanceProviderIcon icon = identity(usage);
    const AIBalanceFigures::Bar bar = AIBalanceFigures::bar(usage, busiest, now);
    AIBalanceTileContent tile;
    tile.provider = icon.provider;
    tile.symbol = icon.symbol;
    tile.iconURL = icon.iconURL;
    tile.tint = tintColor(AIBalanceFigures::tintOf(usage.remaining), accent);
    tile.metric = AIBalanceFigures::metric(usage);
    // The same limit as in tintOf: a balance of 25 colours the metric, 25.5 does not, and neither
    // does a missing one.
    tile.metricTinted = usage.remaining && *usage.remaining <= 25;
    tile.tooltip = AIBalanceFigures::tooltip(usage, now);
    tile.barShown = bar.shown;
    tile.barTokens = bar.tokens;
    tile.barFill = bar.fill;
    // When no balance is expected for this moment, marker keeps its default.
    if (bar.marker)
        tile.marker = *bar.marker;
    tile.activity = usage.activityText(now).value_or(QString());
    return tile;
}

} // namespace

DeckAnimation AIBalanceBandLogic::ringSpring()
{
    return DeckAnimation::fromSpring({.response = 0.6, .dampingFraction = 1.0});
}

AIBalanceBandContent AIBalanceBandLogic::content(const AIUsageState &state, const QDateTime &now,
                                                 const QColor &accent)
{
    AIBalanceBandContent content;
    const QList<AIUsageSnapshot> usage = state.aiUsage();
    const QList<AIUsagePoint> history = state.aiUsageHistory();
    content.empty = usage.isEmpty();

    // Only the lowest balance's reset is told: a hero shown for its tokens is not it.
    const std::optional<AIUsageSnapshot> lowest = AIUsageSnapshot::lowestBalance(usage);
    content.resetText = lowest ? lowest->resetText(now).value_or(QString()) : QString();

    const std::optional<AIUsageSnapshot> hero = AIBalanceFigures::hero(usage);
    content.hero = heroContent(hero, history, now, accent);

    const AIBalanceFigures::Tiles tiles = AIBalanceFigures::tiles(usage, hero);
    for (const AIUsageSnapshot &snapshot : tiles.shown)
        content.tiles.append(tileContent(snapshot, tiles.busiest, now, accent));
    // QList::first needs a count no larger than the list, hence the cap for fewer than two tiles.
    content.narrowTiles = content.tiles.first(std::min<qsizetype>(2, content.tiles.size()));
    content.narrowHidden = AIBalanceFigures::narrowHidden(tiles);

    QStringList names;
    // With eight installed providers, six get an icon, installedExtra becomes 2 and the tooltip
    // still names all eight.
    for (const AIUsageSnapshot &snapshot : tiles.installed) {
        if (content.installed.size() < installedIcons)
            content.installed.append(identity(snapshot));
        names.append(snapshot.provider);
    }
    content.installedExtra = int(std::max<qsizetype>(0, tiles.installed.size() - installedIcons));
    content.installedTooltip = names.join(u", "_s);

    // The cells come from the same split as the tiles, so both flags fit them: three tiles and an
    // installed group make four cells and need no placeholder.
    const QList<AIBalanceFigures::Cell> cells = AIBalanceFigures::wideCells(tiles);
    content.installedCell = cells.contains(AIBalanceFigures::Cell::installed);
    content.placeholderCell = cells.contains(AIBalanceFigures::Cell::placeholder);
    return content;
}

// Narrows the history to one provider before scaling it, as points of several providers would
// otherwise mix into one line.
QList<QPointF> AIBalanceBandLogic::sparkline(const AIUsageState &state, const QString &provider, qreal width,
                                             qreal height, const QDateTime &now)
{
    return AIBalanceFigures::sparkline(AIBalanceFigures::pointsOf(state.aiUsageHistory(), provider), width, height, now);
}

#include "moc_AIBalanceBandLogic.cpp"
#include "moc_AIBalanceBandContent.cpp"
#include "moc_AIBalanceHeroContent.cpp"
#include "moc_AIBalanceProviderIcon.cpp"
#include "moc_AIBalanceTileContent.cpp"
