#pragma once

#include "CorvaneFeatures/Todo/TodoState.h"
#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneModels/Information/TodoList.h"
#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QTimeZone>
#include <QtQml/qqmlregistration.h>

/// What the to-do module's editor section shows of the selected list's tasks, as the
/// singleton `TodoEditorTexts` for QML: the filters, the shown tasks, the counter chips and
/// the row texts. Filters go by their raw names "All", "Today", "Overdue" and "Done".
class TodoEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// priorityOptions() for the views: Qt 6.4's tools read a list an invokable returns as one value.
    Q_PROPERTY(QList<SettingsChoice> priorityChoices READ priorityOptions CONSTANT FINAL)
    /// filters() and priorityTitles() for the pickers, for the same reason.
    Q_PROPERTY(QList<QString> filterNames READ filters CONSTANT FINAL)
    Q_PROPERTY(QList<QString> priorityNames READ priorityTitles CONSTANT FINAL)
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The section's tasks: those of the selected list, or of every list with none selected.
    [[nodiscard]] static QList<TodoItem> pageTasks(const QList<TodoItem> &all, const std::optional<QString> &activeListID);
    /// The same for the state's tasks and selected list; none without a state.
    Q_INVOKABLE [[nodiscard]] static QList<TodoItem> pageTasks(TodoState *todo);
    /// The filters' raw names, in the picker's order; also their titles.
    Q_INVOKABLE [[nodiscard]] static QStringList filters();
    /// The tasks shown: those whose title holds the search text as typed (ignoring case; a
    /// search of only white space keeps all), kept by the filter, in display order.
    Q_INVOKABLE [[nodiscard]] static QList<TodoItem> filtered(const QList<TodoItem> &tasks, const QString &search,
                                                              const QString &filter, const QDateTime &now);
    /// The same with the day's bounds in `zone` (tests fix it).
    [[nodiscard]] static QList<TodoItem> filtered(const QList<TodoItem> &tasks, const QString &search,
                                                  const QString &filter, const QDateTime &now, const QTimeZone &zone);

    /// The counter chips' titles, in order: "Open", "Today", "Overdue", "Done".
    Q_INVOKABLE [[nodiscard]] static QStringList chipTitles();
    /// The filter each chip selects, in the same order ("Open" selects "All").
    Q_INVOKABLE [[nodiscard]] static QStringList chipFilters();
    /// The chips' tints as system colour names; "accent" stands for the deck accent.
    Q_INVOKABLE [[nodiscard]] static QStringList chipTints();
    /// Whether the chip at `index` takes the deck accent rather than a system colour.
    Q_INVOKABLE [[nodiscard]] static bool chipTakesAccent(int index);
    /// The chips' counts over all the section's tasks: open (total less done), due later
    /// today, overdue, done.
    Q_INVOKABLE [[nodiscard]] static QList<int> chipCounts(const QList<TodoItem> &tasks, const QDateTime &now);
    [[nodiscard]] static QList<int> chipCounts(const QList<TodoItem> &tasks, const QDateTime &now, const QTimeZone &zone);
    /// "Open, 7 tasks".
    Q_INVOKABLE [[nodiscard]] static QString chipAccessibleName(const QString &title, int count);
    /// "Delete 3 completed tasks".
    Q_INVOKABLE [[nodiscard]] static QString clearDoneTip(int done);

    /// The priorities' raw values, in the picker's order, and their titles and symbols.
    Q_INVOKABLE [[nodiscard]] static QStringList priorities();
    Q_INVOKABLE [[nodiscard]] static QString priorityTitle(const QString &priority);
    Q_INVOKABLE [[nodiscard]] static QStringList priorityTitles();
    /// The place of a raw value among `choices` (priorities() or filters()); -1 when absent.
    Q_INVOKABLE [[nodiscard]] static int indexIn(const QStringList &choices, const QString &value)
    {
        return int(choices.indexOf(value));
    }
    Q_INVOKABLE [[nodiscard]] static QString prioritySymbol(const QString &priority);
    /// The priorities as choices ({value, label}), in order.
    Q_INVOKABLE [[nodiscard]] static QList<SettingsChoice> priorityOptions();
    /// The lists as choices (each by its id, labelled with its name), in order.
    [[nodiscard]] static QList<SettingsChoice> listOptions(const QList<TodoList> &lists);
    Q_INVOKABLE [[nodiscard]] static QList<SettingsChoice> listOptions(TodoState *todo);
    /// The priority control's tint as a system colour name; "secondary" for low.
    Q_INVOKABLE [[nodiscard]] static QString priorityTint(const QString &priority);
    /// Whether that tint is the secondary text colour rather than a system colour.
    Q_INVOKABLE [[nodiscard]] static bool priorityTintIsSecondary(const QString &priority);

    /// The task's due date is drawn in red: open and due before `now`.
    Q_INVOKABLE [[nodiscard]] static bool isOverdue(const TodoItem &task, const QDateTime &now);
    /// The name of the list with that id; empty when none has it.
    [[nodiscard]] static QString listName(const QList<TodoList> &lists, const QString &listID);
    /// The same among the state's lists.
    Q_INVOKABLE [[nodiscard]] static QString listName(TodoState *todo, const QString &listID);
    /// The place of the list with that id among `lists`; -1 when none has it.
    Q_INVOKABLE [[nodiscard]] static int listIndex(const QList<TodoList> &lists, const QString &listID);
    /// The id of the list the to-do card shows and "Active list" names: the selected list while
    /// it exists, else the first list; empty when there is no list.
    [[nodiscard]] static QString activeListID(const QList<TodoList> &lists, const std::optional<QString> &activeListID);
    /// The same for the state's lists and selection.
    Q_INVOKABLE [[nodiscard]] static QString activeListID(TodoState *todo);
    /// The due moment a new task starts with: 23:59 of the day `now` falls on, so a task added
    /// today is due today and not overdue the moment it is added.
    Q_INVOKABLE [[nodiscard]] static QDateTime endOfToday(const QDateTime &now);
    /// The same with the day's bounds in `zone` (tests fix it).
    [[nodiscard]] static QDateTime endOfToday(const QDateTime &now, const QTimeZone &zone);
    /// The list id "Clear done" clears: the selected list's, or empty (every list) with none
    /// selected, as the section then shows every list's tasks.
    [[nodiscard]] static QString clearedListID(const std::optional<QString> &activeListID);
};
