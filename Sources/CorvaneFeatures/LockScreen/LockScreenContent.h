#pragma once

#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/LockScreen/LockScreenPrayerCard.h"
#include "CorvaneModels/LockScreen/LockScreenSections.h"
#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <functional>
#include <optional>

class CalendarFeatureState;
class LockScreenState;
class LyricsState;
class MediaState;
class PrayerState;
class SystemStatusState;
class WeatherState;

/// The states the lock screen's content is worked out from; every one outlives the reader.
struct LockScreenSources {
    const LockScreenState &choices;
    const MediaState &media;
    const WeatherState &weather;
    const SystemStatusState &system;
    const CalendarFeatureState &calendar;
    const PrayerState &prayer;
    const LyricsState &lyrics;
};

/// What the locked notch and the lock-screen deck show now: the lock-screen feature's choices
/// applied to what the other features hold, by the same rules the views' preview uses.
class LockScreenContent
{
public:
    LockScreenContent(LockScreenSources sources, std::function<QDateTime()> now);

    /// The calendar's current event, the one the locked notch may show.
    [[nodiscard]] std::optional<CalendarEvent> event() const;
    [[nodiscard]] LockScreenSections sections() const;
    [[nodiscard]] QList<LockScreenPrayerCard::Row> prayerRows(const QDateTime &date) const;
    [[nodiscard]] bool showsMediaCard() const;
    [[nodiscard]] bool showsLyrics() const;
    [[nodiscard]] bool wantsDeck() const;

private:
    LockScreenSources m_sources;
    std::function<QDateTime()> m_now;
};
