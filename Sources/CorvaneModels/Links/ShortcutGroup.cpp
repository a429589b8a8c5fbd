#include "ShortcutGroup.h"

QList<ShortcutGroup> ShortcutGroup::moving(const QString &url, const std::optional<QUuid> &groupID,
                                           const QList<ShortcutGroup> &groups)
{
    QList<ShortcutGroup> result = groups;
    for (ShortcutGroup &group : result)
        group.urls.removeAll(url);
    if (!groupID)
        return result;
    for (ShortcutGroup &group : result) {
        if (group.id == *groupID) {
            group.urls.append(url);
            break;
        }
    }
    return result;
}

#include "moc_ShortcutGroup.cpp"
