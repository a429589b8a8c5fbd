/*
 * Holds one row per content animation, with stored name, title and a description, and looks up the
 * translated description from that row.
 */
#include "NotchAnimationStyle.h"

#include "CorvanePlatform/Localization/Localization.h"

// Uses its own Row type because of the fourth column, the description. With fewer rows than the
// declared 11, the remainder would be zero-filled: value smooth with null text pointers. Title and
// description are also lookup keys, so rewording one here changes the key its translation is found
// by.
const EnumTable<NotchAnimationStyle>::Row EnumTable<NotchAnimationStyle>::entries[11] = {
    {NotchAnimationStyle::smooth, "smooth", CORVANE_TR_NOOP("Smooth"),
     CORVANE_TR_NOOP("Balanced fade and scale.")},
    {NotchAnimationStyle::spring, "spring", CORVANE_TR_NOOP("Spring"),
     CORVANE_TR_NOOP("A soft lift and scale into place.")},
    {NotchAnimationStyle::wobble, "wobble", CORVANE_TR_NOOP("Wobble"),
     CORVANE_TR_NOOP("A playful tilt on entry.")},
    {NotchAnimationStyle::blur, "blur", CORVANE_TR_NOOP("Blur"),
     CORVANE_TR_NOOP("Dreamy focus shift.")},
    {NotchAnimationStyle::elastic, "elastic", CORVANE_TR_NOOP("Elastic"),
     CORVANE_TR_NOOP("Rubber-band squash and stretch, not a tilt.")},
    {NotchAnimationStyle::cascade, "cascade", CORVANE_TR_NOOP("Cascade"),
     CORVANE_TR_NOOP("A continuous downward reveal with a gentle stretch.")},
    {NotchAnimationStyle::sink, "sink", CORVANE_TR_NOOP("Sink"),
     CORVANE_TR_NOOP("Settles into the notch, no bounce.")},
    {NotchAnimationStyle::morph, "morph", CORVANE_TR_NOOP("Morph"),
     CORVANE_TR_NOOP("Content stretches horizontally into place.")},
    {NotchAnimationStyle::slide, "slide", CORVANE_TR_NOOP("Slide"),
     CORVANE_TR_NOOP("Slides straight in and out along the top edge.")},
    {NotchAnimationStyle::zoom, "zoom", CORVANE_TR_NOOP("Zoom"),
     CORVANE_TR_NOOP("A decisive pop, straight in and out — no travel.")},
    {NotchAnimationStyle::flip, "flip", CORVANE_TR_NOOP("Flip"),
     CORVANE_TR_NOOP("Tips down into view like a card, hinged at the top.")},
};

// The row holds only the English key; translation happens on each call, so the result is not
// cached here.
QString detail(NotchAnimationStyle style)
{
    return localized(enumRow(style).detail);
}
