/*
 * Sorts a task into a due bucket by comparing calendar days in one time zone, and gives each
 * bucket its translated title.
 */
#include "ClickUpDueBucket.h"

#include <QtCore/QCoreApplication>

namespace {

// Converts to the zone before taking the date, since one instant can fall on different dates in
// different zones.
QDateTime startOfDay(const QDateTime &instant, const QTimeZone &zone)
{
    return instant.toTimeZone(zone).date().startOfDay(zone);
}

} // namespace

QString clickUpDueBucketTitle(ClickUpDueBucket bucket)
{
    switch (bucket) {
    case ClickUpDueBucket::overdue:
        return QCoreApplication::translate("ClickUpDueBucket", "Overdue");
    case ClickUpDueBucket::today:
        return QCoreApplication::translate("ClickUpDueBucket", "Today");
    case ClickUpDueBucket::week:
        return QCoreApplication::translate("ClickUpDueBucket", "This week");
    case ClickUpDueBucket::later:
        return QCoreApplication::translate("ClickUpDueBucket", "Later");
    case ClickUpDueBucket::none:
        return QCoreApplication::translate("ClickUpDueBucket", "No due date");
    }
    return {};
}

ClickUpDueBucket clickUpDueBucket(const ClickUpTask &task, const QDateTime &now, const QTimeZone &zone)
{
    // A date that is present but invalid counts as no due date, so the comparisons below work on a
    // real instant.
    if (!task.dueDate || !task.dueDate->isValid())
        return ClickUpDueBucket::none;
    const QDateTime dueDay = startOfDay(*task.dueDate, zone);
    const QDateTime today = startOfDay(now, zone);
    // Whole days are compared: a task due at 09:00 is still today at 17:00 and becomes overdue
    // only the next day.
    if (dueDay < today)
        return ClickUpDueBucket::overdue;
    if (dueDay == today)
        return ClickUpDueBucket::today;
    // Calendar days, so a daylight-saving change inside the week moves neither boundary.
    const QDateTime weekLimit = now.toTimeZone(zone).date().addDays(7).startOfDay(zone);
    // Guards against a limit that cannot be represented.
    if (!weekLimit.isValid())
        return ClickUpDueBucket::later;
    // The limit is exclusive: if today is the 3rd, it is the 10th, so the 4th to the 9th are week
    // and the 10th is later.
    return dueDay < weekLimit ? ClickUpDueBucket::week : ClickUpDueBucket::later;
}
#include "moc_ClickUpWorkspace.cpp"
#include "moc_CloudflareState.cpp"
#include "moc_MetaAdsState.cpp"
#include "moc_PolarState.cpp"
#include "moc_UptimeState.cpp"
