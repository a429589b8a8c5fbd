#pragma once

#include "CorvaneModels/Widget/WidgetSnapshot.h"
#include "WidgetKind.h"

#include <QtCore/QDateTime>

#include <optional>

/// When a snapshot widget reads the snapshot again on its own (the application also makes it
/// read whenever it replaces the file).
namespace WidgetTimeline {

/// How long the up-next widget waits without a future event, and the prayer widget without a
/// future prayer, in seconds.
inline constexpr qint64 upNextRetry = 900;
inline constexpr qint64 prayerRetry = 3600;

/// The moment after `entryDate` at which the widget of `kind` reads again, given what it read
/// at `entryDate`; none when it waits for the application (now playing) or never changes (the
/// remembrance widgets, whose own timeline moves them).
[[nodiscard]] std::optional<QDateTime> nextRead(WidgetKind kind, const QDateTime &entryDate,
                                                const std::optional<WidgetSnapshot> &snapshot);

} // namespace WidgetTimeline
