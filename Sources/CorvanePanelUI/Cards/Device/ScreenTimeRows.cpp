/*
 * Follows one device card at a time and rebuilds the whole row list on each change of its screen
 * time.
 */
#include "ScreenTimeRows.h"

#include "ScreenTimeCardLogic.h"

void ScreenTimeRows::setDeviceCard(DeviceCardState *deviceCard)
{
    if (deviceCard == m_deviceCard)
        return;
    // Otherwise the previous card's changes would still trigger recomputes here.
    if (m_deviceCard)
        disconnect(m_deviceCard, nullptr, this, nullptr);
    m_deviceCard = deviceCard;
    if (m_deviceCard)
        connect(m_deviceCard, &DeviceCardState::screenTimeChanged, this, &ScreenTimeRows::recompute);
    recompute();
}

void ScreenTimeRows::recompute()
{
    m_rows = m_deviceCard ? ScreenTimeCardLogic::rows(QVariant::fromValue(m_deviceCard->screenTime()))
                          : QList<ScreenTimeRow>();
    emit rowsChanged();
}
