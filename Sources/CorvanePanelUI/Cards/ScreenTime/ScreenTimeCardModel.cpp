/*
 * Keeps a copy of the followed state's snapshot and the rows built from it, so the getters need
 * only members. recompute() replaces both, while the texts are formatted anew on each read.
 */
#include "ScreenTimeCardModel.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <algorithm>
#include <cmath>

void ScreenTimeCardModel::recompute()
{
    const ScreenTimeState *state = m_state.get();
    // No reading at all reads as the empty day.
    m_snapshot = state ? state->screenTime() : ScreenTimeSnapshot::empty();
    // Has to come after the snapshot is assigned, as the rows are built from it.
    m_rows = rows(m_snapshot);
}

QString ScreenTimeCardModel::totalText() const
{
    return ScreenTimeSnapshot::durationText(m_snapshot.totalSeconds);
}

QString ScreenTimeCardModel::foregroundText() const
{
    const std::optional<QString> &name = m_snapshot.foregroundAppName;
    return name ? localized(CORVANE_TR_NOOP("Now: %1")).arg(*name) : QString();
}

QString ScreenTimeCardModel::foregroundToolTip() const
{
    const std::optional<QString> &name = m_snapshot.foregroundAppName;
    return name ? localized(CORVANE_TR_NOOP("Active app: %1")).arg(*name) : QString();
}

QList<ScreenTimeRow> ScreenTimeCardModel::rows(const ScreenTimeSnapshot &today)
{
    QList<ScreenTimeRow> rows;
    // Takes the applications in the snapshot's own order; nothing is sorted here.
    for (const ScreenTimeApp &app : today.apps.first(std::min<qsizetype>(rowLimit, today.apps.size()))) {
        const QString duration = ScreenTimeSnapshot::durationText(app.seconds);
        rows.append({app.id(), app.name, duration, share(app.seconds, today.totalSeconds),
                     localized(CORVANE_TR_NOOP("%1: %2 of today's tracked activity")).arg(app.name, duration)});
    }
    return rows;
}

double ScreenTimeCardModel::share(double seconds, double total)
{
    // With a total of 0 the divisor is 1, so 5 seconds would give 5, which the clamp brings down
    // to 1.
    const double value = seconds / std::max(total, 1.0);
    // A NaN from a broken sample counts as no time.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

#include "moc_ScreenTimeCardModel.cpp"
#include "moc_ScreenTimeRow.cpp"
