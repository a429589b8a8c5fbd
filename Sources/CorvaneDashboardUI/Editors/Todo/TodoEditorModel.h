#pragma once

#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// What the to-do section lists and counts of the feature's tasks, followed as the tasks, the
/// selection, the search text and the filter change; due dates are judged by the feature's now().
class TodoEditorModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoFeature *todo READ todo WRITE setTodo NOTIFY changed FINAL)
    /// The search text as typed.
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed FINAL)
    /// The filter by its raw name (TodoEditorTexts::filters()).
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed FINAL)
    /// TodoEditorTexts::pageTasks(): the selected list's tasks, every list's with none selected.
    Q_PROPERTY(QList<TodoItem> pageTasks READ pageTasks NOTIFY changed FINAL)
    /// Those the search and the filter keep, in display order.
    Q_PROPERTY(QList<TodoItem> shownTasks READ shownTasks NOTIFY changed FINAL)
    /// TodoEditorTexts::chipCounts() of the page's tasks: open, today, overdue, done.
    Q_PROPERTY(QList<int> counts READ counts NOTIFY changed FINAL)
    /// TodoEditorTexts::clearedListID(): the list "Clear done" clears; empty for every list.
    Q_PROPERTY(QString clearedListID READ clearedListID NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] TodoFeature *todo() const { return m_todo; }
    void setTodo(TodoFeature *todo);
    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString &search);
    [[nodiscard]] QString filter() const { return m_filter; }
    void setFilter(const QString &filter);

    [[nodiscard]] QList<TodoItem> pageTasks() const { return m_pageTasks; }
    [[nodiscard]] QList<TodoItem> shownTasks() const { return m_shownTasks; }
    [[nodiscard]] QList<int> counts() const { return m_counts; }
    [[nodiscard]] QString clearedListID() const { return m_clearedListID; }

protected:
    void recompute() override;

private:
    QPointer<TodoFeature> m_todo;
    FollowedInput<TodoState> m_state;
    QString m_search;
    QString m_filter = QStringLiteral("All");
    QList<TodoItem> m_pageTasks;
    QList<TodoItem> m_shownTasks;
    QList<int> m_counts{0, 0, 0, 0};
    QString m_clearedListID;
};
