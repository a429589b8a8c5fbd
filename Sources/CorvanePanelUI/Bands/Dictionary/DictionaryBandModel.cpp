/*
 * Derives the dictionary band's four shown values from the followed state through ToolBandsLogic.
 * The visibility test and the status line get the same building flag, message and entry count,
 * which keeps them in step.
 */
#include "DictionaryBandModel.h"

#include "CorvanePanelUI/Bands/Tools/ToolBandsLogic.h"

void DictionaryBandModel::recompute()
{
    const DictionaryState *state = m_state.get();
    // All four values are reset, so nothing of a former state lingers.
    if (!state) {
        m_directionLabel = m_placeholder = m_status = QString();
        m_showsEntries = false;
        return;
    }
    const bool reversed = state->dictionaryReversed();
    const int entries = int(state->dictionaryEntries().size());
    m_directionLabel = ToolBandsLogic::directionLabel(state->dictionaryInfo(), reversed);
    m_placeholder = ToolBandsLogic::dictionaryPlaceholder(reversed);
    m_showsEntries = ToolBandsLogic::showsEntries(state->dictionaryBuilding(), state->dictionaryMessage(), entries);
    m_status = ToolBandsLogic::dictionaryStatus(state->dictionaryBuilding(), state->dictionaryMessage(), entries,
                                                state->dictionaryQuery(), state->dictionaryInfo(), reversed);
}

#include "moc_DictionaryBandModel.cpp"
