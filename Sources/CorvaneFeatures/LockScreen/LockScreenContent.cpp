/*
 * Answers what the lock screen shows now by passing the feature states to the LockScreenAnswers
 * rules. No answer is kept: each call reads the choices and states again, so callers have to ask
 * anew after a change.
 */
#include "LockScreenContent.h"

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/LockScreen/LockScreenAnswers.h"
#include "CorvaneFeatures/LockScreen/LockScreenState.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusState.h"
#include "CorvaneFeatures/Weather/WeatherState.h"

LockScreenContent::LockScreenContent(LockScreenSources sources, std::function<QDateTime()> now)
    : m_sources(sources)
    , m_now(std::move(now))
{
}

std::optional<CalendarEvent> LockScreenContent::event() const
{
    return m_sources.calendar.calendar().event();
}

LockScreenSections LockScreenContent::sections() const
{
    // The addresses come from reference members, so the rules' null checks never decide the answer
    // here.
    return LockScreenAnswers::sections(m_sources.choices.lockScreenPreferences(), &m_sources.media,
                                       m_sources.weather.weather().has_value(), m_sources.system.battery().has_value(),
                                       event().has_value(), &m_sources.prayer, m_now());
}

QList<LockScreenPrayerCard::Row> LockScreenContent::prayerRows(const QDateTime &date) const
{
    // The caller picks the date here, whereas sections() and wantsDeck() read m_now; rows for
    // another date can therefore disagree with wantsDeck().
    return LockScreenAnswers::prayerRows(m_sources.choices.lockScreenPreferences(), &m_sources.prayer, date);
}

bool LockScreenContent::showsMediaCard() const
{
    return LockScreenAnswers::showsMediaCard(m_sources.choices.lockScreenPreferences(), &m_sources.media);
}

bool LockScreenContent::showsLyrics() const
{
    return LockScreenAnswers::showsLyrics(m_sources.choices.lockScreenPreferences(), &m_sources.lyrics);
}

bool LockScreenContent::wantsDeck() const
{
    return LockScreenAnswers::wantsDeck(m_sources.choices.lockScreenPreferences(), &m_sources.prayer, m_now());
}
