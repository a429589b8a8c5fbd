/*
 * Turns a snapshot wrapped in a QVariant into the texts and rows of the card. The methods that
 * take a snapshot first unwrap it through one helper, so a variant of an unrelated type reads as
 * the empty day. Nothing is kept between calls.
 */
#include "ScreenTimeCardLogic.h"

#include "CorvaneModels/System/ScreenTimeSnapshot.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace {

ScreenTimeSnapshot screenTimeSnapshotOf(const QVariant &snapshot)
{
    // Without the check, value() would give a default-constructed snapshot for a foreign type
    // instead of empty().
    return snapshot.canConvert<ScreenTimeSnapshot>() ? snapshot.value<ScreenTimeSnapshot>() : ScreenTimeSnapshot::empty();
}

} // namespace

QString ScreenTimeCardLogic::totalText(const QVariant &snapshot)
{
    return ScreenTimeSnapshot::durationText(screenTimeSnapshotOf(snapshot).totalSeconds);
}

QString ScreenTimeCardLogic::foregroundName(const QVariant &snapshot)
{
    return screenTimeSnapshotOf(snapshot).foregroundAppName.value_or(QString());
}

QString ScreenTimeCardLogic::foregroundText(const QVariant &snapshot)
{
    // Presence decides, not content: a name that is set but empty still gives the text.
    const std::optional<QString> name = screenTimeSnapshotOf(snapshot).foregroundAppName;
    return name ? localized(CORVANE_TR_NOOP("Now: %1")).arg(*name) : QString();
}

QString ScreenTimeCardLogic::foregroundToolTip(const QVariant &snapshot)
{
    const std::optional<QString> name = screenTimeSnapshotOf(snapshot).foregroundAppName;
    return name ? localized(CORVANE_TR_NOOP("Active app: %1")).arg(*name) : QString();
}

QList<ScreenTimeRow> ScreenTimeCardLogic::rows(const QVariant &snapshot)
{
    const ScreenTimeSnapshot today = screenTimeSnapshotOf(snapshot);
    QList<ScreenTimeRow> rows;
    // first() needs a count within the list, so the limit drops to the size when there are fewer
    // than three applications.
    for (const ScreenTimeApp &app : today.apps.first(std::min<qsizetype>(rowLimit, today.apps.size()))) {
        const QString duration = ScreenTimeSnapshot::durationText(app.seconds);
        rows.append({app.id(), app.name, duration, share(app.seconds, today.totalSeconds),
                     localized(CORVANE_TR_NOOP("%1: %2 of today's tracked activity")).arg(app.name, duration)});
    }
    return rows;
}

double ScreenTimeCardLogic::share(double seconds, double total)
{
    // 1800 of 7200 seconds gives 0.25.
    const double value = seconds / std::max(total, 1.0);
    // A NaN from a broken sample counts as no time.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}
