/*
 * Works out what the lock screen shows with functions that keep no state: each gets the user's
 * choices, pointers to feature states and, where time matters, a date. A null state pointer counts
 * as having no content.
 */
#include "CorvaneFeatures/LockScreen/LockScreenAnswers.h"

#include "CorvaneFeatures/Lyrics/LyricsState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneModels/Calendar/CalendarContext.h"

namespace LockScreenAnswers {

LockScreenSections sections(const Preferences &wanted, const MediaState *media, bool hasWeather, bool hasBattery,
                            bool hasEvent, const PrayerState *prayer, const QDateTime &date)
{
    LockScreenSections::Availability available;
    available.media = media && media->media().isAvailable();
    // An active adhan is enough by itself; the schedule is asked for a next prayer only when there
    // is none.
    available.prayer = prayer
                       && (prayer->adhanActivePrayer().has_value()
                           || (prayer->prayer() && prayer->prayer()->nextPrayer(date, CalendarContext::current())));
    available.glance = hasWeather || hasBattery;
    available.calendar = hasEvent;
    return LockScreenSections(wanted, available);
}

QList<LockScreenPrayerCard::Row> prayerRows(const Preferences &wanted, const PrayerState *prayer, const QDateTime &date)
{
    if (!wanted.prayerCard || !prayer || !prayer->prayer())
        return {};
    return LockScreenPrayerCard::rows(prayer->prayer()->times, date);
}

bool showsMediaCard(const Preferences &wanted, const MediaState *media)
{
    return wanted.mediaCard && media && media->media().isAvailable();
}

bool showsLyrics(const Preferences &wanted, const LyricsState *lyrics)
{
    return wanted.lyrics && lyrics && !lyrics->lyrics().isEmpty();
}

bool wantsDeck(const Preferences &wanted, const PrayerState *prayer, const QDateTime &date)
{
    // prayerRows() tests the prayerCard choice itself, so a switched-off card gives an empty list
    // and needs no second test here.
    return wanted.mediaCard || !prayerRows(wanted, prayer, date).isEmpty();
}

} // namespace LockScreenAnswers
