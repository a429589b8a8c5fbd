/*
 * Derives the phase, the running flag and the label from the followed state in one pass; without a
 * state the phase is idle.
 */
#include "SpeedTestBandModel.h"

#include "CorvanePanelUI/Bands/Tools/ToolBandsLogic.h"

void SpeedTestBandModel::recompute()
{
    const SpeedTestState *state = m_state.get();
    m_phase = state ? state->speedTestPhase() : SpeedTestPhase::idle;
    const QString raw = toRaw(m_phase);
    m_running = ToolBandsLogic::isRunning(raw);
    m_phaseLabel = ToolBandsLogic::phaseLabel(raw);
}

#include "moc_SpeedTestBandModel.cpp"
