#include "NotchContentTransform.h"

NotchMotionSample NotchContentTransform::at(NotchAnimationStyle style, double phase, double amplitude, bool fades)
{
    NotchMotionSample sample(style, phase, amplitude);
    // Each style draws only its own effect, even were a sample to carry another's.
    if (style != NotchAnimationStyle::flip)
        sample.tilt = 0;
    if (style != NotchAnimationStyle::blur)
        sample.blur = 0;
    if (!fades)
        sample.opacity = 1;
    return sample;
}
