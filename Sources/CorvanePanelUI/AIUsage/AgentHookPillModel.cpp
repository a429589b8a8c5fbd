#include "AgentHookPillModel.h"

#include "CorvanePanelUI/Agent/AgentPillLogic.h"

void AgentHookPillModel::recompute()
{
    const AIUsageState *state = m_state.get();
    const std::optional<AgentHookSession> session = state ? state->agentHookCurrent() : std::nullopt;
    const AgentHookSession::State shown = session ? session->state : AgentHookSession::State::running;
    m_hasSession = session.has_value();
    m_waiting = shown == AgentHookSession::State::waiting;
    m_title = session ? session->sourceTitle() : QString();
    m_summary = session ? AgentPillLogic::hookSummary(*session) : QString();
    m_dismissLabel = AgentPillLogic::dismissLabel(m_summary);
    m_tint = AgentPillLogic::hookColor(shown);
    m_symbol = AgentPillLogic::hookSymbol(shown);
    m_pulses = AgentPillLogic::hookPulses(shown, m_reduceMotion);
}

#include "moc_AgentHookPillModel.cpp"
