// What the module editor's sections ask of the model beyond the cards' own actions: the focus
// length in minutes, links typed as text, link groups and clearing the links.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Calendar/FocusTimeline.h"
#include "CorvaneModels/Links/LinkShortcut.h"
#include "CorvaneModels/Links/ShortcutGroup.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

using namespace Qt::StringLiterals;

namespace {

/// A group identifier as the views hand it over; none for text that is not one.
std::optional<QUuid> groupUuid(const QString &text)
{
    const QUuid id = QUuid::fromString(text);
    return id.isNull() ? std::nullopt : std::optional<QUuid>(id);
}

} // namespace

void AppModel::setFocusLength(double minutes)
{
    trace("setFocusLength"_L1);
    const double seconds = FocusTimeline::clampedDuration(minutes);
    if (seconds == focusDuration())
        return;
    // A new length ends the running period; the next one starts from the button.
    setFocusEnd(std::nullopt);
    m_focusTask.cancel();
    m_focusTask = {};
    storeFocusDuration(seconds);
}

void AppModel::addShortcut(const QString &text)
{
    trace("addShortcut"_L1);
    const std::optional<QUrl> url = LinkShortcut::parse(text);
    if (!url) {
        setWorkspaceMessage(text + u" is not a link."_s);
        return;
    }
    addShortcuts({*url});
}

void AppModel::addGroup(const QString &name)
{
    trace("addGroup"_L1);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    for (const ShortcutGroup &group : shortcutGroups()) {
        if (group.name.compare(trimmed, Qt::CaseInsensitive) == 0) {
            setWorkspaceMessage(u"\""_s + trimmed + u"\" already exists."_s);
            return;
        }
    }
    QList<ShortcutGroup> groups = shortcutGroups();
    ShortcutGroup group;
    group.name = trimmed;
    groups.append(group);
    setShortcutGroups(groups);
    setWorkspaceMessage(std::nullopt);
    persistShortcutGroups();
}

void AppModel::renameGroup(const QString &groupID, const QString &name)
{
    const QString trimmed = name.trimmed();
    const std::optional<QUuid> id = groupUuid(groupID);
    if (trimmed.isEmpty() || !id)
        return;
    QList<ShortcutGroup> groups = shortcutGroups();
    const auto found = std::find_if(groups.begin(), groups.end(), [&](const ShortcutGroup &g) { return g.id == *id; });
    if (found == groups.end() || found->name == trimmed)
        return;
    found->name = trimmed;
    setShortcutGroups(groups);
    persistShortcutGroups();
}

void AppModel::removeGroup(const QString &groupID)
{
    trace("removeGroup"_L1);
    const std::optional<QUuid> id = groupUuid(groupID);
    if (!id)
        return;
    QList<ShortcutGroup> groups = shortcutGroups();
    // The group's links stay saved and show as ungrouped.
    groups.removeIf([&](const ShortcutGroup &group) { return group.id == *id; });
    setShortcutGroups(groups);
    persistShortcutGroups();
}

void AppModel::setShortcutGroup(const QUrl &url, const QString &groupID)
{
    trace("setShortcutGroup"_L1);
    setShortcutGroups(ShortcutGroup::moving(LinkShortcut{url}.id(), groupUuid(groupID), shortcutGroups()));
    persistShortcutGroups();
}

void AppModel::clearShortcuts()
{
    trace("clearShortcuts"_L1);
    if (shortcuts().isEmpty())
        return;
    const QMap<QString, LinkPreview> previews = linkPreviews();
    setShortcuts({});
    setLinkPreviews({});
    setShortcutTitles({});
    setShortcutGroups({});
    defaults().remove(SettingKeys::shortcutLinks);
    defaults().remove(SettingKeys::linkPreviews);
    defaults().remove(SettingKeys::shortcutTitles);
    defaults().remove(SettingKeys::shortcutGroups);
    // The pictures go with the previews; the lists above are already cleared.
    for (const LinkPreview &preview : previews)
        linkPreviewService().removePreview(preview);
}
