// The clock: its three settings and the time and date lines they give.
#include "CorvaneFeatures/Clock/ClockFeature.h"

#include "CorvaneModels/Calendar/ClockFace.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <utility>

// The state is made as a child of this object, so Qt deletes it with the feature.
ClockFeature::ClockFeature(FeatureContext context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_state(new ClockState(this))
{
}

// Fills the state alone and writes nothing back to the store, unlike the three setters.
void ClockFeature::load(const SettingsReader &read)
{
    m_state->setClockUses24Hour(read.value(SettingKeys::clockUses24Hour));
    m_state->setClockUsesUTC(read.value(SettingKeys::clockUsesUTC));
    m_state->setClockShowsSeconds(read.value(SettingKeys::clockShowsSeconds));
}

void ClockFeature::setClockUses24Hour(bool on)
{
    m_state->setClockUses24Hour(on);
    m_context.settings.set(SettingKeys::clockUses24Hour, on);
}

void ClockFeature::setClockUsesUTC(bool on)
{
    m_state->setClockUsesUTC(on);
    m_context.settings.set(SettingKeys::clockUsesUTC, on);
}

void ClockFeature::setClockShowsSeconds(bool on)
{
    m_state->setClockShowsSeconds(on);
    m_context.settings.set(SettingKeys::clockShowsSeconds, on);
}

// Worked out from the state at each call and never kept, so a changed setting shows the next time
// the text is asked for.
QString ClockFeature::clockText(const QDateTime &date) const
{
    return ClockFace::timeText(date, m_state->clockUsesUTC(), m_state->clockUses24Hour(), m_state->clockShowsSeconds());
}

// The UTC setting is passed here too, so both lines speak of the same zone: 23:30 on March 11 in a
// zone five hours behind UTC is 04:30 on March 12 in UTC.
QString ClockFeature::clockDateText(const QDateTime &date) const
{
    return ClockFace::dateText(date, m_state->clockUsesUTC());
}

#include "moc_ClockFeature.cpp"
