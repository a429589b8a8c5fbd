#include "CompactWaveStyle.h"

#include "CorvanePlatform/Localization/Localization.h"

const TitledEnumEntry<CompactWaveStyle> EnumTable<CompactWaveStyle>::entries[6] = {
    {CompactWaveStyle::equalizer, "equalizer", CORVANE_TR_NOOP("Equalizer")},
    {CompactWaveStyle::spectrum, "spectrum", CORVANE_TR_NOOP("Spectrum")},
    {CompactWaveStyle::ribbon, "ribbon", CORVANE_TR_NOOP("Ribbon")},
    {CompactWaveStyle::pulse, "pulse", CORVANE_TR_NOOP("Pulse")},
    {CompactWaveStyle::orbit, "orbit", CORVANE_TR_NOOP("Orbit")},
    {CompactWaveStyle::customGIF, "customGIF", CORVANE_TR_NOOP("Custom GIF")},
};
