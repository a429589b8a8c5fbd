/*
 * Reduces an optional progress to one clamped level, from which both the bar's fill and the
 * percent text are computed.
 */
#include "LevelHUDFigures.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>

namespace LevelHUDFigures {

double level(std::optional<double> progress)
{
    // An infinite progress also counts as 0, not as a full bar.
    if (!progress || !std::isfinite(*progress))
        return 0;
    return std::clamp(*progress, 0.0, 1.0);
}

bool muted(std::optional<SystemLevelKind> kind, bool markedMuted)
{
    return kind == SystemLevelKind::volume && markedMuted;
}

double fillWidth(std::optional<double> progress, double barWidth)
{
    const double minimum = progress && *progress > 0 ? 6.0 : 0.0;
    // On a 100-point bar, 0.01 would fill 1 point and is widened to 6, while 0.5 fills 50.
    return std::max(minimum, std::max(barWidth, 0.0) * level(progress));
}

qint64 percent(std::optional<double> progress)
{
    return static_cast<qint64>(std::round(level(progress) * 100));
}

QString valueText(std::optional<double> progress, bool muted)
{
    if (muted)
        return QCoreApplication::translate("LevelHUDView", "Muted");
    return QCoreApplication::translate("LevelHUDView", "%1%").arg(percent(progress));
}

} // namespace LevelHUDFigures
