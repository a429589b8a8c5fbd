#include "KeepAwake.h"

#include <QtCore/QTimeZone>

namespace KeepAwake {

QList<std::optional<double>> presets()
{
    return {3600.0, 7200.0, std::nullopt};
}

QDateTime distantFuture()
{
    return QDateTime(QDate(4001, 1, 1), QTime(0, 0), QTimeZone::utc());
}

std::optional<double> remaining(const QDateTime &until, const QDateTime &now)
{
    if (until == distantFuture())
        return std::nullopt;
    // An unreadable instant on either side leaves nothing to wait for.
    if (!until.isValid() || !now.isValid())
        return 0.0;
    const qint64 left = now.msecsTo(until);
    return left > 0 ? double(left) / 1000.0 : 0.0;
}

bool isExpired(const QDateTime &until, const QDateTime &now)
{
    if (until == distantFuture())
        return false;
    // An end that cannot be read must not keep the machine awake for ever.
    if (!until.isValid() || !now.isValid())
        return true;
    return until <= now;
}

} // namespace KeepAwake
