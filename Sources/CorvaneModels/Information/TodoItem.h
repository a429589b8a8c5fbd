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
    /// The notes; empty without any (see `hasNotes`).
    Q_PROPERTY(QString notes READ notesText CONSTANT FINAL)
    Q_PROPERTY(bool hasNotes READ hasNotes CONSTANT FINAL)
    /// When it is due; invalid without a due date.
    Q_PROPERTY(QDateTime dueDate READ dueMoment CONSTANT FINAL)
    Q_PROPERTY(bool hasDueDate READ hasDueDate CONSTANT FINAL)
    Q_PROPERTY(QString priority READ qmlPriority CONSTANT FINAL)
    Q_PROPERTY(QString listID MEMBER listID CONSTANT FINAL)
    Q_PROPERTY(bool isDone MEMBER isDone CONSTANT FINAL)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt CONSTANT FINAL)
    /// When it was last marked done; invalid while open.
    Q_PROPERTY(QDateTime completedAt READ completedMoment CONSTANT FINAL)

    [[nodiscard]] QString notesText() const { return notes.value_or(QString()); }
    [[nodiscard]] bool hasNotes() const { return notes.has_value(); }
    [[nodiscard]] QDateTime dueMoment() const { return dueDate.value_or(QDateTime()); }
    [[nodiscard]] bool hasDueDate() const { return dueDate.has_value(); }
    [[nodiscard]] QString qmlPriority() const { return QmlValue::toQml(priority); }
    [[nodiscard]] QDateTime completedMoment() const { return completedAt.value_or(QDateTime()); }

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
