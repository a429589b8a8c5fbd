/*
 * Looks up data points by exact code in a device's two lists; with duplicates the earliest wins,
 * and the caller gets a copy.
 */
#include "TuyaSpec.h"

namespace {

std::optional<TuyaFunction> first(const QList<TuyaFunction> &points, const QString &code)
{
    for (const TuyaFunction &point : points) {
        if (point.code == code)
            return point;
    }
    return std::nullopt;
}

} // namespace

std::optional<TuyaFunction> TuyaSpec::function(const QString &code) const
{
    return first(functions, code);
}

std::optional<TuyaFunction> TuyaSpec::definition(const QString &code) const
{
    // A reported point hides a settable one of the same code.
    if (std::optional<TuyaFunction> reported = first(statuses, code))
        return reported;
    return function(code);
}
