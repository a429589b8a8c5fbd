/*
 * Derives the reader's displayed values from the followed state in one pass, leaving the
 * formatting to the logic classes. The getters return these stored results, so they change
 * together on a recompute.
 */
#include "QuranReaderModel.h"

#include "MushafPageLogic.h"
#include "QuranCardLogic.h"
#include "QuranReaderLogic.h"

void QuranReaderModel::recompute()
{
    const QuranState *state = m_state.get();
    // Without a state every stored value is cleared, so nothing of the previous one stays visible.
    if (!state) {
        m_pageBadge = {};
        m_position.reset();
        m_positionLine = m_scrollIdentity = QString();
        m_subtitle.clear();
        return;
    }
    m_pageBadge = QuranReaderLogic::pageBadge(state->quranMushafPage());
    m_position = QuranCardLogic::position(state->quranPage(), state->quranAyahNumber());
    // Uses the position set just above, so the line is empty exactly when hasPosition() is false.
    m_positionLine = QuranReaderLogic::positionLine(m_position);
    m_subtitle = MushafPageLogic::subtitle(state->quranSurahName(), state->quranRevelation(),
                                           QuranCardLogic::ayahCount(state->quranSurahs(), state->quranSurahNumber(), state->quranPage()));
    m_scrollIdentity = MushafPageLogic::scrollIdentity(state->quranSurahNumber(), state->quranMushafPage());
}

#include "moc_QuranReaderModel.cpp"
