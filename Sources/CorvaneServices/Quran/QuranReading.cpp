#include "QuranReading.h"

#include <algorithm>

namespace QuranReading {

namespace {

const QuranPageAyah *firstNumbered(const QList<QuranPageAyah> &ayahs, qint64 number)
{
    const auto found = std::find_if(ayahs.cbegin(), ayahs.cend(),
                                    [number](const QuranPageAyah &ayah) { return ayah.number == number; });
    return found == ayahs.cend() ? nullptr : &*found;
}

} // namespace

QList<QuranPageAyah> pageAyahs(const QList<QuranPageAyah> &ayahs, qint64 ayah)
{
    const QuranPageAyah *anchor = firstNumbered(ayahs, ayah);
    if (!anchor || !anchor->page)
        return {};
    const qint64 page = *anchor->page;
    QList<QuranPageAyah> onPage;
    for (const QuranPageAyah &candidate : ayahs) {
        if (candidate.page == page)
            onPage.append(candidate);
    }
    return onPage;
}

std::optional<qint64> pageStep(const QList<QuranPageAyah> &ayahs, qint64 from, qint64 delta)
{
    const QuranPageAyah *anchor = firstNumbered(ayahs, from);
    if (!anchor || !anchor->page)
        return std::nullopt;
    QList<qint64> pages;
    for (const QuranPageAyah &ayah : ayahs) {
        if (ayah.page)
            pages.append(*ayah.page);
    }
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    const qint64 index = std::lower_bound(pages.cbegin(), pages.cend(), *anchor->page) - pages.cbegin();
    // Compared before adding, so no delta overflows.
    if (delta < -index || delta >= qint64(pages.size()) - index)
        return std::nullopt;
    const qint64 target = pages.at(index + delta);
    for (const QuranPageAyah &ayah : ayahs) {
        if (ayah.page == target)
            return ayah.number;
    }
    return std::nullopt;
}

std::pair<qint64, qint64> verseOfDay(const QDateTime &date, const CalendarContext &calendar,
                                     const std::function<qint64(qint64)> &ayahCount)
{
    const QDate day = calendar.day(date);
    const qint64 dayOfYear = day.isValid() ? day.dayOfYear() : 1;
    const qint64 surah = (dayOfYear * 7) % 114 + 1;
    const qint64 dayOfMonth = day.isValid() ? day.day() : 1;
    const qint64 count = ayahCount ? ayahCount(surah) : 1;
    return {surah, std::min(std::max<qint64>(count, 1), dayOfMonth)};
}

double position(qint64 globalAyah)
{
    return double(std::clamp<qint64>(globalAyah, 0, totalAyahs)) / double(totalAyahs) * 100.0;
}

} // namespace QuranReading
