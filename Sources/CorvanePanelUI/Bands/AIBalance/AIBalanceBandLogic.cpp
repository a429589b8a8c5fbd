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

QVariantMap identity(const AIUsageSnapshot &usage)
{
    return {{u"provider"_s, usage.provider},
            {u"symbol"_s, usage.symbol()},
            {u"iconURL"_s, usage.iconURL().value_or(QUrl())}};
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

QVariantMap heroContent(const std::optional<AIUsageSnapshot> &hero, const QList<AIUsagePoint> &history,
                        const QDateTime &now)
{
    if (!hero || (!hero->remaining && !hero->usedTokens5h))
        return {{u"kind"_s, u"none"_s}};
    QVariantMap content = identity(*hero);
    content.insert(u"activity"_s, hero->activityText(now).value_or(QString()));
    if (!hero->remaining) {
        content.insert(u"kind"_s, u"tokens"_s);
        content.insert(u"tokens"_s, AIUsageSnapshot::formatTokens(*hero->usedTokens5h));
        content.insert(u"tokensValue"_s, *hero->usedTokens5h);
        content.insert(u"weekTokens"_s, hero->usedTokens7d
                                            ? QObject::tr("%1 this week").arg(AIUsageSnapshot::formatTokens(*hero->usedTokens7d))
                                            : QString());
        return content;
    }
    const double remaining = *hero->remaining;
    content.insert(u"kind"_s, u"balance"_s);
    content.insert(u"remaining"_s, remaining);
    content.insert(u"weekly"_s, hero->weeklyRemaining ? QVariant(*hero->weeklyRemaining) : QVariant());
    content.insert(u"tint"_s, tintName(AIBalanceFigures::tintOf(remaining)));
    content.insert(u"weekText"_s, hero->weeklyRemaining
                                      ? QObject::tr("Week %1% left").arg(AIBalanceFigures::rounded(*hero->weeklyRemaining))
                                      : QString());
    content.insert(u"tokensText"_s, hero->usedTokens5h
                                        ? QObject::tr("%1 tokens · 5h").arg(AIUsageSnapshot::formatTokens(*hero->usedTokens5h))
                                        : QString());
    const AIBalanceFigures::Forecast forecast = AIBalanceFigures::forecast(*hero, history, now);
    content.insert(u"forecastKind"_s, forecastKindName(forecast.kind));
    QString forecastText;
    switch (forecast.kind) {
    case AIBalanceFigures::ForecastKind::outUntilReset:
        forecastText = QObject::tr("Out until reset");
        break;
    case AIBalanceFigures::ForecastKind::runsOut:
        forecastText = QObject::tr("Empty ~%1").arg(QLocale().toString(forecast.runsOutAt.toLocalTime().time(), QLocale::ShortFormat));
        break;
    case AIBalanceFigures::ForecastKind::lastsUntilReset:
        forecastText = QObject::tr("Lasts until reset");
        break;
    case AIBalanceFigures::ForecastKind::pace:
        forecastText = forecast.pace;
        break;
    }
    content.insert(u"forecastText"_s, forecastText);
    return content;
}

QVariantMap tileContent(const AIUsageSnapshot &usage, qint64 busiest, const QDateTime &now)
{
    QVariantMap tile = identity(usage);
    const AIBalanceFigures::Bar bar = AIBalanceFigures::bar(usage, busiest, now);
    tile.insert(u"tint"_s, tintName(AIBalanceFigures::tintOf(usage.remaining)));
    tile.insert(u"metric"_s, AIBalanceFigures::metric(usage));
    tile.insert(u"metricTinted"_s, usage.remaining && *usage.remaining <= 25);
    tile.insert(u"tooltip"_s, AIBalanceFigures::tooltip(usage, now));
    tile.insert(u"barShown"_s, bar.shown);
    tile.insert(u"barTokens"_s, bar.tokens);
    tile.insert(u"barFill"_s, bar.fill);
    tile.insert(u"marker"_s, bar.marker ? QVariant(*bar.marker) : QVariant());
    tile.insert(u"activity"_s, usage.activityText(now).value_or(QString()));
    return tile;
}

QString cellName(AIBalanceFigures::Cell cell)
{
    switch (cell) {
    case AIBalanceFigures::Cell::installed:
        return u"installed"_s;
    case AIBalanceFigures::Cell::placeholder:
        return u"placeholder"_s;
    case AIBalanceFigures::Cell::provider:
        break;
    }
    return u"provider"_s;
}

} // namespace

DeckAnimation AIBalanceBandLogic::ringSpring()
{
    return DeckAnimation::fromSpring({.response = 0.6, .dampingFraction = 1.0});
}

QVariantMap AIBalanceBandLogic::content(AIBalanceBandState *state, const QDateTime &now)
{
    if (!state)
        return {{u"empty"_s, true}};
    const QList<AIUsageSnapshot> usage = state->aiUsage();
    const QList<AIUsagePoint> history = state->aiUsageHistory();
    QVariantMap content{{u"empty"_s, usage.isEmpty()}};

    // Only the lowest balance's reset is told: a hero shown for its tokens is not it.
    const std::optional<AIUsageSnapshot> lowest = AIUsageSnapshot::lowestBalance(usage);
    content.insert(u"resetText"_s, lowest ? lowest->resetText(now).value_or(QString()) : QString());

    const std::optional<AIUsageSnapshot> hero = AIBalanceFigures::hero(usage);
    content.insert(u"hero"_s, heroContent(hero, history, now));

    const AIBalanceFigures::Tiles tiles = AIBalanceFigures::tiles(usage, hero);
    QVariantList tileList;
    for (const AIUsageSnapshot &snapshot : tiles.shown)
        tileList.append(tileContent(snapshot, tiles.busiest, now));
    content.insert(u"tiles"_s, tileList);
    content.insert(u"narrowTiles"_s, QVariantList(tileList.cbegin(), tileList.cbegin() + std::min<qsizetype>(2, tileList.size())));
    content.insert(u"narrowHidden"_s, AIBalanceFigures::narrowHidden(tiles));

    QVariantList installed;
    QStringList names;
    for (const AIUsageSnapshot &snapshot : tiles.installed) {
        if (installed.size() < installedIcons)
            installed.append(identity(snapshot));
        names.append(snapshot.provider);
    }
    content.insert(u"installed"_s, installed);
    content.insert(u"installedExtra"_s, std::max<qsizetype>(0, tiles.installed.size() - installedIcons));
    content.insert(u"installedTooltip"_s, names.join(u", "_s));

    QStringList cells;
    for (AIBalanceFigures::Cell cell : AIBalanceFigures::wideCells(tiles))
        cells.append(cellName(cell));
    content.insert(u"cells"_s, cells);
    return content;
}

QVariantList AIBalanceBandLogic::sparkline(AIBalanceBandState *state, const QString &provider, qreal width,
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
