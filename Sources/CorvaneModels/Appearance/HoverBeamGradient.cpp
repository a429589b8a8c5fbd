/*
 * Supplies the fifteen rows that tie each hover beam gradient to its stored name and English
 * title.
 */
#include "HoverBeamGradient.h"

#include "CorvanePlatform/Localization/Localization.h"

// The row count is fixed by the declaration in the header, so an added gradient needs its enum
// case, its row and the new count together; a sixteenth row alone does not compile. Titles are
// free text: mono reads "Mono white" while its stored name stays "mono".
const TitledEnumEntry<HoverBeamGradient> EnumTable<HoverBeamGradient>::entries[15] = {
    {HoverBeamGradient::accent, "accent", CORVANE_TR_NOOP("Accent")},
    {HoverBeamGradient::mono, "mono", CORVANE_TR_NOOP("Mono white")},
    {HoverBeamGradient::spectrum, "spectrum", CORVANE_TR_NOOP("Spectrum")},
    {HoverBeamGradient::gemini, "gemini", CORVANE_TR_NOOP("Gemini")},
    {HoverBeamGradient::aurora, "aurora", CORVANE_TR_NOOP("Aurora")},
    {HoverBeamGradient::sunset, "sunset", CORVANE_TR_NOOP("Sunset")},
    {HoverBeamGradient::glacier, "glacier", CORVANE_TR_NOOP("Glacier")},
    {HoverBeamGradient::candy, "candy", CORVANE_TR_NOOP("Candy")},
    {HoverBeamGradient::ember, "ember", CORVANE_TR_NOOP("Ember")},
    {HoverBeamGradient::neon, "neon", CORVANE_TR_NOOP("Neon")},
    {HoverBeamGradient::royal, "royal", CORVANE_TR_NOOP("Royal")},
    {HoverBeamGradient::lagoon, "lagoon", CORVANE_TR_NOOP("Lagoon")},
    {HoverBeamGradient::roseGold, "roseGold", CORVANE_TR_NOOP("Rose gold")},
    {HoverBeamGradient::matrix, "matrix", CORVANE_TR_NOOP("Matrix")},
    {HoverBeamGradient::prism, "prism", CORVANE_TR_NOOP("Prism")},
};
