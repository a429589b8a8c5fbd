/*
 * Passes the followed state and the stored filters to ClickUpBandLogic and keeps the result as the
 * facts; without a state they fall back to defaults.
 */
#include "ClickUpBrowserModel.h"

#include "ClickUpBandLogic.h"

// Unlike setNow, this refreshes even for an equal zone.
void ClickUpBrowserModel::setZone(const QTimeZone &zone)
{
    m_zone = zone;
    refresh();
}

QList<SettingsChoice> ClickUpBrowserModel::dueChoices()
{
    return ClickUpBandLogic::dueChoices();
}

QList<SettingsChoice> ClickUpBrowserModel::priorityChoices()
{
    return ClickUpBandLogic::priorityChoices();
}

void ClickUpBrowserModel::recompute()
{
    const ClickUpState *state = m_state.get();
    m_facts = state ? ClickUpBandLogic::browse(*state, m_query, m_dueFilter, m_statusFilter, m_priorityFilter,
                                               m_priorityFirst, m_now, m_zone)
                    : ClickUpBrowserFacts();
}

#include "moc_ClickUpBrowserModel.cpp"
