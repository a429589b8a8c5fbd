/*
 * Reads the keep-awake end time from a QVariant and turns it into the card's on state, its
 * countdown text and its list of preset lengths.
 */
#include "KeepAwakeCardLogic.h"

#include "CorvaneModels/Clipboard/KeepAwake.h"

#include <QtCore/QCoreApplication>

#include <cmath>

namespace {

std::optional<QDateTime> endOf(const QVariant &until)
{
    // Null and unconvertible values both end as "no end time", so isOn() is false and
    // remainingText() says "Until off".
    if (!until.isValid() || until.isNull())
        return std::nullopt;
    const QDateTime end = until.toDateTime();
    return end.isValid() ? std::optional(end) : std::nullopt;
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

bool KeepAwakeCardLogic::isOn(const QVariant &until)
{
    return endOf(until).has_value();
}

QString KeepAwakeCardLogic::remainingText(const QVariant &until, const QDateTime &now)
{
    const std::optional<QDateTime> end = endOf(until);
    const std::optional<double> left = end ? KeepAwake::remaining(*end, now) : std::nullopt;
    if (!left)
        return QCoreApplication::translate("KeepAwakeCard", "Until off");
    // Rounding comes before the split: 3599.6 becomes 3600 and reads "1:00:00", not "60:00".
    const auto seconds = qint64(std::nearbyint(*left));
    if (seconds >= 3600)
        return QString::number(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
    return QString::number(seconds / 60) + u':' + twoDigits(seconds % 60);
}

QVariantList KeepAwakeCardLogic::presetSeconds()
{
    QVariantList periods;
    // A preset without a length becomes an invalid QVariant, keeping its place in the list.
    for (const std::optional<double> &period : KeepAwake::presets())
        periods.append(period ? QVariant(*period) : QVariant());
    return periods;
}
