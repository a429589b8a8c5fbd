#pragma once

#include "ClickUpTask.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QTimeZone>

/// Counts over a ClickUp task list for the band's tiles.
struct ClickUpSummary {
    int overdue = 0;
    int dueToday = 0;
    int total = 0; ///< with or without a due date

    [[nodiscard]] static ClickUpSummary of(const QList<ClickUpTask> &tasks,
                                           const QDateTime &now = QDateTime::currentDateTimeUtc(),
                                           const QTimeZone &zone = QTimeZone::systemTimeZone());

    friend bool operator==(const ClickUpSummary &, const ClickUpSummary &) = default;
};
