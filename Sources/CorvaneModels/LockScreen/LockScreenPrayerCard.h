#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include "CorvaneModels/Prayer/PrayerTime.h"

/// The prayer-times card of the lock-screen deck: its rows and the marker on its day rail.
namespace LockScreenPrayerCard {

enum class Status {
    passed,
    next,
    upcoming,
};

struct Row {
    PrayerTime prayer;
    Status status = Status::passed;

    [[nodiscard]] const QString &id() const { return prayer.name; }

    friend bool operator==(const Row &, const Row &) = default;
};

/// One row per prayer, in list order: the first prayer whose exact moment is after `now` is
/// next, those after it upcoming, those before it passed (all passed when none is). A prayer
/// without an exact moment never counts as later than `now`.
[[nodiscard]] QList<Row> rows(const QList<PrayerTime> &prayers, const QDateTime &now);

/// Where `now` sits on the rail from `dayStart` (0) to `dayEnd` (1). The dated prayers share
/// the rail in equal slots with their marks in the middle; between two marks the marker moves
/// evenly with time. 0 when no prayer has an exact moment.
[[nodiscard]] double railPosition(const QList<PrayerTime> &prayers, const QDateTime &now,
                                  const QDateTime &dayStart, const QDateTime &dayEnd);

} // namespace LockScreenPrayerCard
