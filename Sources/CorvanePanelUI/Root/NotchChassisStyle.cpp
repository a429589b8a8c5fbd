#include "NotchChassisStyle.h"

#include <algorithm>

namespace NotchChassisStyle {

bool calm(bool reduceMotion, bool conservesEnergy, bool adhanPlaying)
{
    return reduceMotion || conservesEnergy || adhanPlaying;
}

bool stripsAnimations(bool reduceMotion, bool conservesEnergy)
{
    return reduceMotion || conservesEnergy;
}

double outlineOpacity(bool expanded, double shoulderWidth, bool hovering, bool reduceMotion)
{
    double base = 0;
    if (expanded)
        base = 0.12;
    else if (shoulderWidth <= 0)
        base = 0.16;
    return base + (hovering && !reduceMotion ? 0.08 : 0);
}

bool showsHoverBeam(const BeamInputs &in)
{
    return in.enabled && in.hovering && !in.calm && (in.expanded ? in.inExpanded : in.inCompact);
}

double beamPeriod(double speed)
{
    return 3 / std::max(speed, 0.4);
}

bool beamPulses(HoverBeamAnimation animation)
{
    return animation == HoverBeamAnimation::pulse || animation == HoverBeamAnimation::breathe;
}

bool showsWelcomeGlow(bool welcomePresented, bool calm)
{
    return welcomePresented && !calm;
}

} // namespace NotchChassisStyle
