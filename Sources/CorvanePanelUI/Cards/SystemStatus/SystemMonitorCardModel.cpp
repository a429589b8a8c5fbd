/*
 * Keeps a copy of the followed state's samples and works the card's values out from it.
 * recompute() refreshes that copy, and the getters read it rather than the state, so they all
 * describe the same set of samples.
 */
#include "SystemMonitorCardModel.h"

#include "CorvanePlatform/Text/CFormat.h"
#include "CorvaneServices/Monitor/SystemMonitor.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

void SystemMonitorCardModel::recompute()
{
    const SystemStatusState *state = m_state.get();
    // Without a state the copy is emptied, which makes the levels 0 and the texts empty instead of
    // leaving old readings.
    m_samples = state ? state->systemSamples() : QList<SystemSample>();
}

QString SystemMonitorCardModel::memoryText() const
{
    // constLast() must not be called on an empty list, so this check has to come first.
    if (!hasSamples())
        return {};
    return CFormat::fixed(double(m_samples.constLast().memoryUsedBytes) / 1073741824.0, 1) + u" GB"_s;
}

QList<double> SystemMonitorCardModel::cpuHistory() const
{
    QList<double> values;
    values.reserve(m_samples.size());
    for (const SystemSample &sample : m_samples)
        values.append(sample.cpu);
    return values;
}

QList<double> SystemMonitorCardModel::downHistory() const
{
    QList<double> values;
    values.reserve(m_samples.size());
    for (const SystemSample &sample : m_samples)
        values.append(sample.down);
    return values;
}

double SystemMonitorCardModel::downCeiling() const
{
    // The floor of 1 gives idle histories a usable scale: rates 0, 0 yield 1, while 0, 300 yield
    // 300.
    double ceiling = 1;
    for (const SystemSample &sample : m_samples)
        ceiling = std::max(ceiling, sample.down);
    return ceiling;
}

QString SystemMonitorCardModel::downText() const
{
    return hasSamples() ? SystemMonitor::rateText(m_samples.constLast().down) : QString();
}

QString SystemMonitorCardModel::upText() const
{
    return hasSamples() ? SystemMonitor::rateText(m_samples.constLast().up) : QString();
}

QString SystemMonitorCardModel::percentText(double level)
{
    return QString::number(qint64(std::round(level))) + u'%';
}

double SystemMonitorCardModel::barWidth(double level, double width)
{
    // A level of 120 fills the whole track and a negative one none of it.
    return std::max(0.0, std::min(level, 100.0)) * width / 100;
}

#include "moc_SystemMonitorCardModel.cpp"
