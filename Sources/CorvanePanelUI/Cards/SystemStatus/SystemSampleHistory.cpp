/*
 * Holds the samples as a QVariant and derives the histories through SystemMonitorCardLogic on each
 * read.
 */
#include "SystemSampleHistory.h"

#include "SystemMonitorCardLogic.h"

void SystemSampleHistory::setSamples(const QVariant &samples)
{
    // Equal samples emit nothing, which spares the bound sparklines a redraw.
    if (samples == m_samples)
        return;
    m_samples = samples;
    emit samplesChanged();
}

QList<double> SystemSampleHistory::cpu() const
{
    return SystemMonitorCardLogic::cpuHistory(m_samples);
}

QList<double> SystemSampleHistory::down() const
{
    return SystemMonitorCardLogic::downHistory(m_samples);
}

double SystemSampleHistory::downCeiling() const
{
    return SystemMonitorCardLogic::downCeiling(m_samples);
}
