#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"
#include <QtCore/QDateTime>
#include "TodoPriority.h"

#include <optional>
#include <tuple>

/// One to-do task; identified by its id (upper-case UUID text).
struct TodoItem {
    Q_GADGET
    QML_VALUE_TYPE(todoItem)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QVariant notes READ qmlNotes CONSTANT FINAL)
    Q_PROPERTY(QVariant dueDate READ qmlDueDate CONSTANT FINAL)
    Q_PROPERTY(QString priority READ qmlPriority CONSTANT FINAL)
    Q_PROPERTY(QString listID MEMBER listID CONSTANT FINAL)
    Q_PROPERTY(bool isDone MEMBER isDone CONSTANT FINAL)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt CONSTANT FINAL)
    Q_PROPERTY(QVariant completedAt READ qmlCompletedAt CONSTANT FINAL)

    [[nodiscard]] QVariant qmlNotes() const { return QmlValue::toQml(notes); }
    [[nodiscard]] QVariant qmlDueDate() const { return QmlValue::toQml(dueDate); }
    [[nodiscard]] QString qmlPriority() const { return QmlValue::toQml(priority); }
    [[nodiscard]] QVariant qmlCompletedAt() const { return QmlValue::toQml(completedAt); }

public:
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
