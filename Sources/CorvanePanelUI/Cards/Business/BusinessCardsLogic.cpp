#include "BusinessCardsLogic.h"

#include "BusinessNumbers.h"

#include "CorvaneModels/Business/CloudflareDeployStatus.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"

#include <QtCore/QLocale>
#include <QtCore/QUrl>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct CardTexts {
    QLatin1StringView card;
    const char *loading;
    const char *setup;
};

constexpr CardTexts cardTexts[] = {
    {"revenue"_L1, CORVANE_TR_NOOP("Loading revenue…"), CORVANE_TR_NOOP("Connect Polar to see revenue.")},
    {"cloudflare"_L1, CORVANE_TR_NOOP("Loading deploys…"), CORVANE_TR_NOOP("Connect Cloudflare to see deploys.")},
    {"metaAds"_L1, CORVANE_TR_NOOP("Loading ad spend…"), CORVANE_TR_NOOP("Connect Meta to see ad spend.")},
};

constexpr qreal chartHeight = 14;

QVariantList bars(const QList<qint64> &values, const std::function<QString(qint64)> &label, const QDateTime &now)
{
    const QList<qreal> heights = BusinessCardsLogic::barHeights(values, chartHeight);
    QVariantList out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString day = BusinessCardsLogic::dayName(int(values.size() - 1 - i), now);
        out.append(QVariantMap{{u"height"_s, heights.at(i)},
                               {u"today"_s, i == values.size() - 1},
                               {u"tooltip"_s, localized("%1: %2").arg(day, label(values.at(i)))}});
    }
    return out;
}

QVariantMap withFrame(QVariantMap content, const QString &card, bool connected, bool busy, bool stale,
                      const QString &status, bool hasData)
{
    content.insert(BusinessCardsLogic::frame(card, connected, busy, status, hasData));
    content.insert(u"stale"_s, stale);
    return content;
}

QString markSymbol(CloudflareDeployStatus status)
{
    switch (status) {
    case CloudflareDeployStatus::success:
        return u"checkmark.circle.fill"_s;
    case CloudflareDeployStatus::failure:
        return u"xmark.octagon.fill"_s;
    case CloudflareDeployStatus::idle:
    case CloudflareDeployStatus::active:
        return {};
    case CloudflareDeployStatus::canceled:
    case CloudflareDeployStatus::skipped:
        break;
    }
    return u"minus.circle.fill"_s;
}

QString markTint(CloudflareDeployStatus status)
{
    if (status == CloudflareDeployStatus::success)
        return u"green"_s;
    if (status == CloudflareDeployStatus::failure)
        return u"red"_s;
    return u"secondary"_s;
}

// The deployment's own address only when it is a web address; anything else from the answer
// could start another handler, so the project's dashboard page stands in.
QString deployLink(const CloudflareDeployment &deployment, const QString &accountID, const QString &project)
{
    if (deployment.url && deployment.url->isValid()) {
        const QString scheme = deployment.url->scheme().toLower();
        if ((scheme == "https"_L1 || scheme == "http"_L1) && !deployment.url->host().isEmpty())
            return deployment.url->toString(QUrl::FullyEncoded);
    }
    const auto segment = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QUrl page(u"https://dash.cloudflare.com"_s);
    page.setPath(u"/"_s + segment(accountID) + u"/pages/view/"_s + segment(project), QUrl::TolerantMode);
    return page.toString(QUrl::FullyEncoded);
}

} // namespace

QVariantMap BusinessCardsLogic::frame(const QString &card, bool connected, bool busy, const QString &status,
                                      bool hasData)
{
    const auto *texts = std::find_if(std::begin(cardTexts), std::end(cardTexts),
                                     [&](const CardTexts &row) { return row.card == card; });
    const QString loading = texts == std::end(cardTexts) ? QString() : localized(texts->loading);
    const QString setup = texts == std::end(cardTexts) ? QString() : localized(texts->setup);
    QString view = u"setup"_s;
    if (hasData)
        view = u"data"_s;
    else if (connected && busy)
        view = u"loading"_s;
    return {{u"view"_s, view},
            {u"loadingLabel"_s, loading},
            {u"message"_s, status.isEmpty() ? setup : status},
            {u"button"_s, connected ? localized("Settings") : localized("Set up")},
            {u"connected"_s, connected},
            {u"busy"_s, busy}};
}

QVariantMap BusinessCardsLogic::delta(qint64 delta, const QString &magnitude, bool colored)
{
    if (delta == 0)
        return {{u"symbol"_s, u"equal"_s}, {u"text"_s, localized("Same")}, {u"tint"_s, u"secondary"_s}};
    const bool up = delta > 0;
    return {{u"symbol"_s, up ? u"arrow.up.right"_s : u"arrow.down.right"_s},
            {u"text"_s, (up ? u"+"_s : QString(QChar(0x2212))) + magnitude},
            {u"tint"_s, !colored ? u"secondary"_s : up ? u"green"_s : u"orange"_s}};
}

QList<qreal> BusinessCardsLogic::barHeights(const QList<qint64> &values, qreal height)
{
    qint64 peak = 1;
    for (const qint64 value : values)
        peak = std::max(peak, value);
    QList<qreal> out;
    out.reserve(values.size());
    for (const qint64 value : values)
        out.append(std::max<qreal>(2, qreal(value) * height / qreal(peak)));
    return out;
}

QString BusinessCardsLogic::dayName(int daysAgo, const QDateTime &now)
{
    if (daysAgo == 0)
        return localized("Today");
    const QDate day = now.toLocalTime().date().addDays(-daysAgo);
    return QLocale().toString(day.isValid() ? day : now.toLocalTime().date(), u"ddd d"_s);
}

QVariantMap BusinessCardsLogic::revenue(RevenueCardState *state, const QDateTime &now)
{
    if (!state)
        return {};
    const PolarState polar = state->polar();
    QVariantMap content;
    if (const std::optional<PolarSnapshot> &snapshot = polar.snapshot) {
        const qint64 change = snapshot->todayRevenue - snapshot->yesterdayRevenue;
        content = {{u"today"_s, BusinessNumbers::dollars(snapshot->todayRevenue)},
                   {u"delta"_s, delta(change, BusinessNumbers::dollars(change < 0 ? -change : change), true)},
                   {u"bars"_s, bars(snapshot->daily, &BusinessNumbers::dollars, now)},
                   {u"chartLabel"_s, localized("Last 7 days %1").arg(BusinessNumbers::dollars(snapshot->last7DaysRevenue))},
                   {u"mrr"_s, localized("MRR %1").arg(BusinessNumbers::dollars(snapshot->monthlyRecurringRevenue))},
                   // Counts without grouping, as the sentence's own placeholders write them.
                   {u"counts"_s, localized("%1 subs · %2 orders")
                                     .arg(QString::number(snapshot->activeSubscriptions),
                                          QString::number(snapshot->todayOrders))},
                   {u"link"_s, u"https://polar.sh/dashboard"_s}};
    }
    return withFrame(content, u"revenue"_s, polar.connected, polar.busy, polar.stale, polar.status,
                     polar.snapshot.has_value());
}

QVariantMap BusinessCardsLogic::cloudflare(CloudflareCardState *state, const QDateTime &now)
{
    if (!state)
        return {};
    const CloudflareState cloudflare = state->cloudflare();
    QVariantMap content;
    if (const std::optional<CloudflareDeployment> &deployment = cloudflare.deployment) {
        const QString message = deployment->commitMessage.value_or(QString());
        content = {{u"mark"_s, markSymbol(deployment->status)},
                   {u"markTint"_s, markTint(deployment->status)},
                   {u"building"_s, cloudflareIsBuilding(deployment->status)},
                   {u"label"_s, cloudflareDeployStatusLabel(deployment->status)},
                   {u"age"_s, RelativeDateText::describe(deployment->createdOn, now, RelativeDateText::Style::named)},
                   {u"commit"_s, deployment->commitMessage ? message : cloudflare.project},
                   {u"commitTooltip"_s, message},
                   {u"branch"_s, deployment->branch.value_or(QString())},
                   {u"link"_s, deployLink(*deployment, cloudflare.accountID, cloudflare.project)}};
        const std::optional<CloudflareTraffic> &traffic = cloudflare.traffic;
        content.insert(u"hasTraffic"_s, traffic.has_value());
        content.insert(u"zonePrompt"_s, !traffic && cloudflare.zoneID.isEmpty());
        if (traffic) {
            const qint64 change = traffic->todayVisitors - traffic->yesterdayVisitors;
            content.insert(u"visitors"_s, BusinessNumbers::grouped(traffic->todayVisitors));
            content.insert(u"delta"_s, delta(change, BusinessNumbers::grouped(change < 0 ? -change : change), true));
        }
    }
    return withFrame(content, u"cloudflare"_s, cloudflare.connected, cloudflare.busy, cloudflare.stale,
                     cloudflare.status, cloudflare.deployment.has_value());
}

QVariantMap BusinessCardsLogic::adSpend(AdSpendCardState *state, const QDateTime &now)
{
    if (!state)
        return {};
    const MetaAdsState meta = state->metaAds();
    const auto account = std::find_if(meta.accounts.cbegin(), meta.accounts.cend(),
                                      [&](const MetaAdAccount &row) { return row.id == meta.accountID; });
    const bool hasData = meta.snapshot && account != meta.accounts.cend();
    QVariantMap content;
    if (hasData) {
        const MetaAdsSnapshot &snapshot = *meta.snapshot;
        const QString code = account->currency;
        // Spends that are not finite or too large for cents read as unknown, not as a number.
        const auto amountOfCents = [code](qint64 cents) { return BusinessNumbers::currency(double(cents) / 100.0, code); };
        const std::optional<qint64> today = BusinessNumbers::cents(snapshot.todaySpend);
        const std::optional<qint64> change = BusinessNumbers::cents(snapshot.todaySpend - snapshot.yesterdaySpend);
        QList<qint64> daily;
        for (const double spend : snapshot.daily)
            daily.append(BusinessNumbers::cents(spend).value_or(0));
        content = {{u"today"_s, today ? BusinessNumbers::currency(snapshot.todaySpend, code) : u"—"_s},
                   {u"delta"_s, change ? delta(*change, amountOfCents(*change < 0 ? -*change : *change), false)
                                       : QVariantMap{{u"symbol"_s, u"equal"_s}, {u"text"_s, u"—"_s},
                                                     {u"tint"_s, u"secondary"_s}}},
                   {u"bars"_s, bars(daily, amountOfCents, now)},
                   {u"impressions"_s, localized("%1 impr.").arg(BusinessNumbers::compact(snapshot.todayImpressions))},
                   {u"clicks"_s, localized("%1 clicks").arg(BusinessNumbers::compact(snapshot.todayClicks))},
                   {u"ctr"_s, snapshot.todayCTR && std::isfinite(*snapshot.todayCTR)
                                  ? localized("CTR %1").arg(BusinessNumbers::percent(*snapshot.todayCTR))
                                  : QString()},
                   {u"active"_s, snapshot.activeCampaigns
                                     ? localized("%1 active").arg(QString::number(*snapshot.activeCampaigns))
                                     : QString()}};
        QUrl page(u"https://adsmanager.facebook.com/adsmanager/manage/campaigns"_s);
        QString number = account->id;
        if (number.startsWith("act_"_L1))
            number = number.mid(4);
        page.setQuery(u"act="_s + QString::fromLatin1(QUrl::toPercentEncoding(number)), QUrl::TolerantMode);
        content.insert(u"link"_s, page.toString(QUrl::FullyEncoded));
    }
    return withFrame(content, u"metaAds"_s, meta.connected, meta.busy, meta.stale, meta.status, hasData);
}
