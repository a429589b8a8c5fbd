/*
 * Turns the followed state's source and target language codes into display names, looked up in
 * that state's own language list; without a state both are empty.
 */
#include "TranslateBandModel.h"

#include "CorvanePanelUI/Bands/Tools/ToolBandsLogic.h"

void TranslateBandModel::recompute()
{
    const TranslateState *state = m_state.get();
    if (!state) {
        m_sourceName = m_targetName = QString();
        return;
    }
    m_sourceName = ToolBandsLogic::languageName(state->translateSource(), state->translateLanguages(), true);
    m_targetName = ToolBandsLogic::languageName(state->translateTarget(), state->translateLanguages(), false);
}

#include "moc_TranslateBandModel.cpp"
