/*
 * Answers what the link section shows by reading the link shortcuts' state afresh on every call;
 * no figure is cached here. The two members are the watched state and the connections made to it,
 * and setState() replaces both together. Every reader copes with a null state by giving an empty
 * or zero result. Links are compared as text keys, so the saved links and the groups' lists meet
 * in one form.
 */
#include "LinkEditorFigures.h"

#include "CorvaneModels/Links/LinkShortcut.h"
#include "CorvaneModels/Qml/QmlValue.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace {

// Saved links are URLs while a group holds strings, so each URL goes through this key before it is
// looked up in a group or handed out.
QString linkFigureKey(const QUrl &url)
{
    return LinkShortcut{url}.id();
}

} // namespace

LinkEditorFigures::LinkEditorFigures(QObject *parent)
    : QObject(parent)
{
}

void LinkEditorFigures::setState(LinkShortcutsState *state)
{
    // Setting the same state again neither renews the connections nor emits anything.
    if (m_state == state)
        return;
    m_state = state;
    StatePropertyWatch::followSignals(m_connections, this, state, &LinkShortcutsState::shortcutsChanged,
                                      &LinkShortcutsState::shortcutTitlesChanged, &LinkShortcutsState::shortcutGroupsChanged);
    // The figures all derive from the state, so replacing it, even with null, announces them as
    // well.
    emit stateChanged();
    emit changed();
}

QString LinkEditorFigures::savedLinks() const
{
    return tr("%1 of %2").arg(m_state ? m_state->shortcuts().size() : 0).arg(capacity);
}

bool LinkEditorFigures::hasLinks() const
{
    return m_state && !m_state->shortcuts().isEmpty();
}

QList<LinkEditorGroup> LinkEditorFigures::groups() const
{
    QList<LinkEditorGroup> entries;
    if (!m_state)
        return entries;
    // Walking the saved links rather than the group's own list keeps the saved order and drops
    // members no longer saved: saved A, B, C with group members C, X, A gives A, C.
    for (const ShortcutGroup &group : m_state->shortcutGroups()) {
        const QSet<QString> members(group.urls.cbegin(), group.urls.cend());
        QStringList links;
        for (const QUrl &url : m_state->shortcuts()) {
            if (members.contains(linkFigureKey(url)))
                links.append(linkFigureKey(url));
        }
        entries.append({QmlValue::toQml(group.id), group.name, links});
    }
    return entries;
}

LinkEditorGroup LinkEditorFigures::group(int index) const
{
    const QList<LinkEditorGroup> all = groups();
    return index >= 0 && index < all.size() ? all.at(index) : LinkEditorGroup();
}

QStringList LinkEditorFigures::ungrouped() const
{
    QStringList links;
    if (!m_state)
        return links;
    QSet<QString> grouped;
    for (const ShortcutGroup &group : m_state->shortcutGroups())
        grouped.unite(QSet<QString>(group.urls.cbegin(), group.urls.cend()));
    for (const QUrl &url : m_state->shortcuts()) {
        if (!grouped.contains(linkFigureKey(url)))
            links.append(linkFigureKey(url));
    }
    return links;
}

QString LinkEditorFigures::ungroupedHeader() const
{
    return m_state && !m_state->shortcutGroups().isEmpty() ? tr("Ungrouped") : QString();
}

QList<SettingsChoice> LinkEditorFigures::groupOptions() const
{
    // The empty value equals what groupID() returns for a link in no group, so that link matches
    // this option.
    QList<SettingsChoice> options{{QString(), tr("Ungrouped")}};
    if (!m_state)
        return options;
    for (const ShortcutGroup &group : m_state->shortcutGroups())
        options.append({QmlValue::toQml(group.id), group.name});
    return options;
}

QString LinkEditorFigures::title(const QString &link) const
{
    return m_state ? m_state->shortcutTitles().value(link) : QString();
}

QString LinkEditorFigures::groupID(const QString &link) const
{
    if (!m_state)
        return {};
    // The first group in state order wins, although groups() lists a link under each group that
    // holds it; groupTip() searches the same way.
    for (const ShortcutGroup &group : m_state->shortcutGroups()) {
        if (group.urls.contains(link))
            return QmlValue::toQml(group.id);
    }
    return {};
}

QString LinkEditorFigures::groupTip(const QString &link) const
{
    if (m_state) {
        for (const ShortcutGroup &group : m_state->shortcutGroups()) {
            if (group.urls.contains(link))
                return tr("Group: %1").arg(group.name);
        }
    }
    return tr("Group: %1").arg(tr("Ungrouped"));
}

#include "moc_LinkEditorFigures.cpp"
#include "moc_LinkEditorGroup.cpp"
