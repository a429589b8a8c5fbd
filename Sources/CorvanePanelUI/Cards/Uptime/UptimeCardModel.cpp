#include "UptimeCardModel.h"

#include "UptimeCardLogic.h"

void UptimeCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    refresh();
}

void UptimeCardModel::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    refresh();
}

void UptimeCardModel::setHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    refresh();
}

void UptimeCardModel::recompute()
{
    const UptimeFeatureState *state = m_state.get();
    m_content = state ? UptimeCardLogic::card(state->uptime(), m_now) : UptimeCardContent();
}

bool UptimeCardModel::compact() const
{
    return UptimeCardLogic::compact(m_width, m_height);
}

#include "moc_UptimeCardModel.cpp"
