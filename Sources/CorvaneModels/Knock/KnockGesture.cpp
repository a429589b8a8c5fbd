/*
 * Ties each gesture to its stored text and English label in one table; the label function reads
 * its row and localises it.
 */
#include "KnockGesture.h"

#include "CorvanePlatform/Localization/Localization.h"

const EnumTable<KnockGesture>::Row EnumTable<KnockGesture>::entries[3] = {
    {KnockGesture::single, "single", CORVANE_TR_NOOP("Single Knock")},
    {KnockGesture::double_, "double", CORVANE_TR_NOOP("Double Knock")},
    {KnockGesture::triple, "triple", CORVANE_TR_NOOP("Triple Knock")},
};

QString label(KnockGesture gesture)
{
    return localized(enumRow(gesture).label);
}
