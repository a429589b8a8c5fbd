#include "FocusCardLogic.h"

#include "CorvaneModels/Markets/ClockText.h"

#include <algorithm>

double FocusCardLogic::arcEnd(bool running, double progress)
{
    return running ? std::max(progress, 0.01) : 1.0;
}

QString FocusCardLogic::clockText(double seconds)
{
    return ::clockText(seconds);
}

#include "moc_FocusCardLogic.cpp"
