/*
 * Picks, orders and counts to-do items without keeping any state. For the card, shown resolves the
 * list with activeList, filters with items and then orders with sorted. For the summary,
 * summaryText formats what stats counts through the two due tests. List parameters taken by value
 * are edited as local copies, so the caller's lists stay as they were.
 */
#include "TodoStore.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace TodoStore {

QList<TodoItem> items(QList<TodoItem> all, const std::optional<QString> &listID)
{
    if (!listID)
        return all;
    all.removeIf([&](const TodoItem &item) { return item.listID != *listID; });
    return all;
}

std::optional<TodoList> activeList(const QList<TodoList> &lists, const std::optional<QString> &activeID)
{
    if (activeID) {
        const auto found = std::find_if(lists.cbegin(), lists.cend(), [&activeID](const TodoList &list) { return list.id == *activeID; });
        if (found != lists.cend())
            return *found;
    }
    if (lists.isEmpty())
        return std::nullopt;
    return lists.constFirst();
}

QList<TodoItem> shown(const QList<TodoItem> &all, const QList<TodoList> &lists, const std::optional<QString> &activeID)
{
    const std::optional<TodoList> list = activeList(lists, activeID);
    // Filters by the resolved list's id, not by activeID: when activeID matches no list, the first
    // list's items appear instead of an empty result.
    return sorted(items(all, list ? std::optional<QString>(list->id) : std::nullopt));
}

QList<TodoItem> incomplete(QList<TodoItem> all)
{
    all.removeIf([](const TodoItem &item) { return item.isDone; });
    return all;
}

QList<TodoItem> sorted(QList<TodoItem> all)
{
    // Undated items sort as if due at the far end of time.
    const auto dueKey = [](const TodoItem &item) {
        // Comparing milliseconds since the epoch orders due dates by instant, whatever time zone
        // each one carries.
        return item.dueDate ? item.dueDate->toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    };
    std::stable_sort(all.begin(), all.end(), [&](const TodoItem &a, const TodoItem &b) {
        // Each key decides only when the ones before it are equal, which keeps this the strict
        // ordering that std::stable_sort requires.
        if (a.isDone != b.isDone)
            return !a.isDone;
        const qint64 dueA = dueKey(a);
        const qint64 dueB = dueKey(b);
        if (dueA != dueB)
            return dueA < dueB;
        return a.createdAt < b.createdAt;
    });
    return all;
}

bool isOverdue(const TodoItem &item, const QDateTime &now)
{
    return !item.isDone && item.dueDate && *item.dueDate < now;
}

bool isDueToday(const TodoItem &item, const QDateTime &now, const QTimeZone &zone)
{
    // Both moments are converted to the zone before their dates are taken. With a zone of UTC+2,
    // 23:30 UTC already belongs to the next day.
    return !item.isDone && item.dueDate && item.dueDate->toTimeZone(zone).date() == now.toTimeZone(zone).date();
}

TodoStats stats(const QList<TodoItem> &all, const QDateTime &now, const QTimeZone &zone)
{
    TodoStats counts;
    counts.total = int(all.size());
    for (const TodoItem &item : all) {
        if (item.isDone)
            ++counts.done;
        // The overdue test must come first. An item due at 09:00 passes both tests at 15:00 the
        // same day, and the else counts it as overdue only.
        if (isOverdue(item, now))
            ++counts.overdue;
        else if (isDueToday(item, now, zone))
            ++counts.today;
    }
    return counts;
}

QString summaryText(const QList<TodoItem> &all, const QDateTime &now, const QTimeZone &zone)
{
    const TodoStats counts = stats(all, now, zone);
    if (counts.total == 0)
        return u"No tasks"_s;
    QString text = QString::number(counts.done) + u'/' + QString::number(counts.total);
    if (counts.overdue > 0)
        text += u" \u00B7 "_s + QString::number(counts.overdue) + u" overdue"_s;
    return text;
}

} // namespace TodoStore
