#include "FocusCardLogic.h"

#include "CorvaneModels/Calendar/FocusTimeline.h"
#include "CorvaneModels/Markets/ClockText.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>

namespace {

std::optional<QDateTime> focusCardEnd(const QVariant &end)
{
    if (!end.isValid() || end.isNull())
        return std::nullopt;
    const QDateTime date = end.toDateTime();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

bool FocusCardLogic::isRunning(const QVariant &end)
{
    return focusCardEnd(end).has_value();
}

QString FocusCardLogic::headerText(const QVariant &end, double duration)
{
    return headerText(end, duration, QLocale());
}

QString FocusCardLogic::headerText(const QVariant &end, double duration, const QLocale &locale)
{
    if (const auto date = focusCardEnd(end))
        return locale.toString(date->toLocalTime().time(), QLocale::ShortFormat);
    const auto minutes = static_cast<qint64>(std::trunc(duration / 60));
    return QObject::tr("%1M").arg(minutes);
}

double FocusCardLogic::progress(const QVariant &end, double duration, const QDateTime &now)
{
    return FocusTimeline::progress(focusCardEnd(end), duration, now);
}

double FocusCardLogic::remaining(const QVariant &end, double duration, const QDateTime &now)
{
    return FocusTimeline::remaining(focusCardEnd(end), duration, now);
}

double FocusCardLogic::arcEnd(bool running, double progress)
{
    return running ? std::max(progress, 0.01) : 1.0;
}

QString FocusCardLogic::clockText(double seconds)
{
    return ::clockText(seconds);
}
