#pragma once

#include "ClickUpBandFacts.h"
#include "ClickUpBandTask.h"
#include "ClickUpBrowserFacts.h"
#include "CorvaneFeatures/ClickUp/ClickUpState.h"
#include "CorvaneModels/Business/ClickUpTask.h"
#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <limits>

/// What the ClickUp band, its task rows and its task browser show, worked out from the band's
/// state; days are counted in `zone`. ClickUpBandModel and ClickUpBrowserModel hand it to QML.
namespace ClickUpBandLogic {

/// The tasks of the chosen workspace (every task when none is chosen), in the model's order.
[[nodiscard]] QList<ClickUpTask> visibleTasks(const ClickUpState &state);

/// The band at `now`, `height` points tall.
[[nodiscard]] ClickUpBandFacts band(const ClickUpState &state, const QDateTime &now, const QTimeZone &zone,
                                    qreal height = std::numeric_limits<qreal>::infinity());

/// How many task rows a band `height` points tall holds below its header, and below the
/// tile row when `withTiles`: none to two.
[[nodiscard]] int rowsThatFit(qreal height, bool withTiles);

/// One compact task row of the band.
[[nodiscard]] ClickUpBandTask taskRow(const ClickUpTask &task, const QDateTime &now, const QTimeZone &zone);

/// The browser at `now` for its filters. `due` is a bucket's raw value or "" for any date,
/// `priority` -1 or 0–4.
[[nodiscard]] ClickUpBrowserFacts browse(const ClickUpState &state, const QString &query, const QString &due,
                                         const QString &status, int priority, bool priorityFirst,
                                         const QDateTime &now, const QTimeZone &zone);

/// The browser's due choices: any date, then each bucket by its raw value.
[[nodiscard]] QList<SettingsChoice> dueChoices();
/// The browser's priority choices: all (-1), then the ranks 0–4.
[[nodiscard]] QList<SettingsChoice> priorityChoices();

/// `ms` milliseconds as "1h 5m"; "Unavailable" when negative, infinite or not a number.
[[nodiscard]] QString duration(double ms);
/// Each word's first letter in upper case and the rest in lower case.
[[nodiscard]] QString capitalised(const QString &text);

} // namespace ClickUpBandLogic
