#pragma once

#include "CorvaneFeatures/Lyrics/LyricsState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/LockScreen/LockScreenPrayerCard.h"
#include "CorvaneModels/LockScreen/LockScreenSections.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <optional>

/// What the lock screen shows, worked out from anything that holds the model's lock-screen
/// values under the model's names (lockScreenPreferences(), battery()): the model itself, or
/// the feature state a view is handed; the playing track comes from the media feature's state
/// (none shows no media), whether a forecast and an event are shown from the weather's and the
/// calendar's own states, the prayer and its adhan from the prayer's state (none shows no
/// prayer), the lines from the lyrics' state (none shows none). One rule for both, so the
/// preview shows what the model answers.
namespace LockScreenAnswers {

/// Each section of the locked notch that is both wanted and has content at `date`.
template <typename Values>
[[nodiscard]] LockScreenSections sections(const Values &values, const MediaState *media, bool hasWeather,
                                          bool hasEvent, const PrayerState *prayer, const QDateTime &date)
{
    LockScreenSections::Availability available;
    available.media = media && media->media().isAvailable();
    available.prayer = prayer
                       && (prayer->adhanActivePrayer().has_value()
                           || (prayer->prayer() && prayer->prayer()->nextPrayer(date, CalendarContext::current())));
    available.glance = hasWeather || values.battery().has_value();
    available.calendar = hasEvent;
    return LockScreenSections(values.lockScreenPreferences(), available);
}

/// The deck's prayer rows at `date`: today's prayers of the schedule, each passed, next or
/// upcoming; none when the prayer card is switched off or there is no schedule.
template <typename Values>
[[nodiscard]] QList<LockScreenPrayerCard::Row> prayerRows(const Values &values, const PrayerState *prayer,
                                                          const QDateTime &date)
{
    if (!values.lockScreenPreferences().prayerCard || !prayer || !prayer->prayer())
        return {};
    return LockScreenPrayerCard::rows(prayer->prayer()->times, date);
}

/// The deck's media card: wanted and something is playing.
template <typename Values>
[[nodiscard]] bool showsMediaCard(const Values &values, const MediaState *media)
{
    return values.lockScreenPreferences().mediaCard && media && media->media().isAvailable();
}

/// Lyrics inside the media card: wanted and the track has timed lines.
template <typename Values>
[[nodiscard]] bool showsLyrics(const Values &values, const LyricsState *lyrics)
{
    return values.lockScreenPreferences().lyrics && lyrics && !lyrics->lyrics().isEmpty();
}

/// Whether the deck has anything to hold: the media card is wanted (even with nothing
/// playing), or there are prayer rows at `date`.
template <typename Values>
[[nodiscard]] bool wantsDeck(const Values &values, const PrayerState *prayer, const QDateTime &date)
{
    return values.lockScreenPreferences().mediaCard || !prayerRows(values, prayer, date).isEmpty();
}

} // namespace LockScreenAnswers
