#include "QuranCardModel.h"

#include "CorvanePanelUI/Quran/QuranCardLogic.h"

void QuranCardModel::recompute()
{
    const QuranState *state = m_state.get();
    if (!state) {
        m_ayahLine.clear();
        m_position.reset();
        m_positionTooltip.clear();
        m_error.reset();
        return;
    }
    m_ayahLine = QuranCardLogic::ayahLine(int(state->quranAyahNumber()),
                                          QuranCardLogic::ayahCount(state->quranSurahs(), state->quranSurahNumber(), state->quranPage()));
    m_position = QuranCardLogic::position(state->quranPage(), state->quranAyahNumber());
    m_positionTooltip = m_position ? QuranCardLogic::positionTooltip(*m_position) : QString();
    m_error = state->quranError();
}

#include "moc_QuranCardModel.cpp"
