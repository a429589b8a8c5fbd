/*
 * Turns the uptime state into the maps and lists the uptime card draws: a summary, one row per
 * site and the name of the view to show. card() counts the sites that are down and finds the
 * nearest certificate expiry, then builds the rows in the order given by sortedSites(). Each site
 * is looked up in the results, and one without a result counts as still being checked. The same
 * `now` is used throughout, so badges and order agree.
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

// Looks the text up in the "UptimeCard" translation context; Qt returns the source text when there
// is no translation.
QString uptimeText(const char *text)
{
    return QCoreApplication::translate("UptimeCard", text);
}

// Sort key, lowest first: 0 for down, 1 for up with a certificate close to expiry, 2 for up, 3 for
// not checked yet. A site that is down ranks 0 whatever its certificate says.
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

// Without a day count the result is an invalid QVariant, meaning no badge. Below 0 the certificate
// has expired; 0 to 3 days are red with the warning lock, and further days are orange up to
// UptimeService::certWarningDays, then secondary. Day 0 still reads "0d", not "Expired".
QVariant uptimeBadge(std::optional<qint64> days)
{
    if (!days)
        return {};
    const qint64 left = *days;
    if (left < 0)
        return QVariantMap{{u"title"_s, uptimeText("Expired")},
                           {u"symbol"_s, u"lock.trianglebadge.exclamationmark.fill"_s},
                           {u"tint"_s, u"red"_s},
                           {u"tooltip"_s, uptimeText("Certificate expired")}};
    QString tint = u"secondary"_s;
    if (left <= 3)
        tint = u"red"_s;
    else if (left <= UptimeService::certWarningDays)
        tint = u"orange"_s;
    return QVariantMap{{u"title"_s, uptimeText("%1d").arg(left)},
                       {u"symbol"_s, left <= 3 ? u"lock.trianglebadge.exclamationmark.fill"_s : u"lock.fill"_s},
                       {u"tint"_s, tint},
                       {u"tooltip"_s, uptimeText("Certificate expires in %1 days").arg(left)}};
}

// `result` is null for a site not checked yet; the row then keeps the "Checking…" defaults, has no
// badge, and its help text is the site alone.
QVariantMap uptimeRow(const QString &site, const UptimeCheck *result, const QDateTime &now)
{
    QString detail = uptimeText("Checking…");
    QString dot = u"secondary"_s;
    QString help = site;
    if (result) {
        if (!result->isUp) {
            detail = result->error.value_or(uptimeText("Unreachable"));
            dot = u"red"_s;
        } else {
            // Shows the latency when it was measured, else the HTTP status, with 0 standing in for
            // a missing code.
            detail = result->latency ? u"%1 ms"_s.arg(*result->latency)
                                     : u"HTTP %1"_s.arg(result->statusCode.value_or(0));
            // Exactly 2000 ms is still green, and so is an up site without a latency.
            dot = result->latency && *result->latency > 2000 ? u"yellow"_s : u"green"_s;
        }
        const QLocale locale;
        help += u'\n' + uptimeText("Checked %1").arg(locale.toString(result->checkedAt.toLocalTime().time(), QLocale::ShortFormat));
        if (result->certExpiry)
            help += u'\n' + uptimeText("Certificate expires %1").arg(locale.toString(result->certExpiry->toLocalTime().date(), u"MMM d, yyyy"_s));
    }
    const QString name = UptimeService::displayName(site);
    return {{u"site"_s, site},
            {u"name"_s, name},
            {u"detail"_s, detail},
            {u"down"_s, result && !result->isUp},
            {u"dot"_s, dot},
            {u"badge"_s, result ? uptimeBadge(result->certDaysLeft(now)) : QVariant()},
            {u"help"_s, help},
            {u"accessible"_s, uptimeText("%1, %2").arg(name, detail)}};
}

} // namespace

// A null state gives an empty map, without even the "content" key.
QVariantMap UptimeCardLogic::card(UptimeCardState *state, const QDateTime &now)
{
    return state ? card(state->uptime(), now) : QVariantMap();
}

QVariantMap UptimeCardLogic::card(const UptimeState &uptime, const QDateTime &now)
{
    int down = 0;
    std::optional<qint64> minimumDays;
    // Goes through the sites, not the results, so a result left for a site outside the list
    // affects neither the count nor the badge.
    for (const QString &site : uptime.sites) {
        const auto result = uptime.results.constFind(site);
        if (result == uptime.results.cend())
            continue;
        if (!result->isUp)
            ++down;
        // The summary badge shows the certificate that expires first, counting sites that are down
        // as well.
        if (const std::optional<qint64> days = result->certDaysLeft(now))
            minimumDays = minimumDays ? std::min(*minimumDays, *days) : *days;
    }
    QString content = u"data"_s;
    // "loading" lasts only until the first result arrives; after that, sites still waiting show as
    // "Checking…" rows.
    if (uptime.sites.isEmpty())
        content = u"empty"_s;
    else if (uptime.results.isEmpty())
        content = u"loading"_s;

    QVariantList rows;
    for (const QString &site : sortedSites(uptime, now)) {
        const auto result = uptime.results.constFind(site);
        // The pointer refers into `uptime.results` and is used only during this call.
        rows.append(uptimeRow(site, result == uptime.results.cend() ? nullptr : &*result, now));
    }
    const QVariantMap summary{
        {u"symbol"_s, down == 0 ? u"checkmark.seal.fill"_s : u"exclamationmark.octagon.fill"_s},
        {u"headline"_s, down == 0 ? uptimeText("All up") : uptimeText("%1 down").arg(down)},
        {u"sites"_s, uptimeText("%1 sites").arg(uptime.sites.size())},
        {u"badge"_s, uptimeBadge(minimumDays)}};
    return {{u"content"_s, content},
            {u"downCount"_s, down},
            {u"busy"_s, uptime.busy},
            {u"rows"_s, rows},
            {u"summary"_s, summary}};
}

QList<QString> UptimeCardLogic::sortedSites(const UptimeState &uptime, const QDateTime &now)
{
    QList<QString> sites = uptime.sites;
    // A stable sort keeps sites of equal rank in their configured order, so rows do not swap
    // places without a change of rank.
    std::stable_sort(sites.begin(), sites.end(), [&](const QString &a, const QString &b) {
        return uptimeRank(uptime, a, now) < uptimeRank(uptime, b, now);
    });
    return sites;
}

bool UptimeCardLogic::compact(qreal width, qreal height)
{
    // Both sides must be below their limit: 199 by 149 is compact, 200 by 100 is not.
    return width < 200 && height < 150;
}

void UptimeCardLogic::copy(const QString &text)
{
    // The clipboard belongs to the running QGuiApplication, so it must not be deleted here.
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
