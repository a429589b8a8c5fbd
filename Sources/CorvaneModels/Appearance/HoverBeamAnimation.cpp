/*
 * Supplies the seven rows that tie each hover beam movement to its stored name and title.
 */
#include "HoverBeamAnimation.h"

#include "CorvanePlatform/Localization/Localization.h"

// Stored name and title may differ: longTrail is kept as "longTrail" but titled "Long trail", so
// neither can be derived from the other.
const TitledEnumEntry<HoverBeamAnimation> EnumTable<HoverBeamAnimation>::entries[7] = {
    {HoverBeamAnimation::subtle, "subtle", CORVANE_TR_NOOP("Subtle")},
    {HoverBeamAnimation::comet, "comet", CORVANE_TR_NOOP("Comet")},
    {HoverBeamAnimation::processing, "processing", CORVANE_TR_NOOP("Processing")},
    {HoverBeamAnimation::pulse, "pulse", CORVANE_TR_NOOP("Pulse")},
    {HoverBeamAnimation::spark, "spark", CORVANE_TR_NOOP("Spark")},
    {HoverBeamAnimation::longTrail, "longTrail", CORVANE_TR_NOOP("Long trail")},
    {HoverBeamAnimation::breathe, "breathe", CORVANE_TR_NOOP("Breathe")},
};
