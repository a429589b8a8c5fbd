/*
 * Builds a display snapshot of monitored sites from an UptimeState and a given time. card() passes
 * over the sites once for the down count and the nearest certificate expiry, then again in
 * sortedSites() order to build the rows. Rows and summary share uptimeBadge(), so the same number
 * of days looks the same in both. A site with no entry in the results counts as not checked yet,
 * and one `now` is handed through so that ranks and badges agree.
 */
#include "UptimeCardLogic.h"

#include "CorvaneServices/Business/UptimeService.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString uptimeText(const char *text)
{
    return QCoreApplication::translate("UptimeCard", text);
}

// Gives the sort key, lowest first. Being down is tested before the certificate, so a down site
// with an expiring certificate still ranks 0. An expired certificate has negative days and ranks
// 1; an up site with no known expiry ranks 2.
int uptimeRank(const UptimeState &uptime, const QString &site, const QDateTime &now)
{
    const auto result = uptime.results.constFind(site);
    if (result == uptime.results.cend())
        return 3;
    if (!result->isUp)
        return 0;
    const std::optional<qint64> days = result->certDaysLeft(now);
    return days && *days <= UptimeService::certWarningDays ? 1 : 2;
}

// Picks the badge by days left: -1 reads "Expired", 0 to 3 are red with the warning symbol,
// further days up to certWarningDays are orange, and anything beyond is in the secondary tint.
// Unknown days give a default badge.
UptimeCertBadge uptimeBadge(std::optional<qint64> days)
{
    if (!days)
        return {};
    const qint64 left = *days;
    if (left < 0)
        return {.shown = true,
                .title = uptimeText("Expired"),
                .symbol = u"lock.trianglebadge.exclamationmark.fill"_s,
                .tint = UptimeKinds::Red,
                .tooltip = uptimeText("Certificate expired")};
    UptimeKinds::Tint tint = UptimeKinds::Secondary;
    if (left <= 3)
        tint = UptimeKinds::Red;
    else if (left <= UptimeService::certWarningDays)
        tint = UptimeKinds::Orange;
    return {.shown = true,
            .title = uptimeText("%1d").arg(left),
            .symbol = left <= 3 ? u"lock.trianglebadge.exclamationmark.fill"_s : u"lock.fill"_s,
            .tint = tint,
            .tooltip = uptimeText("Certificate expires in %1 days").arg(left)};
}

// `result` is null for a site not checked yet; the row then keeps the "Checking…" detail, the
// secondary dot, the bare site as help and a default badge.
UptimeSiteRow uptimeRow(const QString &site, const UptimeCheck *result, const QDateTime &now)
{
    QString detail = uptimeText("Checking…");
    UptimeKinds::Tint dot = UptimeKinds::Secondary;
    QString help = site;
    if (result) {
        if (!result->isUp) {
            detail = result->error.value_or(uptimeText("Unreachable"));
            dot = UptimeKinds::Red;
        } else {
            // Without a latency the status code stands in, or 0 if that is missing too.
            detail = result->latency ? u"%1 ms"_s.arg(*result->latency)
                                     : u"HTTP %1"_s.arg(result->statusCode.value_or(0));
            // Exactly 2000 ms is still green and 2001 ms is yellow; an up site without a latency
            // is green.
            dot = result->latency && *result->latency > 2000 ? UptimeKinds::Yellow : UptimeKinds::Green;
        }
        const QLocale locale;
        help += u'\n' + uptimeText("Checked %1").arg(locale.toString(result->checkedAt.toLocalTime().time(), QLocale::ShortFormat));
        if (result->certExpiry)
            help += u'\n' + uptimeText("Certificate expires %1").arg(locale.toString(result->certExpiry->toLocalTime().date(), u"MMM d, yyyy"_s));
    }
    const QString name = UptimeService::displayName(site);
    return {.site = site,
            .name = name,
            .detail = detail,
            .down = result && !result->isUp,
            .dot = dot,
            .badge = result ? uptimeBadge(result->certDaysLeft(now)) : UptimeCertBadge(),
            .help = help,
            .accessible = uptimeText("%1, %2").arg(name, detail)};
}

} // namespace

UptimeCardContent UptimeCardLogic::card(const UptimeState &uptime, const QDateTime &now)
{
    int down = 0;
    std::optional<qint64> minimumDays;
    for (const QString &site : uptime.sites) {
        const auto result = uptime.results.constFind(site);
        if (result == uptime.results.cend())
            continue;
        if (!result->isUp)
            ++down;
        // Down sites take part as well, and expired certificates win as negative numbers: 12, -1
        // and 40 days leave -1, so the summary badge reads "Expired".
        if (const std::optional<qint64> days = result->certDaysLeft(now))
            minimumDays = minimumDays ? std::min(*minimumDays, *days) : *days;
    }
    UptimeKinds::Body body = UptimeKinds::Data;
    // The empty site list is tested first, so having no sites is not taken for loading. A single
    // result is enough for Data, while the other rows still say "Checking…".
    if (uptime.sites.isEmpty())
        body = UptimeKinds::Empty;
    else if (uptime.results.isEmpty())
        body = UptimeKinds::Loading;

    QList<UptimeSiteRow> rows;
    for (const QString &site : sortedSites(uptime, now)) {
        const auto result = uptime.results.constFind(site);
        // The pointer refers into uptime.results, which stays unchanged during the call, so no
        // result is copied.
        rows.append(uptimeRow(site, result == uptime.results.cend() ? nullptr : &*result, now));
    }
    const UptimeCardSummary summary{
        .symbol = down == 0 ? u"checkmark.seal.fill"_s : u"exclamationmark.octagon.fill"_s,
        .headline = down == 0 ? uptimeText("All up") : uptimeText("%1 down").arg(down),
        .sites = uptimeText("%1 sites").arg(uptime.sites.size()),
        .badge = uptimeBadge(minimumDays)};
    return {.body = body, .downCount = down, .busy = uptime.busy, .rows = rows, .summary = summary};
}

QList<QString> UptimeCardLogic::sortedSites(const UptimeState &uptime, const QDateTime &now)
{
    QList<QString> sites = uptime.sites;
    // A stable sort keeps sites of equal rank in their configured order, so rows do not swap
    // places without a change in rank.
    std::stable_sort(sites.begin(), sites.end(), [&](const QString &a, const QString &b) {
        return uptimeRank(uptime, a, now) < uptimeRank(uptime, b, now);
    });
    return sites;
}

bool UptimeCardLogic::compact(qreal width, qreal height)
{
    // Both sides must be small: 180 by 160 is not compact.
    return width < 200 && height < 150;
}

void UptimeCardLogic::copy(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

#include "moc_UptimeCardLogic.cpp"
#include "moc_UptimeCardContent.cpp"
#include "moc_UptimeCardSummary.cpp"
#include "moc_UptimeCertBadge.cpp"
#include "moc_UptimeKinds.cpp"
#include "moc_UptimeSiteRow.cpp"
