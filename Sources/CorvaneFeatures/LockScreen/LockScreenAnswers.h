#pragma once

#include "CorvaneModels/LockScreen/LockScreenPrayerCard.h"
#include "CorvaneModels/LockScreen/LockScreenSections.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

class LyricsState;
class MediaState;
class PrayerState;

/// What the lock screen shows, worked out from the user's choices and what the other features
/// hold: the playing track from the media feature's state (none shows no media), whether a
/// forecast, a battery reading and an event are shown, the prayer and its adhan from the
/// prayer's state (none shows no prayer), the lines from the lyrics' state (none shows none).
/// One rule for the model and the views, so the preview shows what the model answers.
namespace LockScreenAnswers {

using Preferences = LockScreenSections::Preferences;

/// Each section of the locked notch that is both wanted and has content at `date`.
[[nodiscard]] LockScreenSections sections(const Preferences &wanted, const MediaState *media, bool hasWeather,
                                          bool hasBattery, bool hasEvent, const PrayerState *prayer,
                                          const QDateTime &date);

/// The deck's prayer rows at `date`: today's prayers of the schedule, each passed, next or
/// upcoming; none when the prayer card is switched off or there is no schedule.
[[nodiscard]] QList<LockScreenPrayerCard::Row> prayerRows(const Preferences &wanted, const PrayerState *prayer,
                                                          const QDateTime &date);

/// The deck's media card: wanted and something is playing.
[[nodiscard]] bool showsMediaCard(const Preferences &wanted, const MediaState *media);

/// Lyrics inside the media card: wanted and the track has timed lines.
[[nodiscard]] bool showsLyrics(const Preferences &wanted, const LyricsState *lyrics);

/// Whether the deck has anything to hold: the media card is wanted (even with nothing
/// playing), or there are prayer rows at `date`.
[[nodiscard]] bool wantsDeck(const Preferences &wanted, const PrayerState *prayer, const QDateTime &date);

} // namespace LockScreenAnswers
