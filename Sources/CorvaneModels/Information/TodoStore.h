#pragma once

#include "TodoItem.h"
#include "TodoList.h"
#include "TodoStats.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTimeZone>

#include <optional>

/// Pure filtering, ordering, due tests and counts over to-do items. "Same day" compares the
/// local dates in `zone`, which defaults to the system's time zone.
namespace TodoStore {

/// The items of list `listID` in their given order; all items when no list is named.
[[nodiscard]] QList<TodoItem> items(QList<TodoItem> all, const std::optional<QString> &listID);
/// The list the to-do card shows: the one named `activeID` when it exists, else the first;
/// none without lists.
[[nodiscard]] std::optional<TodoList> activeList(const QList<TodoList> &lists, const std::optional<QString> &activeID);
/// The items of that list in display order; every item only when there are no lists, so the
/// card's list name, its tasks and what it adds and clears always agree.
[[nodiscard]] QList<TodoItem> shown(const QList<TodoItem> &all, const QList<TodoList> &lists,
                                    const std::optional<QString> &activeID);
/// The open items in their given order.
[[nodiscard]] QList<TodoItem> incomplete(QList<TodoItem> all);
/// Display order: open before done, then by due date (undated last), then by creation time;
/// ties keep their input order.
[[nodiscard]] QList<TodoItem> sorted(QList<TodoItem> all);

/// Open, dated, and due strictly before `now`.
[[nodiscard]] bool isOverdue(const TodoItem &item, const QDateTime &now = QDateTime::currentDateTimeUtc());
/// Open, dated, and due on the same local day as `now` (earlier today included).
[[nodiscard]] bool isDueToday(const TodoItem &item, const QDateTime &now = QDateTime::currentDateTimeUtc(),
                              const QTimeZone &zone = QTimeZone::systemTimeZone());

[[nodiscard]] TodoStats stats(const QList<TodoItem> &all, const QDateTime &now = QDateTime::currentDateTimeUtc(),
                              const QTimeZone &zone = QTimeZone::systemTimeZone());
/// "No tasks", or "done/total" with " · N overdue" when any are overdue.
[[nodiscard]] QString summaryText(const QList<TodoItem> &all, const QDateTime &now = QDateTime::currentDateTimeUtc(),
                                  const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace TodoStore
