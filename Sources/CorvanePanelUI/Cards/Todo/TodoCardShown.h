#pragma once

#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneModels/Information/TodoList.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtQml/qqml.h>

/// What the to-do card shows: the active list, when there are lists, and its tasks in display
/// order (every task when there are no lists).
struct TodoCardShown {
    Q_GADGET
    QML_VALUE_TYPE(todoCardShown)
    Q_PROPERTY(bool hasList MEMBER hasList CONSTANT FINAL)
    /// The active list; empty when there are no lists.
    Q_PROPERTY(TodoList list MEMBER list CONSTANT FINAL)
    Q_PROPERTY(QList<TodoItem> tasks MEMBER tasks CONSTANT FINAL)
    /// How many tasks there are.
    Q_PROPERTY(int count READ count CONSTANT FINAL)

public:
    bool hasList = false;
    TodoList list;
    QList<TodoItem> tasks;

    [[nodiscard]] int count() const { return int(tasks.size()); }

    friend bool operator==(const TodoCardShown &, const TodoCardShown &) = default;
};
