/*
 * Rebuilds the content before the sparkline, because the sparkline is drawn only for a hero of
 * kind Balance and takes its provider from that fresh content.
 */
#include "AIBalanceBandModel.h"

#include "AIBalanceBandLogic.h"

void AIBalanceBandModel::recompute()
{
    const AIUsageState *state = m_state.get();
    m_content = state ? AIBalanceBandLogic::content(*state, m_now, m_accent) : AIBalanceBandContent();
    m_sparkline = state && m_content.hero.kind == AIBalanceHeroContent::Kind::Balance
                      ? AIBalanceBandLogic::sparkline(*state, m_content.hero.provider, m_sparklineWidth,
                                                      m_sparklineHeight, m_now)
                      : QList<QPointF>();
}

#include "moc_AIBalanceBandModel.cpp"
