/*
 * Rebuilds the band's content from the followed state and selected device.
 */
#include "SmartHomeBandModel.h"

#include "SmartHomeBandLogic.h"

void SmartHomeBandModel::recompute()
{
    m_content = SmartHomeBandLogic::content(m_state.get(), m_selectedID);
}

#include "moc_SmartHomeBandModel.cpp"
