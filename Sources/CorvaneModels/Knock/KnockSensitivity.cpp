/*
 * Ties each sensitivity to its stored text and English label in one table; the label function
 * reads its row and localises it.
 */
#include "KnockSensitivity.h"

#include "CorvanePlatform/Localization/Localization.h"

const EnumTable<KnockSensitivity>::Row EnumTable<KnockSensitivity>::entries[3] = {
    {KnockSensitivity::low, "low", CORVANE_TR_NOOP("Low")},
    {KnockSensitivity::medium, "medium", CORVANE_TR_NOOP("Medium")},
    {KnockSensitivity::high, "high", CORVANE_TR_NOOP("High")},
};

QString label(KnockSensitivity sensitivity)
{
    return localized(enumRow(sensitivity).label);
}
