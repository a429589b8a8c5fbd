#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"

#include <optional>
#include <tuple>

/// One named to-do list.
struct TodoList {
    Q_GADGET
    QML_VALUE_TYPE(todoList)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)

public:
    QString id;
    QString name;
    QString symbol; ///< symbol name standing for the list

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &TodoList::id),
                          Json::field("name", &TodoList::name),
                          Json::field("symbol", &TodoList::symbol)};
    }

    friend bool operator==(const TodoList &, const TodoList &) = default;
};
