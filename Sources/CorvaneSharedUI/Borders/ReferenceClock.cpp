/*
 * Gives seconds from a replaceable function, or from the system clock while that function is
 * empty.
 */
#include "ReferenceClock.h"

#include <QtCore/QDateTime>

namespace ReferenceClock {

namespace {

std::function<double()> &source()
{
    // Built on first use, so start-up order does not matter.
    static std::function<double()> current;
    return current;
}

} // namespace

double now()
{
    if (const auto &clock = source())
        return clock();
    // The subtraction stays in whole milliseconds: 978307201500 gives 1.5.
    return double(QDateTime::currentMSecsSinceEpoch() - referenceEpochMs) / 1000.0;
}

void setSource(std::function<double()> clock)
{
    source() = std::move(clock);
}

} // namespace ReferenceClock
