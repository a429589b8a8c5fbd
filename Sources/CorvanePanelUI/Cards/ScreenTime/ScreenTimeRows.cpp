/*
 * Holds the rows of one state at a time, dropping the old state's connections before taking the
 * next.
 */
#include "ScreenTimeRows.h"

#include "ScreenTimeCardLogic.h"

void ScreenTimeRows::setScreenTime(ScreenTimeState *screenTime)
{
    if (screenTime == m_screenTime)
        return;
    if (m_screenTime)
        disconnect(m_screenTime, nullptr, this, nullptr);
    m_screenTime = screenTime;
    if (m_screenTime)
        connect(m_screenTime, &ScreenTimeState::screenTimeChanged, this, &ScreenTimeRows::recompute);
    recompute();
}

void ScreenTimeRows::recompute()
{
    m_rows = m_screenTime ? ScreenTimeCardLogic::rows(QVariant::fromValue(m_screenTime->screenTime()))
                          : QList<ScreenTimeRow>();
    // Sent even when the rows came out equal, as it also announces a new screenTime.
    emit rowsChanged();
}
