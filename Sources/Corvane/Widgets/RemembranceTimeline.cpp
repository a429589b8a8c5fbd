/*
 * Builds the list of dated items a remembrance widget steps through and answers which one is due
 * and when the next follows.
 */
#include "RemembranceTimeline.h"

RemembranceTimeline RemembranceTimeline::make(const QDateTime &now, const std::optional<Remembrance> &fixed)
{
    RemembranceTimeline timeline;
    if (fixed) {
        timeline.entries.append({now, *fixed});
        return timeline;
    }
    // Starting on the slot boundary makes each entry change exactly when rotating() does: at 10:47
    // UTC the first entry is dated 10:30 and the last, 23 slots on, 22:00.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(Remembrance::slotNumber(now, slot) * slot, Qt::UTC);
    timeline.entries.reserve(entryCount);
    for (int i = 0; i < entryCount; ++i) {
        const QDateTime date = start.addSecs(i * slot);
        timeline.entries.append({date, Remembrance::rotating(date, slot)});
    }
    timeline.renewAt = timeline.entries.last().date;
    return timeline;
}

const RemembranceTimeline::Entry &RemembranceTimeline::entryAt(const QDateTime &now) const
{
    // The list must not be empty; make() puts in at least one entry.
    const Entry *shown = &entries.first();
    for (const Entry &entry : entries) {
        if (entry.date > now)
            break;
        shown = &entry;
    }
    return *shown;
}

std::optional<QDateTime> RemembranceTimeline::nextEntryAfter(const QDateTime &now) const
{
    for (const Entry &entry : entries) {
        if (entry.date > now)
            return entry.date;
    }
    return std::nullopt;
}
