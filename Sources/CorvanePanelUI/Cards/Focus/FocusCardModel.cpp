#include "FocusCardModel.h"

#include "CorvaneModels/Calendar/FocusTimeline.h"

#include <cmath>

void FocusCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    refresh();
}

void FocusCardModel::recompute()
{
    const FocusState *state = m_state.get();
    m_end = state ? state->focusEnd() : std::nullopt;
    // An end that is no valid date runs no period.
    if (m_end && !m_end->isValid())
        m_end.reset();
    m_duration = state ? state->focusDuration() : 0;
}

double FocusCardModel::progress() const
{
    return FocusTimeline::progress(m_end, m_duration, m_now);
}

double FocusCardModel::remaining() const
{
    return FocusTimeline::remaining(m_end, m_duration, m_now);
}

QString FocusCardModel::headerText(const std::optional<QDateTime> &end, double duration, const QLocale &locale)
{
    if (end && end->isValid())
        return locale.toString(end->toLocalTime().time(), QLocale::ShortFormat);
    const auto minutes = static_cast<qint64>(std::trunc(duration / 60));
    return tr("%1M").arg(minutes);
}

#include "moc_FocusCardModel.cpp"
