/*
 * Copies the followed state's reminder date into plain members; a null state counts as no date.
 */
#include "ReminderCardModel.h"

#include "ReminderCardLogic.h"

void ReminderCardModel::recompute()
{
    const std::optional<QDateTime> date = m_state.get() ? m_state.get()->reminderDate() : std::nullopt;
    m_armed = ReminderCardLogic::isArmed(date);
    m_date = date.value_or(QDateTime());
}

#include "moc_ReminderCardModel.cpp"
