#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"

#include <optional>
// After the Qt headers: moc cannot read the standard headers that Field.h opens with.
#include "CorvanePlatform/Json/Field.h"

#include <tuple>

/// A named group of saved links, stored as JSON under "shortcutGroups".
struct ShortcutGroup {
    Q_GADGET
    QML_VALUE_TYPE(shortcutGroup)
    Q_PROPERTY(QString id READ qmlID CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QList<QString> urls MEMBER urls CONSTANT FINAL)

    [[nodiscard]] QString qmlID() const { return QmlValue::toQml(id); }

public:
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
