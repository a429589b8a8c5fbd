/*
 * Packs its arguments in the order SettingsChoice declares its fields.
 */
#include "SettingsChoices.h"

SettingsChoice SettingsChoices::choice(const QString &value, const QString &label, bool enabled)
{
    return {value, label, enabled};
}

#include "moc_SettingsChoices.cpp"
