/*
 * Turns an analytics snapshot into ready-made texts, fractions and symbols, so the view needs no
 * arithmetic of its own. The entry point content() reads the state, fills the overview fields
 * through tile(), minuteHeights() and minuteReadout(), and, when a breakdown exists, hands its
 * rows to trend(), rank() and devices(). The page functions all read one table, and so stay in
 * step with each other. Nothing is kept between calls: every result depends on the arguments, the
 * two constant tables and, for weekday names and localized texts, the language settings.
 */
#include "AnalyticsBandLogic.h"

#include "../../Cards/Business/BusinessNumbers.h"

#include "CorvaneModels/Business/GAMetrics.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// A row's position is its carousel index, and pageKind() casts that index to Page. The rows must
// therefore keep the order of the enumeration: "audience" sits at index 4 and becomes
// Page::Audience.
struct PageRow {
    QLatin1StringView raw;
    QLatin1StringView range;
};

// Shown as they stand: the range labels are no sentences.
constexpr PageRow pageRows[] = {
    {"overview"_L1, "TODAY"_L1}, {"trend"_L1, "7 DAYS"_L1},     {"channels"_L1, "CHANNELS"_L1},
    {"pages"_L1, "TOP PAGE"_L1}, {"audience"_L1, "AUDIENCE"_L1},
};

struct ChannelRule {
    QLatin1StringView keyword;
    QLatin1StringView symbol;
};

// The first keyword found wins, so order matters for names holding two of them: "Social search"
// gets the magnifying glass. Keywords must be lower case, because channelSymbol() lowers the name
// before looking.
constexpr ChannelRule channelRules[] = {
    {"search"_L1, "magnifyingglass"_L1}, {"social"_L1, "person.2.fill"_L1}, {"direct"_L1, "arrow.right.circle.fill"_L1},
    {"referral"_L1, "link"_L1},          {"email"_L1, "envelope.fill"_L1},  {"video"_L1, "play.rectangle.fill"_L1},
};

constexpr qreal minuteChartHeight = 22;

// The sum starts from a 64-bit zero, since the type of that value is the type accumulate adds in.
// An empty list gives 0.
qint64 total(const QList<GARow> &rows)
{
    return std::accumulate(rows.cbegin(), rows.cend(), qint64(0), [](qint64 sum, const GARow &row) { return sum + row.value; });
}

// A share of the scale in whole percent, halves away from zero.
QString share(qint64 value, qint64 scale)
{
    // The scale must not be 0; rank() and devices() both pass at least 1. For example, 1 of 8 is
    // 12.5 and becomes "13%".
    return QString::number(BusinessNumbers::roundHalfAway(double(value) / double(scale) * 100.0)) + u'%';
}

} // namespace

QStringList AnalyticsBandLogic::pages()
{
    QStringList out;
    for (const PageRow &row : pageRows)
        out.append(row.raw);
    return out;
}

AnalyticsBandLogic::Page AnalyticsBandLogic::pageKind(const QString &raw)
{
    // Going through pageOf() first turns unknown text into "overview", which has an index in the
    // table.
    const int index = pageIndex(pageOf(raw));
    return index < 0 ? Page::Overview : Page(index);
}

QString AnalyticsBandLogic::pageOf(const QString &raw)
{
    for (const PageRow &row : pageRows)
        if (row.raw == raw)
            return row.raw;
    return u"overview"_s;
}

QString AnalyticsBandLogic::rangeLabel(const QString &page)
{
    for (const PageRow &row : pageRows)
        if (row.raw == page)
            return row.range;
    // An unknown page gets the overview's label, matching the fallback of pageOf().
    return u"TODAY"_s;
}

QString AnalyticsBandLogic::channelSymbol(const QString &channel)
{
    const QString name = channel.toLower();
    for (const ChannelRule &rule : channelRules)
        if (name.contains(rule.keyword))
            return rule.symbol;
    return u"circle.grid.2x2.fill"_s;
}

AnalyticsTile AnalyticsBandLogic::tile(const QString &title, qint64 today, qint64 yesterday)
{
    AnalyticsTile out{.title = title,
                      .upperTitle = title.toUpper(),
                      .value = BusinessNumbers::compact(today),
                      .vs = localized("vs %1 yesterday").arg(BusinessNumbers::compact(yesterday)),
                      .tooltip = localized("%1: %2 today, %3 yesterday. Click for the 7-day trend.")
                                     .arg(title, QString::number(today), QString::number(yesterday))};
    // The earlier value goes first. The result may be empty, and then the tile keeps hasChange
    // false and no change text.
    const std::optional<double> change = GAMetrics::change(yesterday, today);
    out.hasChange = change.has_value();
    if (change) {
        // No change counts as up. The text below drops the sign, so this flag alone carries the
        // direction.
        out.up = *change >= 0;
        out.change = QString::number(BusinessNumbers::roundHalfAway(std::abs(*change))) + u'%';
    }
    // The bar compares today with yesterday, capped at full: 30 against 40 gives 0.75, 50 against
    // 40 gives 1. With nothing yesterday there is no ratio, so any visit today fills the bar and
    // none leaves it empty.
    out.fraction = today > 0 ? 1 : 0;
    if (yesterday >= 1)
        out.fraction = std::min(double(today) / double(yesterday), 1.0);
    out.barOpacity = today < yesterday ? 0.6 : 1.0;
    return out;
}

QList<qreal> AnalyticsBandLogic::minuteHeights(const QList<qint64> &minutes)
{
    // Starting at 1 keeps the division below valid when every minute is 0.
    qint64 peak = 1;
    for (const qint64 value : minutes)
        peak = std::max(peak, value);
    QList<qreal> out;
    // Bars scale to the busiest minute but never drop below 2, so quiet minutes stay visible: 0, 5
    // and 10 become 2, 11 and 22.
    for (const qint64 value : minutes)
        out.append(std::max<qreal>(qreal(value) * minuteChartHeight / qreal(peak), 2));
    return out;
}

int AnalyticsBandLogic::minuteAt(qreal x, qreal width, int count)
{
    if (count <= 0 || width <= 0)
        return -1;
    // With 30 bars over a width of 300, x = 45 gives 4.5 and so bar 4. The right edge itself
    // computes to 30, one past the end, and positions outside the chart go further; the clamp
    // brings them to the nearest bar.
    const int index = int(std::trunc(x / width * count));
    return std::clamp(index, 0, count - 1);
}

QString AnalyticsBandLogic::minuteReadout(const QList<qint64> &minutes, qsizetype index)
{
    if (index < 0 || index >= minutes.size())
        return {};
    const QString value = QString::number(minutes.at(index));
    if (index == minutes.size() - 1)
        return localized("Now · %1").arg(value);
    // The last entry is the current minute, so age counts back from the end: index 26 of 30 is 3
    // minutes ago.
    return localized("%1m ago · %2").arg(QString::number(minutes.size() - 1 - index), value);
}

QString AnalyticsBandLogic::weekday(const QString &label, bool wide)
{
    static const QRegularExpression eightDigits(u"^[0-9]{8}$"_s);
    // Only eight plain digits are tried as a date. Digits that form no real day, such as
    // "99999999", give an invalid date and fall back to the label.
    const QDate day = eightDigits.match(label).hasMatch() ? QDate::fromString(label, u"yyyyMMdd"_s) : QDate();
    if (!day.isValid())
        return label;
    return QLocale().dayName(day.dayOfWeek(), wide ? QLocale::LongFormat : QLocale::ShortFormat);
}

AnalyticsTrend AnalyticsBandLogic::trend(const QList<GARow> &days)
{
    const qint64 sum = total(days);
    const auto best = std::max_element(days.cbegin(), days.cend(),
                                       [](const GARow &a, const GARow &b) { return a.value < b.value; });
    // For an empty list max_element returns the end, which must not be dereferenced.
    const qint64 greatest = best == days.cend() ? 0 : best->value;
    // The tallest column has fraction 1, and the floor of 1 avoids dividing by zero when all days
    // are empty.
    const qint64 scale = greatest >= 2 ? greatest : 1;
    QList<AnalyticsTrendColumn> columns;
    for (const GARow &row : days)
        columns.append({.value = QString::number(row.value),
                        .fraction = double(row.value) / double(scale),
                        .shortName = weekday(row.label, false),
                        .tooltip = localized("%1: %2 users").arg(weekday(row.label, true), QString::number(row.value))});
    // The average divides by seven however many rows came in: three rows adding up to 21 give 3.
    return {.total = BusinessNumbers::compact(sum),
            .average = BusinessNumbers::whole(double(sum) / 7.0),
            // max_element keeps the first of equal values, so the earliest day wins a tie.
            .best = best != days.cend() && best->value >= 1 ? weekday(best->label, true) : QString(),
            .columns = columns};
}

AnalyticsRank AnalyticsBandLogic::rank(const QList<GARow> &rows, const QString &unit, const QString &symbolKind)
{
    // The total covers the rows beyond the fifth too, so the shown shares can add up to less than
    // 100%. Rows are taken in the order given, without sorting.
    const qint64 sum = total(rows);
    const qint64 scale = sum >= 2 ? sum : 1;
    QList<AnalyticsRankRow> out;
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), 5); ++i) {
        const GARow &row = rows.at(i);
        QString symbol = u"doc.text"_s;
        if (symbolKind == "channel"_L1)
            symbol = channelSymbol(row.label);
        else if (symbolKind == "country"_L1)
            symbol = u"globe.asia.australia.fill"_s;
        // The unit is itself a key for translation, so callers pass the untranslated word.
        out.append({.symbol = symbol,
                    .label = row.label,
                    .count = BusinessNumbers::compact(row.value),
                    .share = share(row.value, scale),
                    .fraction = double(row.value) / double(scale),
                    .tooltip = localized("%1: %2 %3").arg(row.label, QString::number(row.value), localized(unit.toUtf8().constData()))});
    }
    return {.empty = rows.isEmpty(), .rows = out};
}

QList<AnalyticsDevice> AnalyticsBandLogic::devices(const QList<GARow> &rows)
{
    const qint64 sum = total(rows);
    const qint64 scale = sum >= 2 ? sum : 1;
    QList<AnalyticsDevice> out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const GARow &row = rows.at(i);
        const QString lower = row.label.toLower();
        QString icon = u"desktopcomputer"_s;
        if (lower == "mobile"_L1)
            icon = u"iphone"_s;
        else if (lower == "tablet"_L1)
            icon = u"ipad"_s;
        // Each word's first letter in upper case, the rest in lower case ("Smart Tv").
        QStringList words = lower.split(u' ');
        // Two spaces in a row split into an empty word, which has no first letter to change.
        for (QString &word : words)
            if (!word.isEmpty())
                word[0] = word[0].toUpper();
        out.append({.label = words.join(u' '),
                    .icon = icon,
                    .share = share(row.value, scale),
                    .fraction = double(row.value) / double(scale),
                    .opacity = 1.0 - 0.3 * double(i)});
    }
    return out;
}

QString AnalyticsBandLogic::updatedText(const QDateTime &updatedAt, const QDateTime &now)
{
    // content() passes on only the time, so this text can be renewed with a later `now` without
    // rebuilding the rest.
    if (!updatedAt.isValid())
        return {};
    return localized("Updated %1").arg(RelativeDateText::describe(updatedAt, now, RelativeDateText::Style::named));
}

AnalyticsBandContent AnalyticsBandLogic::content(AnalyticsState *state)
{
    if (!state)
        return {};
    // The local value keeps all the fields below on the same snapshot.
    const std::optional<GASnapshot> snapshot = state->gaSnapshot();
    // Both settings are needed; with either one missing the set-up title asks to connect instead
    // of announcing loading.
    const bool connected = !state->gaPropertyID().isEmpty() && state->gaServiceAccountEmail().has_value();
    AnalyticsBandContent out{.hasSnapshot = snapshot.has_value(),
                             .connected = connected,
                             .status = state->gaStatus().value_or(QString()),
                             .setupTitle = connected ? localized("Loading analytics…") : localized("Connect a GA4 property")};
    // The remaining fields keep their defaults, and hasSnapshot tells the view not to use them.
    if (!snapshot)
        return out;
    out.hasBreakdown = snapshot->breakdown.has_value();
    out.updatedAt = snapshot->updatedAt;
    out.activeNow = QString::number(snapshot->activeNow);
    out.live = snapshot->activeNow >= 1;
    out.visitorsWord = snapshot->activeNow == 1 ? localized("visitor now") : localized("visitors now");
    out.minuteHeights = minuteHeights(snapshot->minutes);
    // One readout per bar, in the same order, so an index from minuteAt() fits both lists.
    for (qsizetype i = 0; i < snapshot->minutes.size(); ++i)
        out.minuteReadouts.append(minuteReadout(snapshot->minutes, i));
    QStringList tooltip;
    for (const GARow &row : snapshot->topPages)
        tooltip.append(row.label + u" · "_s + QString::number(row.value));
    out.hasTopPage = !snapshot->topPages.isEmpty();
    // first() needs a non-empty list.
    if (out.hasTopPage) {
        out.topPageLabel = snapshot->topPages.first().label;
        out.topPageValue = QString::number(snapshot->topPages.first().value);
    }
    out.topPagesTooltip = tooltip.join(u'\n');
    const GAMetrics &today = snapshot->today;
    const GAMetrics &yesterday = snapshot->yesterday;
    out.tiles = {tile(u"Users"_s, today.users, yesterday.users), tile(u"Sessions"_s, today.sessions, yesterday.sessions),
                 tile(u"Views"_s, today.views, yesterday.views),
                 tile(u"Key events"_s, today.keyEvents, yesterday.keyEvents)};
    // Without a breakdown these pages stay at their defaults while the overview is still complete.
    // The last argument of rank() picks the symbols; "page" matches neither special case there and
    // gets the document symbol.
    if (const std::optional<GABreakdown> &breakdown = snapshot->breakdown) {
        out.trend = trend(breakdown->daily);
        out.channels = rank(breakdown->channels, u"sessions"_s, u"channel"_s);
        out.pages = rank(breakdown->pages, u"views"_s, u"page"_s);
        out.countries = rank(breakdown->countries, u"users"_s, u"country"_s);
        out.devices = devices(breakdown->devices);
    }
    return out;
}

#include "moc_AnalyticsBandLogic.cpp"
#include "moc_AnalyticsBandContent.cpp"
#include "moc_AnalyticsDevice.cpp"
#include "moc_AnalyticsRank.cpp"
#include "moc_AnalyticsRankRow.cpp"
#include "moc_AnalyticsTile.cpp"
#include "moc_AnalyticsTrend.cpp"
#include "moc_AnalyticsTrendColumn.cpp"
