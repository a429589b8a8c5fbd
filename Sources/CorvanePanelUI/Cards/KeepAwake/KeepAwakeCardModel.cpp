#include "KeepAwakeCardModel.h"

#include "KeepAwakeCardLogic.h"

void KeepAwakeCardModel::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    m_now = now;
    refresh();
}

void KeepAwakeCardModel::recompute()
{
    const std::optional<QDateTime> until = m_state.get() ? m_state.get()->keepAwakeUntil() : std::nullopt;
    m_isOn = KeepAwakeCardLogic::isOn(until);
    m_remainingText = KeepAwakeCardLogic::remainingText(until, m_now);
}

#include "moc_KeepAwakeCardModel.cpp"
