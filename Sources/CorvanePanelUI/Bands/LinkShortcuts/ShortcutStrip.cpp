/*
 * Keeps the picked group and the links it shows in step with the followed state. A change of
 * state, of its lists or of the pick runs recompute, which refreshes the cached group and links
 * and then signals. Chips and the group name are built when read. The list last seen is separate
 * and moves on only when a state is set or an added link is taken.
 */
#include "ShortcutStrip.h"

#include "LinkBandLogic.h"

void ShortcutStrip::setLinks(LinkShortcutsState *links)
{
    if (links == m_links)
        return;
    // Without this the former state would go on triggering recompute.
    if (m_links)
        disconnect(m_links, nullptr, this, nullptr);
    m_links = links;
    // Set before recompute signals, so a handler that asks for the added link is not given one the
    // new state already held.
    m_seen = m_links ? m_links->shortcuts() : QList<QUrl>();
    if (m_links) {
        connect(m_links, &LinkShortcutsState::shortcutsChanged, this, &ShortcutStrip::recompute);
        connect(m_links, &LinkShortcutsState::shortcutGroupsChanged, this, &ShortcutStrip::recompute);
    }
    recompute();
}

void ShortcutStrip::setSelectedGroupID(const QString &groupID)
{
    if (groupID == m_selectedGroupID)
        return;
    m_selectedGroupID = groupID;
    recompute();
}

QString ShortcutStrip::effectiveGroupName() const
{
    return m_links ? LinkBandLogic::groupName(m_links->shortcutGroups(), m_effectiveGroup) : QString();
}

QList<LinkBandChip> ShortcutStrip::chips() const
{
    return m_links ? LinkBandLogic::chips(m_links->shortcuts(), m_links->shortcutGroups(), m_selectedGroupID)
                   : QList<LinkBandChip>();
}

QUrl ShortcutStrip::takeAddedLink()
{
    const QList<QUrl> now = m_links ? m_links->shortcuts() : QList<QUrl>();
    const QUrl added = LinkBandLogic::addedLink(m_seen, now);
    // Marks the list as seen, so asking again without a change gives an empty address.
    m_seen = now;
    return added;
}

bool ShortcutStrip::effectiveGroupHolds(const QUrl &url) const
{
    if (!m_links)
        return false;
    const QList<ShortcutGroup> &groups = m_links->shortcutGroups();
    // Worked out from the state rather than read from m_effectiveGroup, so the answer does not
    // depend on recompute having run.
    const QString group = LinkBandLogic::effectiveGroup(groups, m_selectedGroupID);
    return group.isEmpty() || LinkBandLogic::groupHolds(groups, group, url);
}

void ShortcutStrip::recompute()
{
    if (m_links) {
        // The pick itself is kept when its group is missing; the links below need the resolved id.
        m_effectiveGroup = LinkBandLogic::effectiveGroup(m_links->shortcutGroups(), m_selectedGroupID);
        m_visibleLinks = LinkBandLogic::visibleLinks(m_links->shortcuts(), m_links->shortcutGroups(), m_effectiveGroup);
    } else {
        m_effectiveGroup.clear();
        m_visibleLinks.clear();
    }
    emit stripChanged();
}

#include "moc_ShortcutStrip.cpp"
