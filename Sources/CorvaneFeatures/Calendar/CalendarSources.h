#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <optional>

/// The calendars the calendar card reads, from the setting "calendarSources".
namespace CalendarSources {

/// The sources of the stored list: paths and file URLs of .ics files, and http, https and
/// webcal addresses; other entries are dropped. With no stored list, the desktop's local
/// calendars: each `calendar.ics` under `dataFolder`/evolution/calendar/*/, so a GNOME user's
/// calendar shows with nothing to set up.
[[nodiscard]] QList<QUrl> resolve(const std::optional<QStringList> &stored, const QString &dataFolder);

} // namespace CalendarSources
