/*
 * Works out when a snapshot widget next reads by itself. nextRead() picks the moment its kind
 * counts down to, and atOrAfter() replaces a missing or past one with a fixed wait.
 */
#include "WidgetTimeline.h"

namespace WidgetTimeline {

namespace {

/// `target` when it lies strictly after `entryDate`, else `entryDate` plus `retry` seconds.
QDateTime atOrAfter(const std::optional<QDateTime> &target, const QDateTime &entryDate, qint64 retry)
{
    // Strictly later, so a moment just reached is not scheduled again: an event starting at 10:00
    // and read at 10:00 gives 10:15 with the 900-second retry.
    if (target && target->isValid() && *target > entryDate)
        return *target;
    return entryDate.addSecs(retry);
}

} // namespace

std::optional<QDateTime> nextRead(WidgetKind kind, const QDateTime &entryDate,
                                  const std::optional<WidgetSnapshot> &snapshot)
{
    switch (kind) {
    case WidgetKind::UpNext: {
        std::optional<QDateTime> start;
        if (snapshot && snapshot->nextEvent)
            start = snapshot->nextEvent->start;
        return atOrAfter(start, entryDate, upNextRetry);
    }
    case WidgetKind::Prayer: {
        std::optional<QDateTime> date;
        if (snapshot && snapshot->nextPrayer)
            date = snapshot->nextPrayer->date;
        return atOrAfter(date, entryDate, prayerRetry);
    }
    case WidgetKind::NowPlaying:
    case WidgetKind::Bismillah:
    case WidgetKind::Salam:
    case WidgetKind::Zikr:
        break;
    }
    return std::nullopt;
}

} // namespace WidgetTimeline
