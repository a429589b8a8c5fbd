#include "PlayRollout.h"

#include <cmath>

QList<double> PlayRollout::steps()
{
    return {0.01, 0.02, 0.05, 0.1, 0.2, 0.5};
}

int PlayRollout::percent() const
{
    if (!userFraction)
        return 100;
    return int(std::round(*userFraction * 100)); // halves away from zero: 0.125 is 13
}

QList<double> PlayRollout::nextSteps() const
{
    const double current = userFraction.value_or(1);
    QList<double> next;
    for (double step : steps()) {
        if (step > current)
            next.append(step);
    }
    return next;
}
