#pragma once

#include "Remembrance.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <optional>

/// What a remembrance widget shows from when: its entries in date order, and when a new
/// timeline is made (none: the widget never changes).
struct RemembranceTimeline {
    struct Entry {
        QDateTime date;
        Remembrance item;
    };

    /// The rotating widget's period, in seconds, and how many periods one timeline holds.
    static constexpr qint64 slot = 1800;
    static constexpr int entryCount = 24;

    QList<Entry> entries;
    std::optional<QDateTime> renewAt;

    /// With a fixed item: one entry dated `now`, never renewed. Without: 24 entries, one per
    /// half hour from the start of `now`'s half hour (UTC-aligned), renewed at the last one.
    [[nodiscard]] static RemembranceTimeline make(const QDateTime &now, const std::optional<Remembrance> &fixed);
    /// The entry shown at `now`: the last one dated at or before it, else the first.
    [[nodiscard]] const Entry &entryAt(const QDateTime &now) const;
    /// The first entry dated after `now`; none when `now` is at or past the last one.
    [[nodiscard]] std::optional<QDateTime> nextEntryAfter(const QDateTime &now) const;
};
