/*
 * Rebuilds the device's controls from the followed state, and words slider positions on demand
 * without touching the stored controls.
 */
#include "SmartHomeControlsModel.h"

#include "SmartHomeBandLogic.h"

QString SmartHomeControlsModel::levelText(const QString &code, double value) const
{
    return SmartHomeBandLogic::levelText(m_state.get(), m_deviceID, code, value);
}

void SmartHomeControlsModel::recompute()
{
    m_controls = SmartHomeBandLogic::controls(m_state.get(), m_deviceID);
}

#include "moc_SmartHomeControlsModel.cpp"
