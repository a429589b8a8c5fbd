/*
 * Turns the saved links, their groups and the picked group id into what the link band shows. Group
 * questions go through one lookup by id, and an empty or unknown id finds no group, which most
 * callers treat as "All". Membership is matched on a link's id text, not on the address object.
 * Nothing is kept between calls, so each answer depends on the arguments alone.
 */
#include "LinkBandLogic.h"

#include "CorvaneModels/Links/LinkShortcut.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString linkBandText(const char *text)
{
    return QCoreApplication::translate("LinkBandLogic", text);
}

// The pointer refers into `groups`, so it must not outlive that list or a change to it.
const ShortcutGroup *linkBandGroup(const QList<ShortcutGroup> &groups, const QString &groupID)
{
    if (groupID.isEmpty())
        return nullptr;
    const auto found = std::find_if(groups.cbegin(), groups.cend(),
                                    [&groupID](const ShortcutGroup &group) { return QmlValue::toQml(group.id) == groupID; });
    return found == groups.cend() ? nullptr : &*found;
}

// Walks `links` rather than the group, so the band's order is kept and a group entry whose link is
// no longer in the list is left out.
QList<QUrl> linkBandMembers(const QList<QUrl> &links, const ShortcutGroup &group)
{
    const QSet<QString> members(group.urls.cbegin(), group.urls.cend());
    QList<QUrl> kept;
    for (const QUrl &url : links)
        if (members.contains(LinkShortcut{url}.id()))
            kept.append(url);
    return kept;
}

} // namespace

QString LinkBandLogic::effectiveGroup(const QList<ShortcutGroup> &groups, const QString &selectedID)
{
    const ShortcutGroup *group = linkBandGroup(groups, selectedID);
    return group ? QmlValue::toQml(group->id) : QString();
}

QList<QUrl> LinkBandLogic::visibleLinks(const QList<QUrl> &links, const QList<ShortcutGroup> &groups,
                                        const QString &groupID)
{
    const ShortcutGroup *group = linkBandGroup(groups, groupID);
    // A group deleted while picked finds nothing here, so the strip falls back to all links
    // instead of going empty.
    return group ? linkBandMembers(links, *group) : links;
}

bool LinkBandLogic::groupHolds(const QList<ShortcutGroup> &groups, const QString &groupID, const QUrl &url)
{
    const ShortcutGroup *group = linkBandGroup(groups, groupID);
    // No group gives false, so a caller that wants "All" to hold everything must test for it
    // first, as ShortcutStrip::effectiveGroupHolds does.
    return group && group->urls.contains(LinkShortcut{url}.id());
}

QString LinkBandLogic::groupName(const QList<ShortcutGroup> &groups, const QString &groupID)
{
    const ShortcutGroup *group = linkBandGroup(groups, groupID);
    return group ? group->name : QString();
}

QList<LinkBandChip> LinkBandLogic::chips(const QList<QUrl> &links, const QList<ShortcutGroup> &groups,
                                         const QString &groupID)
{
    if (groups.isEmpty())
        return {};
    // Resolving the id first makes "All" prominent when the picked group is gone, so one chip is
    // still marked.
    const QString effective = effectiveGroup(groups, groupID);
    QList<LinkBandChip> chips;
    chips.append({QString(), linkBandText("All"), effective.isEmpty()});
    for (const ShortcutGroup &group : groups) {
        // The group's own name, as the user typed it: no translation.
        const QString title = group.name + u" · "_s + QString::number(linkBandMembers(links, group).size());
        const QString id = QmlValue::toQml(group.id);
        chips.append({id, title, id == effective});
    }
    return chips;
}

QString LinkBandLogic::hint(bool showsAddHint, bool hasLinks)
{
    if (showsAddHint)
        return linkBandText("COPY A LINK FIRST");
    if (!hasLinks)
        return linkBandText("DROP A LINK");
    return {};
}

LinkBandLogic::Content LinkBandLogic::content(int linkCount, int visibleCount)
{
    // Tested first because an empty list also has nothing visible: (0, 0) is NoLinks, while (3, 0)
    // is GroupEmpty.
    if (linkCount == 0)
        return Content::NoLinks;
    return visibleCount == 0 ? Content::GroupEmpty : Content::Strip;
}

QString LinkBandLogic::groupEmptyText(const QString &name)
{
    return linkBandText("No links in %1 yet.").arg(name);
}

QString LinkBandLogic::suggestionText(const QUrl &url)
{
    return linkBandText("Add %1?").arg(LinkShortcut{url}.name());
}

QUrl LinkBandLogic::addedLink(const QList<QUrl> &before, const QList<QUrl> &after)
{
    for (const QUrl &url : after)
        if (!before.contains(url))
            return url;
    // Nothing is new, so a changed front counts as the added link: from [a, b] to [b, a] gives b.
    if (!after.isEmpty() && (before.isEmpty() || before.constFirst() != after.constFirst()))
        return after.constFirst();
    return {};
}

QList<QUrl> LinkBandLogic::droppedLinks(const QList<QUrl> &urls)
{
    QList<QUrl> kept;
    for (const QUrl &url : urls)
        if (!url.host().isEmpty())
            kept.append(url);
    return kept;
}

QString LinkBandLogic::host(const QUrl &url)
{
    return LinkShortcut{url}.host();
}

QUrl LinkBandLogic::faviconURL(const QUrl &url)
{
    return LinkShortcut{url}.faviconURL().value_or(QUrl());
}

QString LinkBandLogic::placeholderLetter(const QUrl &url)
{
    const QString host = LinkShortcut{url}.host();
    if (host.isEmpty())
        return u"?"_s;
    // One whole character, also when it is outside the basic plane.
    const qsizetype length = host.at(0).isHighSurrogate() && host.size() > 1 ? 2 : 1;
    return host.left(length).toUpper();
}

QString LinkBandLogic::toolTip(const QString &title, const QUrl &url)
{
    return title + u'\n' + LinkShortcut{url}.id();
}

QString LinkBandLogic::accessibleName(const QString &title, const QUrl &url)
{
    return title + u", "_s + LinkShortcut{url}.host();
}

#include "moc_LinkBandLogic.cpp"
#include "moc_LinkBandChip.cpp"
