/*
 * Recomputes the band's facts from the followed state, or resets them to defaults when there is no
 * state.
 */
#include "ClickUpBandModel.h"

#include "ClickUpBandLogic.h"

void ClickUpBandModel::setZone(const QTimeZone &zone)
{
    m_zone = zone;
    refresh();
}

void ClickUpBandModel::recompute()
{
    const ClickUpState *state = m_state.get();
    m_facts = state ? ClickUpBandLogic::band(*state, m_now, m_zone, m_height) : ClickUpBandFacts();
}

#include "moc_ClickUpBandModel.cpp"
