#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>
#include "TodoPriority.h"

#include <optional>
#include <tuple>

/// One to-do task; identified by its id (upper-case UUID text).
struct TodoItem {
    QString id;
    QString title;
    std::optional<QString> notes;
    std::optional<QDateTime> dueDate;
    TodoPriority priority = TodoPriority::medium;
    QString listID; ///< the id of the list holding it
    bool isDone = false;
    QDateTime createdAt;
    std::optional<QDateTime> completedAt; ///< when it was last marked done; absent while open

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &TodoItem::id),
                          Json::field("title", &TodoItem::title),
                          Json::field("notes", &TodoItem::notes),
                          Json::field("dueDate", &TodoItem::dueDate),
                          Json::field("priority", &TodoItem::priority),
                          Json::field("listID", &TodoItem::listID),
                          Json::field("isDone", &TodoItem::isDone),
                          Json::field("createdAt", &TodoItem::createdAt),
                          Json::field("completedAt", &TodoItem::completedAt)};
    }

    friend bool operator==(const TodoItem &, const TodoItem &) = default;
};
