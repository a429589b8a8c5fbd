#pragma once

#include <QtCore/QDateTime>

#include <optional>

/// Dates in the Umm al-Qura calendar (the Saudi civil Islamic calendar), through ICU. Qt's own
/// Islamic calendar is the tabular one, which can be a day off from Umm al-Qura.
namespace IslamicCalendar {

/// The Umm al-Qura month (1 to 12) of `moment` in the system's time zone; none when ICU
/// cannot compute it.
[[nodiscard]] std::optional<int> ummAlQuraMonth(const QDateTime &moment);

} // namespace IslamicCalendar
