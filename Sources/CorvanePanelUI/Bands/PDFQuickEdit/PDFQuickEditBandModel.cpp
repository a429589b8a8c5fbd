/*
 * Derives the undo help and the page picture's size from the followed state, with defaults when
 * there is none.
 */
#include "PDFQuickEditBandModel.h"

#include "PDFQuickEditBandLogic.h"

void PDFQuickEditBandModel::recompute()
{
    const PDFQuickEditState *state = m_state.get();
    m_undoHelp = PDFQuickEditBandLogic::undoHelp(state ? state->pdfLastAction() : std::nullopt);
    m_pageImageSize = state ? QSizeF(state->pdfPageImage().size()) : QSizeF();
}

#include "moc_PDFQuickEditBandModel.cpp"
