/*
 * Reads the waiting approval once and derives both the middle section and the approval's texts
 * from that one value, so the two agree.
 */
#include "AgentComposerModel.h"

#include "CorvaneServices/Agent/AgentApproval.h"

void AgentComposerModel::recompute()
{
    const AgentState *state = m_state.get();
    const std::optional<AgentApproval> approval = state ? state->agentApproval() : std::nullopt;
    m_middle = AgentComposerLogic::middleSection(approval.has_value(), state && state->agentNeedsContinuation());
    m_approval = AgentComposerLogic::approvalFields(approval);
}

#include "moc_AgentComposerModel.cpp"
