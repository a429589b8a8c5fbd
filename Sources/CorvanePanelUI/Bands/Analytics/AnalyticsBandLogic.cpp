#include "AnalyticsBandLogic.h"

#include "../../Cards/Business/BusinessNumbers.h"

#include "CorvaneModels/Business/GAMetrics.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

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

constexpr ChannelRule channelRules[] = {
    {"search"_L1, "magnifyingglass"_L1}, {"social"_L1, "person.2.fill"_L1}, {"direct"_L1, "arrow.right.circle.fill"_L1},
    {"referral"_L1, "link"_L1},          {"email"_L1, "envelope.fill"_L1},  {"video"_L1, "play.rectangle.fill"_L1},
};

constexpr qreal minuteChartHeight = 22;

qint64 total(const QList<GARow> &rows)
{
    return std::accumulate(rows.cbegin(), rows.cend(), qint64(0), [](qint64 sum, const GARow &row) { return sum + row.value; });
}

// A share of the scale in whole percent, halves away from zero.
QString share(qint64 value, qint64 scale)
{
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

QVariantMap AnalyticsBandLogic::tile(const QString &title, qint64 today, qint64 yesterday)
{
    QVariantMap out{{u"title"_s, title},
                    {u"upperTitle"_s, title.toUpper()},
                    {u"value"_s, BusinessNumbers::compact(today)},
                    {u"vs"_s, localized("vs %1 yesterday").arg(BusinessNumbers::compact(yesterday))},
                    {u"tooltip"_s, localized("%1: %2 today, %3 yesterday. Click for the 7-day trend.")
                                       .arg(title, QString::number(today), QString::number(yesterday))}};
    const std::optional<double> change = GAMetrics::change(yesterday, today);
    out.insert(u"hasChange"_s, change.has_value());
    if (change) {
        out.insert(u"up"_s, *change >= 0);
        out.insert(u"change"_s, QString::number(BusinessNumbers::roundHalfAway(std::abs(*change))) + u'%');
    }
    qreal fraction = today > 0 ? 1 : 0;
    if (yesterday >= 1)
        fraction = std::min(qreal(today) / qreal(yesterday), qreal(1));
    out.insert(u"fraction"_s, fraction);
    out.insert(u"barOpacity"_s, today < yesterday ? 0.6 : 1.0);
    return out;
}

QList<qreal> AnalyticsBandLogic::minuteHeights(const QList<qint64> &minutes)
{
    qint64 peak = 1;
    for (const qint64 value : minutes)
        peak = std::max(peak, value);
    QList<qreal> out;
    for (const qint64 value : minutes)
        out.append(std::max<qreal>(qreal(value) * minuteChartHeight / qreal(peak), 2));
    return out;
}

int AnalyticsBandLogic::minuteAt(qreal x, qreal width, int count)
{
    if (count <= 0 || width <= 0)
        return -1;
    const int index = int(std::trunc(x / width * count));
    return std::clamp(index, 0, count - 1);
}

QString AnalyticsBandLogic::minuteReadout(const QVariantList &minutes, int index)
{
    if (index < 0 || index >= minutes.size())
        return {};
    const QString value = QString::number(minutes.at(index).toLongLong());
    if (index == minutes.size() - 1)
        return localized("Now · %1").arg(value);
    return localized("%1m ago · %2").arg(QString::number(minutes.size() - 1 - index), value);
}

QString AnalyticsBandLogic::weekday(const QString &label, bool wide)
{
    static const QRegularExpression eightDigits(u"^[0-9]{8}$"_s);
    const QDate day = eightDigits.match(label).hasMatch() ? QDate::fromString(label, u"yyyyMMdd"_s) : QDate();
    if (!day.isValid())
        return label;
    return QLocale().dayName(day.dayOfWeek(), wide ? QLocale::LongFormat : QLocale::ShortFormat);
}

QVariantMap AnalyticsBandLogic::trend(const QList<GARow> &days)
{
    const qint64 sum = total(days);
    const auto best = std::max_element(days.cbegin(), days.cend(),
                                       [](const GARow &a, const GARow &b) { return a.value < b.value; });
    const qint64 greatest = best == days.cend() ? 0 : best->value;
    const qint64 scale = greatest >= 2 ? greatest : 1;
    QVariantList columns;
    for (const GARow &row : days)
        columns.append(QVariantMap{{u"value"_s, QString::number(row.value)},
                                   {u"fraction"_s, qreal(row.value) / qreal(scale)},
                                   {u"shortName"_s, weekday(row.label, false)},
                                   {u"tooltip"_s, localized("%1: %2 users").arg(weekday(row.label, true), QString::number(row.value))}});
    return {{u"total"_s, BusinessNumbers::compact(sum)},
            {u"average"_s, BusinessNumbers::whole(double(sum) / 7.0)},
            // max_element keeps the first of equal values, so the earliest day wins a tie.
            {u"best"_s, best != days.cend() && best->value >= 1 ? weekday(best->label, true) : QString()},
            {u"columns"_s, columns}};
}

QVariantMap AnalyticsBandLogic::rank(const QList<GARow> &rows, const QString &unit, const QString &symbolKind)
{
    const qint64 sum = total(rows);
    const qint64 scale = sum >= 2 ? sum : 1;
    QVariantList out;
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), 5); ++i) {
        const GARow &row = rows.at(i);
        QString symbol = u"doc.text"_s;
        if (symbolKind == "channel"_L1)
            symbol = channelSymbol(row.label);
        else if (symbolKind == "country"_L1)
            symbol = u"globe.asia.australia.fill"_s;
        out.append(QVariantMap{{u"symbol"_s, symbol},
                               {u"label"_s, row.label},
                               {u"count"_s, BusinessNumbers::compact(row.value)},
                               {u"share"_s, share(row.value, scale)},
                               {u"fraction"_s, qreal(row.value) / qreal(scale)},
                               {u"tooltip"_s, localized("%1: %2 %3").arg(row.label, QString::number(row.value), localized(unit.toUtf8().constData()))}});
    }
    return {{u"empty"_s, rows.isEmpty()}, {u"rows"_s, out}};
}

QVariantList AnalyticsBandLogic::devices(const QList<GARow> &rows)
{
    const qint64 sum = total(rows);
    const qint64 scale = sum >= 2 ? sum : 1;
    QVariantList out;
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
        for (QString &word : words)
            if (!word.isEmpty())
                word[0] = word[0].toUpper();
        out.append(QVariantMap{{u"label"_s, words.join(u' ')},
                               {u"icon"_s, icon},
                               {u"share"_s, share(row.value, scale)},
                               {u"fraction"_s, qreal(row.value) / qreal(scale)},
                               {u"opacity"_s, 1.0 - 0.3 * qreal(i)}});
    }
    return out;
}

QVariantMap AnalyticsBandLogic::content(AnalyticsBandState *state)
{
    if (!state)
        return {};
    const std::optional<GASnapshot> snapshot = state->gaSnapshot();
    const std::optional<QString> status = state->gaStatus();
    const bool connected = !state->gaPropertyID().isEmpty() && state->gaServiceAccountEmail().has_value();
    QVariantMap out{{u"hasSnapshot"_s, snapshot.has_value()},
                    {u"connected"_s, connected},
                    {u"status"_s, status.value_or(QString())},
                    {u"setupTitle"_s, connected ? localized("Loading analytics…") : localized("Connect a GA4 property")}};
    if (!snapshot)
        return out;
    out.insert(u"hasBreakdown"_s, snapshot->breakdown.has_value());
    out.insert(u"updatedAt"_s, snapshot->updatedAt);
    out.insert(u"activeNow"_s, QString::number(snapshot->activeNow));
    out.insert(u"live"_s, snapshot->activeNow >= 1);
    out.insert(u"visitorsWord"_s, snapshot->activeNow == 1 ? localized("visitor now") : localized("visitors now"));
    QVariantList minutes;
    QVariantList heights;
    for (const qint64 value : snapshot->minutes)
        minutes.append(value);
    for (const qreal height : minuteHeights(snapshot->minutes))
        heights.append(height);
    out.insert(u"minutes"_s, minutes);
    out.insert(u"minuteHeights"_s, heights);
    QStringList tooltip;
    for (const GARow &row : snapshot->topPages)
        tooltip.append(row.label + u" · "_s + QString::number(row.value));
    out.insert(u"hasTopPage"_s, !snapshot->topPages.isEmpty());
    if (!snapshot->topPages.isEmpty()) {
        out.insert(u"topPageLabel"_s, snapshot->topPages.first().label);
        out.insert(u"topPageValue"_s, QString::number(snapshot->topPages.first().value));
    }
    out.insert(u"topPagesTooltip"_s, tooltip.join(u'\n'));
    const GAMetrics &today = snapshot->today;
    const GAMetrics &yesterday = snapshot->yesterday;
    out.insert(u"tiles"_s, QVariantList{tile(u"Users"_s, today.users, yesterday.users),
                                        tile(u"Sessions"_s, today.sessions, yesterday.sessions),
                                        tile(u"Views"_s, today.views, yesterday.views),
                                        tile(u"Key events"_s, today.keyEvents, yesterday.keyEvents)});
    if (const std::optional<GABreakdown> &breakdown = snapshot->breakdown) {
        out.insert(u"trend"_s, trend(breakdown->daily));
        out.insert(u"channels"_s, rank(breakdown->channels, u"sessions"_s, u"channel"_s));
        out.insert(u"pages"_s, rank(breakdown->pages, u"views"_s, u"page"_s));
        out.insert(u"countries"_s, rank(breakdown->countries, u"users"_s, u"country"_s));
        out.insert(u"devices"_s, devices(breakdown->devices));
    }
    return out;
}
