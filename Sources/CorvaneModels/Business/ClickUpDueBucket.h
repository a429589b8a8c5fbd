#pragma once

#include "ClickUpTask.h"

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

/// When a ClickUp task is due, relative to today in the user's calendar; the raw value is the case name.
enum class ClickUpDueBucket {
    overdue,
    today,
    week,   ///< the six days after today
    later,
    none,   ///< no due date
};

template <>
struct EnumTable<ClickUpDueBucket> {
    static constexpr EnumEntry<ClickUpDueBucket> entries[] = {
        {ClickUpDueBucket::overdue, "overdue"},
        {ClickUpDueBucket::today, "today"},
        {ClickUpDueBucket::week, "week"},
        {ClickUpDueBucket::later, "later"},
        {ClickUpDueBucket::none, "none"},
    };
};

[[nodiscard]] QString clickUpDueBucketTitle(ClickUpDueBucket bucket);

/// The bucket of `task` at `now`, with days taken in `zone` (the user's time zone by default).
[[nodiscard]] ClickUpDueBucket clickUpDueBucket(const ClickUpTask &task,
                                                const QDateTime &now = QDateTime::currentDateTimeUtc(),
                                                const QTimeZone &zone = QTimeZone::systemTimeZone());
