#include "CompactWaveTint.h"

#include "CorvanePlatform/Localization/Localization.h"

const TitledEnumEntry<CompactWaveTint> EnumTable<CompactWaveTint>::entries[15] = {
    {CompactWaveTint::album, "album", CORVANE_TR_NOOP("Album gradient")},
    {CompactWaveTint::albumAverage, "albumAverage", CORVANE_TR_NOOP("Album average")},
    {CompactWaveTint::lime, "lime", CORVANE_TR_NOOP("Lime")},
    {CompactWaveTint::white, "white", CORVANE_TR_NOOP("White")},
    {CompactWaveTint::blue, "blue", CORVANE_TR_NOOP("Blue")},
    {CompactWaveTint::pink, "pink", CORVANE_TR_NOOP("Pink")},
    {CompactWaveTint::aurora, "aurora", CORVANE_TR_NOOP("Aurora")},
    {CompactWaveTint::ocean, "ocean", CORVANE_TR_NOOP("Ocean")},
    {CompactWaveTint::sunset, "sunset", CORVANE_TR_NOOP("Sunset")},
    {CompactWaveTint::pearl, "pearl", CORVANE_TR_NOOP("Pearl")},
    {CompactWaveTint::ultraviolet, "ultraviolet", CORVANE_TR_NOOP("Ultraviolet")},
    {CompactWaveTint::ember, "ember", CORVANE_TR_NOOP("Ember")},
    {CompactWaveTint::glacier, "glacier", CORVANE_TR_NOOP("Glacier")},
    {CompactWaveTint::candy, "candy", CORVANE_TR_NOOP("Candy")},
    {CompactWaveTint::solar, "solar", CORVANE_TR_NOOP("Solar")},
};
