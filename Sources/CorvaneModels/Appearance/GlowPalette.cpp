/*
 * Supplies the ten rows that tie each glow palette to its stored name and English title.
 */
#include "GlowPalette.h"

#include "CorvanePlatform/Localization/Localization.h"

// Rows follow the enum's declared order. The second column is the stored text, so changing it
// would orphan saved choices; the title can change without touching them.
const TitledEnumEntry<GlowPalette> EnumTable<GlowPalette>::entries[10] = {
    {GlowPalette::aurora, "aurora", CORVANE_TR_NOOP("Aurora")},
    {GlowPalette::lime, "lime", CORVANE_TR_NOOP("Lime")},
    {GlowPalette::ocean, "ocean", CORVANE_TR_NOOP("Ocean")},
    {GlowPalette::sunset, "sunset", CORVANE_TR_NOOP("Sunset")},
    {GlowPalette::pearl, "pearl", CORVANE_TR_NOOP("Pearl")},
    {GlowPalette::ultraviolet, "ultraviolet", CORVANE_TR_NOOP("Ultraviolet")},
    {GlowPalette::ember, "ember", CORVANE_TR_NOOP("Ember")},
    {GlowPalette::glacier, "glacier", CORVANE_TR_NOOP("Glacier")},
    {GlowPalette::candy, "candy", CORVANE_TR_NOOP("Candy")},
    {GlowPalette::solar, "solar", CORVANE_TR_NOOP("Solar")},
};
