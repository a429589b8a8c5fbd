/*
 * Turns the delivery state, a provider text and a body size into the values one card shows. The
 * provider text is first reduced to a service, which selects the name, symbols, credential flag
 * and links; the size then selects the face, and the face decides on tiles, rows and footer. The
 * result is built anew on each call and nothing is kept here, so a caller has to ask again when
 * the state, the size or the time changes.
 */
#include "DeliveryCardLogic.h"

#include "DeliveryLinks.h"

#include "CorvanePlatform/Localization/RelativeDateText.h"

using namespace Qt::StringLiterals;

namespace {

struct ProviderLook {
    QString headerSymbol;
    QString detailsSymbol;
};

// Any service other than the two tested gets the last look, matching the Jira fallback of
// DeliveryLinks::serviceOf().
ProviderLook lookOf(const QString &service)
{
    if (service == "github"_L1)
        return {u"chevron.left.forwardslash.chevron.right"_s, u"list.bullet.rectangle"_s};
    if (service == "gitlab"_L1)
        return {u"arrow.triangle.branch"_s, u"flowchart"_s};
    return {u"rectangle.3.group"_s, u"list.bullet.rectangle"_s};
}

/// The last space-separated word of a label in lower case; the label itself without one.
QString lastWord(const QString &label)
{
    const QStringList words = label.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? label : words.last().toLower();
}

DeliveryLinkTile linkOf(const DeliveryLink &link, bool syncing)
{
    const QString count = DeliveryLinks::countText(link, syncing);
    DeliveryLinkTile tile;
    tile.label = link.label;
    tile.symbol = link.symbol;
    tile.count = count;
    // A missing count asks for a connection check only when no refresh is running; during one the
    // count may still arrive, so the label stays.
    tile.caption = !link.count && !syncing ? QObject::tr("Check connection") : link.label;
    // Tests presence, not value: a count of 0 is still a count.
    tile.hasCount = link.count.has_value();
    tile.address = link.address;
    tile.accessibleName = QObject::tr("%1, %2").arg(link.label, count);
    tile.help = QObject::tr("%1: open in browser").arg(link.label);
    return tile;
}

// Splits the links into a large first count and a line for the rest, while the accessible name
// keeps each link with its full label. With GitHub counts of 3, 5 and 2, the count is "3" and the
// summary "5 issues · 2 notifications".
DeliveryCardCompact compactOf(const QList<DeliveryLink> &links, bool syncing, const QString &name)
{
    if (links.isEmpty())
        return {};
    QStringList others;
    QStringList spoken;
    for (qsizetype i = 0; i < links.size(); ++i) {
        const QString count = DeliveryLinks::countText(links[i], syncing);
        if (i > 0)
            others.append(count + u' ' + lastWord(links[i].label));
        spoken.append(links[i].label + ", "_L1 + count);
    }
    DeliveryCardCompact compact;
    compact.count = DeliveryLinks::countText(links.first(), syncing);
    compact.label = links.first().label;
    compact.summary = others.join(u" \u00B7 "_s);
    compact.accessibleName = spoken.join("; "_L1);
    compact.hint = QObject::tr("Opens %1").arg(name);
    return compact;
}

} // namespace

DeliveryCardContent DeliveryCardLogic::content(DeliveryState *state, const QString &provider, qreal width,
                                               qreal height, const QDateTime &now)
{
    if (!state)
        return {};
    const QString service = DeliveryLinks::serviceOf(provider);
    const QString name = DeliveryLinks::nameOf(service);
    const ProviderLook look = lookOf(service);
    const DeliveryLinkInputs inputs = DeliveryLinkInputs::of(*state);
    const bool configured = DeliveryLinks::isConfigured(service, inputs);
    const QList<DeliveryLink> links = DeliveryLinks::links(service, inputs);
    const bool syncing = state->deliverySyncing();
    // The refresh keeps the failed providers by name, so a card never reads its failure out of
    // a sentence that names another provider or is translated.
    const bool failed = state->deliveryFailedProviders().contains(name);

    // A missing credential outranks a running refresh. Loading appears only while no counts are
    // held, so a later refresh leaves the known counts in view; with neither counts nor a refresh
    // the body is still "counts", its values shown as dashes.
    QString body = u"counts"_s;
    if (!configured)
        body = u"setup"_s;
    else if (!state->deliveryCounts() && syncing)
        body = u"loading"_s;

    // Height is tested before width: a body of 180 × 160 is tall, 220 × 100 is wide and 180 × 100
    // is compact.
    const bool wideEnough = width >= 200;
    QString face = u"compact"_s;
    if (height >= 150)
        face = u"tall"_s;
    else if (wideEnough)
        face = u"wide"_s;
    // A tall face at least 200 wide shows tiles, and rows as well once there are two links or
    // more, so Jira's single link gets a tile alone. A narrower tall face shows rows only.
    const bool showTiles = face == "wide"_L1 || (face == "tall"_L1 && wideEnough);
    const bool showRows = face == "tall"_L1 && !(wideEnough && links.size() < 2);
    const qreal tileHeight = face == "tall"_L1 ? 58 : 50;

    // A failure outranks the update time, and the compact face has neither.
    QString footer = u"none"_s;
    if (face != "compact"_L1 && failed)
        footer = u"failed"_s;
    else if (face == "tall"_L1 && state->deliveryUpdatedAt())
        footer = u"updated"_s;

    DeliveryCardContent content;
    content.name = name;
    content.title = name.toUpper();
    content.module = service;
    content.headerSymbol = look.headerSymbol;
    content.detailsSymbol = look.detailsSymbol;
    content.detailsHelp = service == "gitlab"_L1 ? tr("Pipelines, reviews, issues and to-dos")
                                                 : tr("Open %1 details").arg(name);
    content.detailsName = tr("%1 details").arg(name);
    content.configured = configured;
    content.failed = failed;
    content.body = body;
    content.setupMessage = tr("Connect %1 to see your activity.").arg(name);
    content.loadingLabel = tr("Loading %1\u2026").arg(name);
    content.face = face;
    content.showTiles = showTiles;
    content.showRows = showRows;
    content.tileHeight = tileHeight;
    // Follows the tile height: 58 gives 24 and 50 gives 20.
    content.countSize = tileHeight > 54 ? 24 : 20;
    content.footer = footer;
    content.failureText = tr("Couldn't refresh. Check the %1 token in Settings.").arg(name);
    if (const std::optional<QDateTime> updatedAt = state->deliveryUpdatedAt())
        content.updatedText = tr("Updated %1").arg(RelativeDateText::describe(*updatedAt, now, RelativeDateText::Style::named));
    for (const DeliveryLink &link : links)
        content.links.append(linkOf(link, syncing));
    content.compact = compactOf(links, syncing, name);
    return content;
}

#include "moc_DeliveryCardLogic.cpp"
