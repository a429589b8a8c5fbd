#pragma once

#include "CorvaneFeatures/Todo/TodoState.h"
#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneModels/Information/TodoList.h"
#include "CorvaneModels/Information/TodoStats.h"
#include "TodoCardShown.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// What the to-do card shows for the model's lists and tasks, as the singleton `TodoCardLogic`:
/// the shown list and its tasks, the counts, the header, strip and row texts. The card shows
/// the active list (the first when none is chosen) and only its tasks.
class TodoCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The progress ring's move under reduce motion: ease-out over 0.16 s.
    Q_PROPERTY(DeckAnimation ringReduced READ ringReduced CONSTANT FINAL)
    /// The done mark's one bounce when a task is ticked or reopened: it springs back from
    /// `bounceFrom` of its size, passing its size once on the way.
    Q_PROPERTY(DeckAnimation doneBounce READ doneBounce CONSTANT FINAL)
    Q_PROPERTY(qreal bounceFrom READ bounceFrom CONSTANT FINAL)
    /// A tapped task turning done or open: spring 0.26 s, damping 0.85; under reduce motion
    /// tapReduced, an ease-out over 0.16 s.
    Q_PROPERTY(DeckAnimation tap READ tap CONSTANT FINAL)
    Q_PROPERTY(DeckAnimation tapReduced READ tapReduced CONSTANT FINAL)

public:
    /// From this height (in points) the card is roomy and shows the progress strip.
    static constexpr double roomyHeight = 150;

    static constexpr int ringReducedMs = 160;
    static constexpr DeckSpring bounceSpring{0.3, 0.5};
    static constexpr DeckSpring tapSpring{0.26, 0.85};
    static constexpr int tapReducedMs = 160;

    using QObject::QObject;

    [[nodiscard]] static DeckAnimation ringReduced() { return DeckAnimation::easeOut(ringReducedMs); }
    [[nodiscard]] static DeckAnimation doneBounce() { return DeckAnimation::fromSpring(bounceSpring); }
    [[nodiscard]] static qreal bounceFrom() { return 0.7; }
    [[nodiscard]] static DeckAnimation tap() { return DeckAnimation::fromSpring(tapSpring); }
    [[nodiscard]] static DeckAnimation tapReduced() { return DeckAnimation::easeOut(tapReducedMs); }

    /// The list whose name the header shows and its tasks in display order.
    [[nodiscard]] static TodoCardShown shown(const QList<TodoItem> &items, const QList<TodoList> &lists,
                                             const std::optional<QString> &activeID);
    /// The same for the state's lists, tasks and active list.
    Q_INVOKABLE [[nodiscard]] static TodoCardShown shown(TodoState *todo);
    [[nodiscard]] static TodoStats counts(const QList<TodoItem> &tasks, const QDateTime &now);
    /// The counts of the shown list's tasks.
    Q_INVOKABLE [[nodiscard]] static TodoStats counts(const TodoCardShown &shown, const QDateTime &now);
    [[nodiscard]] static TodoStats counts(const QList<TodoItem> &tasks, const QDateTime &now, const QTimeZone &zone);
    Q_INVOKABLE [[nodiscard]] static bool isRoomy(double height) { return height >= roomyHeight; }

    /// The ring's share, 0 without tasks.
    Q_INVOKABLE [[nodiscard]] static double fraction(int done, int total);
    /// The ring's label: the rounded percentage without a sign, or an en dash without tasks.
    Q_INVOKABLE [[nodiscard]] static QString ringLabel(int done, int total);
    Q_INVOKABLE [[nodiscard]] static QString stripTitle(int total);
    Q_INVOKABLE [[nodiscard]] static QString stripSummary(int done, int total);
    /// "N overdue" before "N today"; empty when neither applies.
    Q_INVOKABLE [[nodiscard]] static QString stripChip(const TodoStats &counts);
    Q_INVOKABLE [[nodiscard]] static bool stripChipIsOverdue(const TodoStats &counts) { return counts.overdue > 0; }
    Q_INVOKABLE [[nodiscard]] static QString clearTitle(int done);

    /// "Overdue" for an open task due before `now`, else the due day as "MMM d"; empty
    /// without a due date.
    Q_INVOKABLE [[nodiscard]] static QString dueText(const TodoItem &task, const QDateTime &now);
    [[nodiscard]] static QString dueText(const TodoItem &task, const QDateTime &now, const QLocale &locale,
                                         const QTimeZone &zone);
    Q_INVOKABLE [[nodiscard]] static bool isOverdue(const TodoItem &task, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static bool isHighPriority(const TodoItem &task);

    /// The "Move to…" menu's titles: the lists' names, in order.
    [[nodiscard]] static QStringList listNames(const QList<TodoList> &lists);
    /// The position of the list `listID`, which the menu shows unchoosable for a task of that
    /// list; -1 for none.
    [[nodiscard]] static int listIndex(const QList<TodoList> &lists, const QString &listID);

    /// The id of the list at `index`; empty for no such list.
    [[nodiscard]] static QString listIDAt(const QList<TodoList> &lists, int index);
    /// The same among the state's lists.
    Q_INVOKABLE [[nodiscard]] static QString listIDAt(TodoState *todo, int index);

    /// Whether the draft holds more than white space.
    Q_INVOKABLE [[nodiscard]] static bool canAdd(const QString &draft) { return !draft.trimmed().isEmpty(); }
    /// The ids of `tasks`, to find the added one afterwards.
    [[nodiscard]] static QStringList ids(const QList<TodoItem> &tasks);
    Q_INVOKABLE [[nodiscard]] static QStringList ids(const TodoCardShown &shown) { return ids(shown.tasks); }
    /// The first of `tasks` whose id is not in `before`; empty when there is none.
    [[nodiscard]] static QString addedTask(const QStringList &before, const QList<TodoItem> &tasks);
    Q_INVOKABLE [[nodiscard]] static QString addedTask(const QStringList &before, const TodoCardShown &shown)
    {
        return addedTask(before, shown.tasks);
    }
};
