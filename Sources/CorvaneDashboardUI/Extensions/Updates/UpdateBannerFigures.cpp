/*
 * Follows one updates state and words its pending release for the banner; setting a different
 * state emits both signals, so the computed texts are read again.
 */
#include "UpdateBannerFigures.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

void UpdateBannerFigures::setState(UpdatesState *state)
{
    if (m_state == state)
        return;
    m_state = state;
    StatePropertyWatch::followSignals(m_connections, this, state, &UpdatesState::appUpdateChanged);
    Q_EMIT stateChanged();
    Q_EMIT changed();
}

bool UpdateBannerFigures::shown() const
{
    return m_state && m_state->appUpdate().has_value();
}

QString UpdateBannerFigures::headline() const
{
    // shown() covers both the null state and the absent update, which makes the dereferences here
    // valid.
    return shown() ? tr("Corvane %1 is available").arg(m_state->appUpdate()->latestVersion) : QString();
}

QString UpdateBannerFigures::notes() const
{
    return shown() ? m_state->appUpdate()->releaseNotes : QString();
}

#include "moc_UpdateBannerFigures.cpp"
