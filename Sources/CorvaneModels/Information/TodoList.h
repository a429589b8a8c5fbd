#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"

#include <optional>
#include <tuple>

/// One named to-do list.
struct TodoList {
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
