/*
 * Counts overdue and due-today tasks through clickUpDueBucket, using the same instant and zone for
 * the whole list.
 */
#include "ClickUpSummary.h"

#include "ClickUpDueBucket.h"

ClickUpSummary ClickUpSummary::of(const QList<ClickUpTask> &tasks, const QDateTime &now, const QTimeZone &zone)
{
    ClickUpSummary summary;
    for (const ClickUpTask &task : tasks) {
        const ClickUpDueBucket bucket = clickUpDueBucket(task, now, zone);
        if (bucket == ClickUpDueBucket::overdue)
            ++summary.overdue;
        else if (bucket == ClickUpDueBucket::today)
            ++summary.dueToday;
    }
    // Tasks in the other buckets add to the total alone.
    summary.total = int(tasks.size());
    return summary;
}
