#include "AIBalanceBandLogic.h"

#include "AIBalanceFigures.h"

#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype installedIcons = 6;

QString tintName(AIBalanceFigures::Tint tint)
{
    switch (tint) {
    case AIBalanceFigures::Tint::red:
        return u"red"_s;
    case AIBalanceFigures::Tint::orange:
        return u"orange"_s;
    case AIBalanceFigures::Tint::accent:
        break;
    }
    return u"accent"_s;
}

AIBalanceProviderIcon identity(const AIUsageSnapshot &usage)
{
    return {usage.provider, usage.symbol(), usage.iconURL().value_or(QUrl())};
}

QString forecastKindName(AIBalanceFigures::ForecastKind kind)
{
    switch (kind) {
    case AIBalanceFigures::ForecastKind::outUntilReset:
        return u"out"_s;
    case AIBalanceFigures::ForecastKind::runsOut:
        return u"runsOut"_s;
    case AIBalanceFigures::ForecastKind::lastsUntilReset:
        return u"lasts"_s;
    case AIBalanceFigures::ForecastKind::pace:
        break;
    }
    return u"pace"_s;
}

AIBalanceHeroContent heroContent(const std::optional<AIUsageSnapshot> &hero, const QList<AIUsagePoint> &history,
                                 const QDateTime &now)
{
    AIBalanceHeroContent content;
    if (!hero || (!hero->remaining && !hero->usedTokens5h)) {
        content.kind = u"none"_s;
        return content;
    }
    const AIBalanceProviderIcon icon = identity(*hero);
    content.provider = icon.provider;
    content.symbol = icon.symbol;
    content.iconURL = icon.iconURL;
    content.activity = hero->activityText(now).value_or(QString());
    if (!hero->remaining) {
        content.kind = u"tokens"_s;
        content.tokens = AIUsageSnapshot::formatTokens(*hero->usedTokens5h);
        content.tokensValue = double(*hero->usedTokens5h);
        content.weekTokens = hero->usedTokens7d
                                 ? QObject::tr("%1 this week").arg(AIUsageSnapshot::formatTokens(*hero->usedTokens7d))
                                 : QString();
        return content;
    }
    const double remaining = *hero->remaining;
    content.kind = u"balance"_s;
    content.remaining = remaining;
    if (hero->weeklyRemaining)
        content.weekly = *hero->weeklyRemaining;
    content.tint = tintName(AIBalanceFigures::tintOf(remaining));
    content.weekText = hero->weeklyRemaining
                           ? QObject::tr("Week %1% left").arg(AIBalanceFigures::rounded(*hero->weeklyRemaining))
                           : QString();
    content.tokensText = hero->usedTokens5h
                             ? QObject::tr("%1 tokens · 5h").arg(AIUsageSnapshot::formatTokens(*hero->usedTokens5h))
                             : QString();
    const AIBalanceFigures::Forecast forecast = AIBalanceFigures::forecast(*hero, history, now);
    content.forecastKind = forecastKindName(forecast.kind);
    switch (forecast.kind) {
    case AIBalanceFigures::ForecastKind::outUntilReset:
        content.forecastText = QObject::tr("Out until reset");
        break;
    case AIBalanceFigures::ForecastKind::runsOut:
        content.forecastText = QObject::tr("Empty ~%1").arg(QLocale().toString(forecast.runsOutAt.toLocalTime().time(), QLocale::ShortFormat));
        break;
    case AIBalanceFigures::ForecastKind::lastsUntilReset:
        content.forecastText = QObject::tr("Lasts until reset");
        break;
    case AIBalanceFigures::ForecastKind::pace:
        content.forecastText = forecast.pace;
        break;
    }
    return content;
}

AIBalanceTileContent tileContent(const AIUsageSnapshot &usage, qint64 busiest, const QDateTime &now)
{
    const AIBalanceProviderIcon icon = identity(usage);
    const AIBalanceFigures::Bar bar = AIBalanceFigures::bar(usage, busiest, now);
    AIBalanceTileContent tile;
    tile.provider = icon.provider;
    tile.symbol = icon.symbol;
    tile.iconURL = icon.iconURL;
    tile.tint = tintName(AIBalanceFigures::tintOf(usage.remaining));
    tile.metric = AIBalanceFigures::metric(usage);
    tile.metricTinted = usage.remaining && *usage.remaining <= 25;
    tile.tooltip = AIBalanceFigures::tooltip(usage, now);
    tile.barShown = bar.shown;
    tile.barTokens = bar.tokens;
    tile.barFill = bar.fill;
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

AIBalanceBandContent AIBalanceBandLogic::content(AIUsageState *state, const QDateTime &now)
{
    AIBalanceBandContent content;
    if (!state)
        return content;
    const QList<AIUsageSnapshot> usage = state->aiUsage();
    const QList<AIUsagePoint> history = state->aiUsageHistory();
    content.empty = usage.isEmpty();

    // Only the lowest balance's reset is told: a hero shown for its tokens is not it.
    const std::optional<AIUsageSnapshot> lowest = AIUsageSnapshot::lowestBalance(usage);
    content.resetText = lowest ? lowest->resetText(now).value_or(QString()) : QString();

    const std::optional<AIUsageSnapshot> hero = AIBalanceFigures::hero(usage);
    content.hero = heroContent(hero, history, now);

    const AIBalanceFigures::Tiles tiles = AIBalanceFigures::tiles(usage, hero);
    for (const AIUsageSnapshot &snapshot : tiles.shown)
        content.tiles.append(tileContent(snapshot, tiles.busiest, now));
    content.narrowTiles = content.tiles.first(std::min<qsizetype>(2, content.tiles.size()));
    content.narrowHidden = AIBalanceFigures::narrowHidden(tiles);

    QStringList names;
    for (const AIUsageSnapshot &snapshot : tiles.installed) {
        if (content.installed.size() < installedIcons)
            content.installed.append(identity(snapshot));
        names.append(snapshot.provider);
    }
    content.installedExtra = int(std::max<qsizetype>(0, tiles.installed.size() - installedIcons));
    content.installedTooltip = names.join(u", "_s);

    const QList<AIBalanceFigures::Cell> cells = AIBalanceFigures::wideCells(tiles);
    content.installedCell = cells.contains(AIBalanceFigures::Cell::installed);
    content.placeholderCell = cells.contains(AIBalanceFigures::Cell::placeholder);
    return content;
}

QVariantList AIBalanceBandLogic::sparkline(AIUsageState *state, const QString &provider, qreal width,
                                           qreal height, const QDateTime &now)
{
    QVariantList points;
    if (!state)
        return points;
    const QList<AIUsagePoint> mine = AIBalanceFigures::pointsOf(state->aiUsageHistory(), provider);
    for (const QPointF &point : AIBalanceFigures::sparkline(mine, width, height, now))
        points.append(point);
    return points;
}

QColor AIBalanceBandLogic::tintColor(const QString &tint, const QColor &accent)
{
    if (tint == u"red")
        return SystemColors::color(SystemColor::red, ColorScheme::dark);
    if (tint == u"orange")
        return SystemColors::color(SystemColor::orange, ColorScheme::dark);
    if (tint == u"green")
        return SystemColors::color(SystemColor::green, ColorScheme::dark);
    return accent;
}
