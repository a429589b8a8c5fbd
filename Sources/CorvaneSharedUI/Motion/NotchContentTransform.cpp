#include "NotchContentTransform.h"

#include "CorvaneModels/Geometry/NotchMotionSample.h"

NotchContentTransform NotchContentTransform::at(NotchAnimationStyle style, double phase, double amplitude, bool fades)
{
    const NotchMotionSample sample(style, phase, amplitude);
    NotchContentTransform transform;
    transform.scaleX = sample.scaleX;
    transform.scaleY = sample.scaleY;
    transform.x = sample.x;
    transform.y = sample.y;
    transform.rotation = sample.rotation;
    // Each style draws only its own effect, even were a sample to carry another's.
    transform.tilt = style == NotchAnimationStyle::flip ? sample.tilt : 0;
    transform.blur = style == NotchAnimationStyle::blur ? sample.blur : 0;
    transform.opacity = fades ? sample.opacity : 1;
    return transform;
}
