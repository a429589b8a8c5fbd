/*
 * Turns the stored delivery state into the band's texts, tints and tiles. content() maps the
 * stored provider to a service and fetches that service's links once; the tiles and the status
 * both derive from that one list and one syncing flag. The helpers pick tints and tones by name,
 * and color() resolves the names for the dark scheme. The functions keep no state of their own.
 */
#include "DeliveryBandLogic.h"

#include "DeliveryLinks.h"

#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString symbolOf(const QString &service)
{
    if (service == "gitlab"_L1)
        return u"arrow.triangle.branch"_s;
    if (service == "github"_L1)
        return u"chevron.left.forwardslash.chevron.right"_s;
    // Serves Jira and any service not matched above.
    return u"rectangle.3.group"_s;
}

// Each name returned here must be one color() can resolve; otherwise the tint turns white.
QString tintOf(const QString &service)
{
    if (service == "gitlab"_L1)
        return u"orange"_s;
    if (service == "github"_L1)
        return u"indigo"_s;
    return u"pink"_s;
}

using Status = DeliveryBandContent::Status;

// The order of the checks decides: one configured link without a count outranks any number of
// loaded ones. With two configured links, one counting 3 and one without a count, the result is
// Attention. Outside a sync, an empty list gives Connect.
Status statusOf(bool syncing, const QList<DeliveryLink> &links)
{
    if (syncing)
        return Status::Syncing;
    // This tests whether a count is present, not its value, so a loaded count of 0 does not raise
    // Attention.
    if (std::any_of(links.cbegin(), links.cend(), [](const DeliveryLink &link) { return link.configured && !link.count; }))
        return Status::Attention;
    if (std::any_of(links.cbegin(), links.cend(), [](const DeliveryLink &link) { return link.count.has_value(); }))
        return Status::Live;
    return Status::Connect;
}

QString statusText(Status status)
{
    switch (status) {
    case Status::Syncing:
        return u"SYNCING"_s;
    case Status::Attention:
        return u"ATTENTION"_s;
    case Status::Live:
        return u"LIVE"_s;
    // Leaves the switch for the shared return below, so the function returns a text on every path.
    case Status::Connect:
        break;
    }
    return u"CONNECT"_s;
}

QString toneOf(Status status)
{
    if (status == Status::Attention)
        return u"orange"_s;
    if (status == Status::Live)
        return u"green"_s;
    return u"secondary"_s;
}

// An error outranks the update time, so a failure stays visible even when earlier data was loaded.
QString statusTooltip(const DeliveryState &state)
{
    if (state.deliveryError())
        return *state.deliveryError();
    if (!state.deliveryUpdatedAt())
        return u"Connect an account in Integrations"_s;
    // Shows only the time of day, in the local time zone and the default locale's short format.
    return "Updated "_L1 + QLocale().toString(state.deliveryUpdatedAt()->toLocalTime().time(), QLocale::ShortFormat);
}

// A present count is looked at first, so it is announced whether or not the link is configured. A
// link labelled "Issues" with count 4 gets the accessible name "Issues, 4" and the help "Issues:
// open in browser".
DeliveryLinkTile tileOf(const DeliveryLink &link, bool syncing)
{
    // A link without an account is not busy, even during a sync.
    const bool busy = link.configured && syncing;
    QString caption = link.label;
    QString accessibleState;
    if (link.count) {
        accessibleState = QString::number(*link.count);
    } else if (link.configured) {
        // During a sync the count may still arrive, so the caption stays the label until syncing
        // ends.
        if (!syncing)
            caption = u"Check connection"_s;
        accessibleState = u"unavailable, check connection"_s;
    } else {
        caption = u"Connect account"_s;
        accessibleState = u"connect account"_s;
    }
    DeliveryLinkTile tile;
    tile.label = link.label;
    tile.symbol = link.symbol;
    tile.count = DeliveryLinks::countText(link, busy);
    tile.caption = caption;
    tile.hasCount = link.count.has_value();
    tile.address = link.address;
    tile.accessibleName = link.label + ", "_L1 + accessibleState;
    tile.help = link.label + (link.count ? ": open in browser"_L1 : ": manage API connection"_L1);
    return tile;
}

} // namespace

QStringList DeliveryBandLogic::providers()
{
    return {u"gitlab"_s, u"github"_s, u"jira"_s};
}

int DeliveryBandLogic::providerIndex(const QString &provider)
{
    // The match is exact and case-sensitive: "jira" gives 2, "Jira" gives -1.
    return int(providers().indexOf(provider));
}

DeliveryBandContent DeliveryBandLogic::content(const DeliveryState &state)
{
    DeliveryBandContent content;
    content.provider = state.deliverySelectedProvider();
    content.service = DeliveryLinks::serviceOf(content.provider);
    content.name = DeliveryLinks::nameOf(content.service);
    const QList<DeliveryLink> links = DeliveryLinks::links(content.service, DeliveryLinkInputs::of(state));
    const bool syncing = state.deliverySyncing();
    for (const DeliveryLink &link : links)
        content.tiles.append(tileOf(link, syncing));
    content.symbol = symbolOf(content.service);
    content.tint = color(tintOf(content.service));
    content.badge = content.name.toUpper();
    content.status = statusOf(syncing, links);
    content.statusText = statusText(content.status);
    content.statusTone = color(toneOf(content.status));
    content.statusTooltip = statusTooltip(state);
    // Only exactly "gitlab" has the pipeline details; an unknown stored text reads as Jira.
    content.gitLabDetails = hasGitLabDetails(content.provider);
    content.detailsSymbol = content.gitLabDetails ? u"flowchart"_s : u"list.bullet.rectangle"_s;
    content.detailsHelp = content.gitLabDetails ? tr("Pipeline status, reviews, issues, and to-dos")
                                                : "Open "_L1 + content.name + " details"_L1;
    return content;
}

DeliveryProviderButton DeliveryBandLogic::providerButton(const QString &provider)
{
    const QString service = DeliveryLinks::serviceOf(provider);
    const QString name = DeliveryLinks::nameOf(service);
    // The button keeps the provider as passed in, while name and symbol come from the mapped
    // service. The values are matched by position, so their order must follow
    // DeliveryProviderButton.
    return {provider, name, symbolOf(service), tr("Show %1 activity").arg(name)};
}

// Only returns the replacement and stores nothing; applying it twice gives the same result, as
// "jira" passes through unchanged.
QString DeliveryBandLogic::migratedProvider(const QString &provider)
{
    if (provider == "tasks"_L1 || provider == "clickup"_L1)
        return u"jira"_s;
    return provider;
}

bool DeliveryBandLogic::hasGitLabDetails(const QString &provider)
{
    return provider == "gitlab"_L1;
}

QColor DeliveryBandLogic::color(const QString &name)
{
    // Handled before the system colours: white at 55 percent opacity.
    if (name == "secondary"_L1)
        return QColor::fromRgbF(1, 1, 1, 0.55);
    if (const std::optional<SystemColor> named = SystemColors::fromName(name))
        return SystemColors::color(*named, ColorScheme::dark);
    // An unknown name gives opaque white rather than an invalid colour.
    return QColor(Qt::white);
}

#include "moc_DeliveryBandLogic.cpp"
#include "moc_DeliveryActivityRow.cpp"
#include "moc_DeliveryBandContent.cpp"
#include "moc_DeliveryCardCompact.cpp"
#include "moc_DeliveryCardContent.cpp"
#include "moc_DeliveryDetailsContent.cpp"
#include "moc_DeliveryLinkTile.cpp"
#include "moc_DeliveryProviderButton.cpp"
#include "moc_GitLabDetailsContent.cpp"
#include "moc_GitLabDetailsRow.cpp"
#include "moc_GitLabJobRow.cpp"
#include "moc_GitLabPipelineSummary.cpp"
#include "moc_GitLabProjectPickerContent.cpp"
