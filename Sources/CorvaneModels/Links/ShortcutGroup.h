#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>
// After the Qt headers: moc cannot read the standard headers that Field.h opens with.
#include "CorvanePlatform/Json/Field.h"

#include <tuple>

/// A named group of saved links, stored as JSON under "shortcutGroups".
struct ShortcutGroup {
    QUuid id = QUuid::createUuid();
    /// As the user typed it.
    QString name;
    /// Absolute strings of the links, in the group's order.
    QList<QString> urls;

    /// The groups with `url` taken out of every group and, when `groupID` names a group, put
    /// at the end of the first group with that id. A link in no group is simply ungrouped.
    [[nodiscard]] static QList<ShortcutGroup> moving(const QString &url, const std::optional<QUuid> &groupID,
                                                     const QList<ShortcutGroup> &groups);

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &ShortcutGroup::id), Json::field("name", &ShortcutGroup::name),
                          Json::field("urls", &ShortcutGroup::urls)};
    }

    friend bool operator==(const ShortcutGroup &, const ShortcutGroup &) = default;
};
