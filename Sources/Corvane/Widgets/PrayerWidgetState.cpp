/*
 * Copies the snapshot's next prayer into the properties and starts the countdown to it, or clears
 * both.
 */
#include "PrayerWidgetState.h"

void PrayerWidgetState::show(const std::optional<WidgetSnapshot::Prayer> &prayer)
{
    m_hasPrayer = prayer.has_value();
    m_name = prayer ? prayer->name : QString();
    m_time = prayer ? prayer->time : QString();
    emit prayerChanged();
    setTarget(prayer ? prayer->date : QDateTime());
}

#include "moc_PrayerWidgetState.cpp"
