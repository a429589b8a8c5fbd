/*
 * Drops the entries before a moment, sorts the rest newest first and reads the count, date and
 * comment off that list.
 */
#include "FeedbackSummary.h"

#include <algorithm>

FeedbackSummary FeedbackSummary::of(QList<Entry> entries, const QDateTime &since)
{
    entries.removeIf([&since](const Entry &entry) { return entry.first < since; });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.first > b.first; });
    FeedbackSummary summary;
    summary.count = entries.size();
    if (!entries.isEmpty())
        summary.date = entries.constFirst().first;
    // The comment may belong to an older entry than the date, when the newest entry has no text.
    const auto commented = std::find_if(entries.cbegin(), entries.cend(),
                                        [](const Entry &entry) { return entry.second && !entry.second->isEmpty(); });
    if (commented != entries.cend())
        summary.comment = commented->second;
    return summary;
}
