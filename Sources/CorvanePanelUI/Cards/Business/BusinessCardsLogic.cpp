/*
 * Turns the revenue, Cloudflare and Meta ads states into the ready-made values their cards draw.
 * Each card function gives empty content for a null state, works on one copy of the state, fills
 * the figures only when there is data, and sets the frame last, because filling the figures
 * replaces the whole content. Amounts become text through BusinessNumbers, bars() joins the
 * heights from barHeights() with day names, and frame() picks the view. The functions keep nothing
 * between calls; the current moment comes in as `now`.
 */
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

// One card's key with its two sentences still untranslated; frame() passes them through
// localized() at each call.
struct CardTexts {
    QLatin1StringView card;
    const char *loading;
    const char *setup;
};

// The keys must match the strings that revenue(), cloudflare() and adSpend() hand to frameOf(). A
// key without a row here gives an empty loading label and set-up sentence, not an error.
constexpr CardTexts cardTexts[] = {
    {"revenue"_L1, CORVANE_TR_NOOP("Loading revenue…"), CORVANE_TR_NOOP("Connect Polar to see revenue.")},
    {"cloudflare"_L1, CORVANE_TR_NOOP("Loading deploys…"), CORVANE_TR_NOOP("Connect Cloudflare to see deploys.")},
    {"metaAds"_L1, CORVANE_TR_NOOP("Loading ad spend…"), CORVANE_TR_NOOP("Connect Meta to see ad spend.")},
};

// The height the peak day's bar reaches, in the same unit as the minimum of 2 in barHeights().
constexpr qreal chartHeight = 14;

// Expects `values` from oldest to newest with today last, since the position alone gives the day:
// of seven values, index 0 is 6 days ago and index 6 is today. `label` writes one value as its
// amount, so cents of different currencies can share this function. An empty list gives no bars.
QList<BusinessBar> bars(const QList<qint64> &values, const std::function<QString(qint64)> &label, const QDateTime &now)
{
    const QList<qreal> heights = BusinessCardsLogic::barHeights(values, chartHeight);
    QList<BusinessBar> out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString day = BusinessCardsLogic::dayName(int(values.size() - 1 - i), now);
        // Both texts go in through one arg() call, so a "%2" inside the day name would not be
        // taken for a placeholder.
        out.append({.height = heights.at(i),
                    .today = i == values.size() - 1,
                    .tooltip = localized("%1: %2").arg(day, label(values.at(i)))});
    }
    return out;
}

// Adds the stale flag, which frame() does not take and leaves false.
BusinessCardFrameContent frameOf(const QString &card, bool connected, bool busy, bool stale, const QString &status,
                                 bool hasData)
{
    BusinessCardFrameContent frame = BusinessCardsLogic::frame(card, connected, busy, status, hasData);
    frame.stale = stale;
    return frame;
}

// Idle and active give an empty symbol. The switch has no default, so a compiler that checks
// enumerations can point out a new status; until it gets a case, such a status falls through to
// the minus circle.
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

// Only success and failure have a colour of their own; the other statuses, idle and active among
// them, share the secondary tint.
CloudflareTint::Tint markTint(CloudflareDeployStatus status)
{
    if (status == CloudflareDeployStatus::success)
        return CloudflareTint::Green;
    if (status == CloudflareDeployStatus::failure)
        return CloudflareTint::Red;
    return CloudflareTint::Secondary;
}

// The deployment's own address only when it is a web address; anything else from the answer
// could start another handler, so the project's dashboard page stands in.
QString deployLink(const CloudflareDeployment &deployment, const QString &accountID, const QString &project)
{
    // A valid QUrl can still have another scheme or lack a host, so both are checked before the
    // address is used. Failing either check leads to the dashboard page below.
    if (deployment.url && deployment.url->isValid()) {
        const QString scheme = deployment.url->scheme().toLower();
        if ((scheme == "https"_L1 || scheme == "http"_L1) && !deployment.url->host().isEmpty())
            return deployment.url->toString(QUrl::FullyEncoded);
    }
    // Percent-encodes an ID or name as one path segment, so a slash in it becomes %2F and does not
    // add a path level.
    const auto segment = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QUrl page(u"https://dash.cloudflare.com"_s);
    // TolerantMode keeps the escapes made by `segment`; setPath's default, DecodedMode, would
    // encode their percent signs again and turn %2F into %252F.
    page.setPath(u"/"_s + segment(accountID) + u"/pages/view/"_s + segment(project), QUrl::TolerantMode);
    return page.toString(QUrl::FullyEncoded);
}

} // namespace

// Data wins over everything else: existing figures stay up while a refresh runs and even when the
// card is not connected. The message and button are filled for every view, so a connected, idle
// card without data shows its status sentence with "Settings".
BusinessCardFrameContent BusinessCardsLogic::frame(const QString &card, bool connected, bool busy,
                                                   const QString &status, bool hasData)
{
    const auto *texts = std::find_if(std::begin(cardTexts), std::end(cardTexts),
                                     [&](const CardTexts &row) { return row.card == card; });
    const QString loading = texts == std::end(cardTexts) ? QString() : localized(texts->loading);
    const QString setup = texts == std::end(cardTexts) ? QString() : localized(texts->setup);
    BusinessFrameView::View view = BusinessFrameView::Setup;
    if (hasData)
        view = BusinessFrameView::Data;
    else if (connected && busy)
        view = BusinessFrameView::Loading;
    // A non-empty status replaces the card's own set-up sentence. `stale` is left at its default
    // for frameOf() to set.
    return {.view = view,
            .loadingLabel = loading,
            .message = status.isEmpty() ? setup : status,
            .button = connected ? localized("Settings") : localized("Set up"),
            .connected = connected,
            .busy = busy};
}

// The sign comes from `delta` alone, so `magnitude` must be written without one: -2500 with "$25"
// gives "−$25", using the real minus sign U+2212 and not a hyphen. For zero the magnitude is
// ignored. Without `colored` the arrow still shows the direction but the tint stays secondary.
BusinessDelta BusinessCardsLogic::delta(qint64 delta, const QString &magnitude, bool colored)
{
    if (delta == 0)
        return {.symbol = u"equal"_s,
                .text = localized("Same"),
                .tint = u"secondary"_s};
    const bool up = delta > 0;
    return {.symbol = up ? u"arrow.up.right"_s : u"arrow.down.right"_s,
            .text = (up ? u"+"_s : QString(QChar(0x2212))) + magnitude,
            .tint = !colored ? u"secondary"_s : up ? u"green"_s : u"orange"_s};
}

QList<qreal> BusinessCardsLogic::barHeights(const QList<qint64> &values, qreal height)
{
    // Starting at 1 rather than 0 keeps the division below defined when the list holds nothing but
    // zeros.
    qint64 peak = 1;
    for (const qint64 value : values)
        peak = std::max(peak, value);
    QList<qreal> out;
    out.reserve(values.size());
    // With values 0, 500 and 1000 and a height of 14, the bars are 2, 7 and 14 high. The minimum
    // of 2 keeps a day of zero visible, and a negative value gets it too.
    for (const qint64 value : values)
        out.append(std::max<qreal>(2, qreal(value) * height / qreal(peak)));
    return out;
}

// Counts back in local calendar days, not in steps of 24 hours, so a clock change does not shift
// the name. If the resulting date is invalid, the date of `now` is written instead.
QString BusinessCardsLogic::dayName(int daysAgo, const QDateTime &now)
{
    if (daysAgo == 0)
        return localized("Today");
    const QDate day = now.toLocalTime().date().addDays(-daysAgo);
    return QLocale().toString(day.isValid() ? day : now.toLocalTime().date(), u"ddd d"_s);
}

RevenueCardContent BusinessCardsLogic::revenue(RevenueState *state, const QDateTime &now)
{
    if (!state)
        return {};
    const PolarState polar = state->polar();
    RevenueCardContent content;
    if (const std::optional<PolarSnapshot> &snapshot = polar.snapshot) {
        // Change in cents, positive when today is ahead of yesterday.
        const qint64 change = snapshot->todayRevenue - snapshot->yesterdayRevenue;
        // Assigning the whole struct also resets `frame`, so the frame has to be set after this
        // block.
        content = {.today = BusinessNumbers::dollars(snapshot->todayRevenue),
                   .delta = delta(change, BusinessNumbers::dollars(change < 0 ? -change : change), true),
                   .bars = bars(snapshot->daily, &BusinessNumbers::dollars, now),
                   .chartLabel = localized("Last 7 days %1").arg(BusinessNumbers::dollars(snapshot->last7DaysRevenue)),
                   .mrr = localized("MRR %1").arg(BusinessNumbers::dollars(snapshot->monthlyRecurringRevenue)),
                   // Counts without grouping, as the sentence's own placeholders write them.
                   .counts = localized("%1 subs · %2 orders")
                                 .arg(QString::number(snapshot->activeSubscriptions),
                                      QString::number(snapshot->todayOrders)),
                   .link = u"https://polar.sh/dashboard"_s};
    }
    // Runs without a snapshot too, since the loading and set-up views depend on it.
    content.frame = frameOf(u"revenue"_s, polar.connected, polar.busy, polar.stale, polar.status,
                            polar.snapshot.has_value());
    return content;
}

CloudflareCardContent BusinessCardsLogic::cloudflare(CloudflareFeatureState *state, const QDateTime &now)
{
    if (!state)
        return {};
    const CloudflareState cloudflare = state->cloudflare();
    CloudflareCardContent content;
    if (const std::optional<CloudflareDeployment> &deployment = cloudflare.deployment) {
        const QString message = deployment->commitMessage.value_or(QString());
        // Replaces the whole content, so the traffic fields and the frame must be set afterwards.
        // Without a commit message the commit line shows the project name and the tooltip stays
        // empty; a message that is present but empty is used as it is.
        content = {.mark = markSymbol(deployment->status),
                   .markTint = markTint(deployment->status),
                   .building = cloudflareIsBuilding(deployment->status),
                   .label = cloudflareDeployStatusLabel(deployment->status),
                   .age = RelativeDateText::describe(deployment->createdOn, now, RelativeDateText::Style::named),
                   .commit = deployment->commitMessage ? message : cloudflare.project,
                   .commitTooltip = message,
                   .branch = deployment->branch.value_or(QString()),
                   .link = deployLink(*deployment, cloudflare.accountID, cloudflare.project)};
        const std::optional<CloudflareTraffic> &traffic = cloudflare.traffic;
        content.hasTraffic = traffic.has_value();
        // Set only when there is no traffic and no zone has been chosen; with a zone ID but no
        // traffic yet, both flags are false.
        content.zonePrompt = !traffic && cloudflare.zoneID.isEmpty();
        if (traffic) {
            const qint64 change = traffic->todayVisitors - traffic->yesterdayVisitors;
            content.visitors = BusinessNumbers::grouped(traffic->todayVisitors);
            content.delta = delta(change, BusinessNumbers::grouped(change < 0 ? -change : change), true);
        }
    }
    content.frame = frameOf(u"cloudflare"_s, cloudflare.connected, cloudflare.busy, cloudflare.stale,
                            cloudflare.status, cloudflare.deployment.has_value());
    return content;
}

AdSpendCardContent BusinessCardsLogic::adSpend(RevenueState *state, const QDateTime &now)
{
    if (!state)
        return {};
    const MetaAdsState meta = state->metaAds();
    // The currency and the link come from the chosen account's row, so a snapshot whose account is
    // missing from the list counts as no data.
    const auto account = std::find_if(meta.accounts.cbegin(), meta.accounts.cend(),
                                      [&](const MetaAdAccount &row) { return row.id == meta.accountID; });
    const bool hasData = meta.snapshot && account != meta.accounts.cend();
    AdSpendCardContent content;
    if (hasData) {
        const MetaAdsSnapshot &snapshot = *meta.snapshot;
        const QString code = account->currency;
        // Spends that are not finite or too large for cents read as unknown, not as a number.
        const auto amountOfCents = [code](qint64 cents) { return BusinessNumbers::currency(double(cents) / 100.0, code); };
        const std::optional<qint64> today = BusinessNumbers::cents(snapshot.todaySpend);
        // Subtracts first and rounds once: 10.00 today against 12.50 yesterday gives -250 cents.
        // The result can be absent although `today` is present, for instance when yesterday's
        // spend is not finite.
        const std::optional<qint64> change = BusinessNumbers::cents(snapshot.todaySpend - snapshot.yesterdaySpend);
        QList<qint64> daily;
        // A spend without a cent value becomes 0 instead of being dropped, because bars() derives
        // each day from its position in the list.
        for (const double spend : snapshot.daily)
            daily.append(BusinessNumbers::cents(spend).value_or(0));
        // The cents in `today` only test whether the spend can be shown; the text is made from the
        // original amount. The change is passed uncoloured, so higher spending is marked neither
        // good nor bad.
        content = {.today = today ? BusinessNumbers::currency(snapshot.todaySpend, code) : u"—"_s,
                   .delta = change ? delta(*change, amountOfCents(*change < 0 ? -*change : *change), false)
                                   : BusinessDelta{.symbol = u"equal"_s,
                                                   .text = u"—"_s,
                                                   .tint = u"secondary"_s},
                   .bars = bars(daily, amountOfCents, now),
                   .impressions = localized("%1 impr.").arg(BusinessNumbers::compact(snapshot.todayImpressions)),
                   .clicks = localized("%1 clicks").arg(BusinessNumbers::compact(snapshot.todayClicks)),
                   .ctr = snapshot.todayCTR && std::isfinite(*snapshot.todayCTR)
                              ? localized("CTR %1").arg(BusinessNumbers::percent(*snapshot.todayCTR))
                              : QString(),
                   .active = snapshot.activeCampaigns
                                 ? localized("%1 active").arg(QString::number(*snapshot.activeCampaigns))
                                 : QString()};
        QUrl page(u"https://adsmanager.facebook.com/adsmanager/manage/campaigns"_s);
        QString number = account->id;
        // The link takes the bare number: "act_123" becomes the query "act=123".
        if (number.startsWith("act_"_L1))
            number = number.mid(4);
        page.setQuery(u"act="_s + QString::fromLatin1(QUrl::toPercentEncoding(number)), QUrl::TolerantMode);
        content.link = page.toString(QUrl::FullyEncoded);
    }
    content.frame = frameOf(u"metaAds"_s, meta.connected, meta.busy, meta.stale, meta.status, hasData);
    return content;
}

#include "moc_BusinessCardsLogic.cpp"
#include "moc_AdSpendCardContent.cpp"
#include "moc_BusinessBar.cpp"
#include "moc_BusinessCardFrameContent.cpp"
#include "moc_BusinessDelta.cpp"
#include "moc_BusinessFrameView.cpp"
#include "moc_RevenueCardContent.cpp"
