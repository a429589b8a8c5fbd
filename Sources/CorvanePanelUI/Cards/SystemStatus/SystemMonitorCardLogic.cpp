/*
 * Derives the system monitor card's texts, levels and graph points from a QVariant holding a list
 * of samples. Nothing is kept between calls: each reading unpacks the list again, and the current
 * values come from its last entry. The histories and downCeiling() supply the values and scale
 * that sparkline() turns into points.
 */
#include "SystemMonitorCardLogic.h"

#include "CorvanePlatform/Text/CFormat.h"
#include "CorvaneServices/Monitor/SystemMonitor.h"
#include "CorvaneServices/Monitor/SystemSample.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A variant that cannot be converted to the list type gives an empty list, so it is treated like
// having no samples.
QList<SystemSample> samplesOf(const QVariant &samples)
{
    return samples.value<QList<SystemSample>>();
}

// Relies on the samples running oldest first; another order would show a stale reading as the
// current one.
std::optional<SystemSample> newest(const QVariant &samples)
{
    const QList<SystemSample> all = samplesOf(samples);
    return all.isEmpty() ? std::nullopt : std::optional(all.constLast());
}

} // namespace

int SystemMonitorCardLogic::count(const QVariant &samples)
{
    return int(samplesOf(samples).size());
}

QString SystemMonitorCardLogic::memoryText(const QVariant &samples)
{
    const std::optional<SystemSample> last = newest(samples);
    if (!last)
        return {};
    // The divisor is 1024 cubed, so 8589934592 bytes read "8.0 GB".
    return CFormat::fixed(double(last->memoryUsedBytes) / 1073741824.0, 1) + u" GB"_s;
}

double SystemMonitorCardLogic::cpu(const QVariant &samples)
{
    const std::optional<SystemSample> last = newest(samples);
    return last ? last->cpu : 0;
}

double SystemMonitorCardLogic::memory(const QVariant &samples)
{
    const std::optional<SystemSample> last = newest(samples);
    return last ? last->memory : 0;
}

QString SystemMonitorCardLogic::percentText(double level)
{
    return QString::number(qint64(std::round(level))) + u'%';
}

double SystemMonitorCardLogic::barWidth(double level, double width)
{
    // Clamps to 0..100 before scaling: in a track 200 wide, 42.5 fills 85, 150 fills 200 and -5
    // fills 0.
    return std::max(0.0, std::min(level, 100.0)) * width / 100;
}

QList<double> SystemMonitorCardLogic::cpuHistory(const QVariant &samples)
{
    QList<double> values;
    for (const SystemSample &sample : samplesOf(samples))
        values.append(sample.cpu);
    return values;
}

QList<double> SystemMonitorCardLogic::downHistory(const QVariant &samples)
{
    QList<double> values;
    for (const SystemSample &sample : samplesOf(samples))
        values.append(sample.down);
    return values;
}

double SystemMonitorCardLogic::downCeiling(const QVariant &samples)
{
    const QList<double> values = downHistory(samples);
    // Starting at 1 keeps the ceiling positive when every rate is 0, so sparkline() still draws a
    // flat line.
    double ceiling = 1;
    for (const double value : values)
        ceiling = std::max(ceiling, value);
    return ceiling;
}

QString SystemMonitorCardLogic::downText(const QVariant &samples)
{
    const std::optional<SystemSample> last = newest(samples);
    return last ? SystemMonitor::rateText(last->down) : QString();
}

QString SystemMonitorCardLogic::upText(const QVariant &samples)
{
    const std::optional<SystemSample> last = newest(samples);
    return last ? SystemMonitor::rateText(last->up) : QString();
}

QList<QPointF> SystemMonitorCardLogic::sparkline(const QList<double> &values, double ceiling, double width,
                                                 double height)
{
    // One value would make the step divide by zero. The negated comparison also rejects a NaN
    // ceiling.
    if (values.size() < 2 || !(ceiling > 0))
        return {};
    const double step = width / double(values.size() - 1);
    QList<QPointF> points;
    points.reserve(values.size());
    // y grows downwards, hence 1 minus the share. Values 0, 50, 150 with ceiling 100 in a 120 by
    // 40 frame give (0,40), (60,20), (120,0).
    for (qsizetype i = 0; i < values.size(); ++i)
        points.append({step * double(i), height * (1 - std::min(values.at(i) / ceiling, 1.0))});
    return points;
}
