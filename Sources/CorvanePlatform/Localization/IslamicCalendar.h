#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

/// Dates in the Umm al-Qura calendar (the Saudi civil Islamic calendar), through ICU. Qt's own
/// Islamic calendar is the tabular one, which can be a day off from Umm al-Qura.
namespace IslamicCalendar {

/// The Umm al-Qura month (1 to 12) of `moment` in the system's time zone; none when ICU
/// cannot compute it.
[[nodiscard]] std::optional<int> ummAlQuraMonth(const QDateTime &moment);
/// The Umm al-Qura date of `moment` in the system's time zone, in `locale`'s long date form
/// ("Ramadan 1, 1445 AH" in American English); empty when ICU cannot write it.
[[nodiscard]] QString ummAlQuraDateText(const QDateTime &moment, const QLocale &locale = QLocale());

} // namespace IslamicCalendar
