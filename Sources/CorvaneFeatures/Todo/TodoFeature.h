#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Todo/TodoState.h"
#include "CorvaneModels/Information/TodoPriority.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class SettingsReader;

/// The to-do lists and their tasks: adding, ticking off, moving and deleting tasks, the lists'
/// add, rename, delete and selection, and one task's edit. The one writer of its state; the
/// to-do card and the to-do settings page read the state and call these operations. Every
/// change of a list or a task writes the whole to-do state; a selection change also writes
/// its own key. Refused input is ignored without a word.
class TodoFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(TodoState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("todo"); }

    explicit TodoFeature(FeatureContext context, QObject *parent = nullptr);

    [[nodiscard]] TodoState *state() const { return m_state; }

    /// Reads the lists, the tasks and the selection. Nothing readable under the lists gives the
    /// single list "Inbox"; a list or task file that does not read is kept aside first. A
    /// selection that names no list gives way to the first list (not stored).
    void load(const SettingsReader &read) override;

    /// The list the card shows: the selected one when it exists, else the first; none without lists.
    [[nodiscard]] std::optional<TodoList> activeTodoList() const;
    /// The tasks of a list (the selected list's when none is named; every task when neither is
    /// set), in display order.
    [[nodiscard]] QList<TodoItem> todoItems(const std::optional<QString> &listID = std::nullopt) const;
    /// Adds a task to the named list, else the selected one, else the first, else "inbox"; a
    /// title of white space only adds nothing.
    void addTodo(const QString &title, const std::optional<QString> &listID = std::nullopt,
                 TodoPriority priority = TodoPriority::medium, const std::optional<QDateTime> &dueDate = std::nullopt);
    /// Changes what is given of a task: a title (trimmed; blank keeps the old one), a priority,
    /// and a due date, where an empty inner value removes it.
    void updateTodo(const QString &id, const std::optional<QString> &title, std::optional<TodoPriority> priority,
                    const std::optional<std::optional<QDateTime>> &dueDate);
    /// Writes the lists and the tasks, each under its key; one that cannot be encoded is skipped.
    void persistTodos();

    /// Marks the task done (stamped now) or open again.
    Q_INVOKABLE void toggleTodo(const QString &id);
    Q_INVOKABLE void deleteTodo(const QString &id);
    /// Removes the done tasks of every list.
    Q_INVOKABLE void clearCompletedTodos();
    /// Files the task under `listID`, which need not name an existing list.
    Q_INVOKABLE void moveTodo(const QString &id, const QString &listID);
    /// The to-do card's add: to the list activeTodoList() names, so the new task shows on the card.
    Q_INVOKABLE void addActiveListTodo(const QString &title);
    /// Removes the done tasks of the list the card shows, those its confirmation counted.
    Q_INVOKABLE void clearActiveListCompletedTodos();

    /// Appends a list named by the trimmed text and selects it; a blank name adds nothing.
    Q_INVOKABLE void addTodoList(const QString &name);
    /// Renames the list to the trimmed text; a blank name keeps the old one.
    Q_INVOKABLE void renameTodoList(const QString &id, const QString &name);
    /// Removes the list and its tasks (also tasks left with that id); refused while fewer than
    /// two lists exist. The selection moves to the first list when it was selected.
    Q_INVOKABLE void deleteTodoList(const QString &id);
    /// Selects an existing list and writes the key, also when it was selected already.
    Q_INVOKABLE void setActiveTodoList(const QString &id);
    Q_INVOKABLE void renameTodo(const QString &id, const QString &title);
    /// The priority by its raw value; an unknown one changes nothing.
    Q_INVOKABLE void setTodoPriority(const QString &id, const QString &priority);
    /// The to-do page's add: to the selected list, with a priority by raw value and a due date
    /// (none when invalid).
    Q_INVOKABLE void addTodoTask(const QString &title, const QString &priority, const QDateTime &dueDate);
    /// Removes the done tasks of one list, or of every list for an empty id.
    Q_INVOKABLE void clearCompletedTodosIn(const QString &listID);

    /// The time the settings page counts and filters against.
    [[nodiscard]] Q_INVOKABLE QDateTime now() const { return m_context.now(); }

private:
    /// Selects `id` and stores it; none removes the stored key.
    void storeActiveList(const std::optional<QString> &id);
    /// The index of the task with that id, or -1.
    [[nodiscard]] qsizetype indexOf(const QString &id) const;

    FeatureContext m_context;
    TodoState *m_state;
};
