/*
 * Ranks a task's priority and defines the display order built on it.
 */
#include "ClickUpTask.h"

using namespace Qt::StringLiterals;

int ClickUpTask::priorityRank() const
{
    if (!priority)
        return 4;
    // Lower-cased but not trimmed: " high" is not a priority the service sends.
    const QString name = priority->toLower();
    if (name == u"urgent"_s)
        return 0;
    if (name == u"high"_s)
        return 1;
    if (name == u"normal"_s)
        return 2;
    if (name == u"low"_s)
        return 3;
    return 4;
}

bool clickUpTaskOrder(const ClickUpTask &a, const ClickUpTask &b)
{
    // Undated tasks compare by priority alone; equal ranks give false both ways, as a sort's
    // strict ordering requires.
    if (!a.dueDate && !b.dueDate)
        return a.priorityRank() < b.priorityRank();
    if (!a.dueDate)
        return false;
    if (!b.dueDate)
        return true;
    // Priority decides only between identical instants: low at 09:00 precedes urgent at 10:00.
    if (*a.dueDate == *b.dueDate)
        return a.priorityRank() < b.priorityRank();
    return *a.dueDate < *b.dueDate;
}

#include "moc_ClickUpTask.cpp"
