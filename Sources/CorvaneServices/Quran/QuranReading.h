#pragma once

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Quran/QuranPageAyah.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <functional>
#include <optional>
#include <utility>

/// The reader's arithmetic: Mushaf pages within the open surah, the verse of the day and the
/// reading position. Pure and thread-safe.
namespace QuranReading {

/// Ayahs in the whole Quran.
inline constexpr qint64 totalAyahs = 6236;

/// The ayahs, in list order, on the same page as the first ayah numbered `ayah`; empty when
/// there is no such ayah or it has no page.
[[nodiscard]] QList<QuranPageAyah> pageAyahs(const QList<QuranPageAyah> &ayahs, qint64 ayah);

/// The first ayah of the page `delta` pages (of those present) away from the page of `from`;
/// none when `from` is missing or pageless, or the move leaves the pages present. With
/// `delta` 0 it is the first ayah of the current page.
[[nodiscard]] std::optional<qint64> pageStep(const QList<QuranPageAyah> &ayahs, qint64 from, qint64 delta);

/// (surah, ayah) of the verse of the day: the surah cycles through all 114 in 114 days, the
/// ayah follows the day of the month, capped by the surah's length (`ayahCount`).
[[nodiscard]] std::pair<qint64, qint64> verseOfDay(const QDateTime &date, const CalendarContext &calendar,
                                                   const std::function<qint64(qint64)> &ayahCount);

/// The percentage (0 to 100) of the Quran up to and including `globalAyah`.
[[nodiscard]] double position(qint64 globalAyah);

} // namespace QuranReading
