// The settings setters of the Dashboard and the reading of their settings, both over
// SettingsTable.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Moves settings between the store and the model by the rows of SettingsTable, which hold each
// key's form, limits, default and effect. readSettingGroup assigns the stored values of one group;
// applySetting takes a new value through normalising, assigning, storing and the row's effect, in
// that order. restoreSettingDefault assigns the default without storing it.
void AppModel::readSettingGroup(SettingsTable::Group group)
{
    using SettingsTable::Form;
    const SettingsReader read(defaults());
    for (const SettingsTable::Row &row : SettingsTable::rows()) {
        if (row.group != group)
            continue;
        const QString key(row.key);
        switch (row.form) {
        case Form::flag:
            // The fallback is a number for flags too: 0 means false, anything else true.
            row.assign(*this, read.boolean(key, row.fallback != 0));
            break;
        case Form::number:
            row.assign(*this, row.read == SettingsTable::Read::nonZero
                                  ? read.nonZeroNumber(key, row.fallback, row.low, row.high)
                                  : read.number(key, row.fallback, row.low, row.high));
            break;
        case Form::wholeNumber:
            row.assign(*this, read.wholeNumber(key, qint64(row.fallback), qint64(row.low), qint64(row.high)));
            break;
        case Form::choice: {
            // A text naming no case gives the default; the stored text is left alone.
            const std::optional<QVariant> stored = defaults().value(key);
            if (!stored || !row.assign(*this, *stored)) {
                defaults().noteDiscarded(key);
                row.assign(*this, row.defaultValue());
            }
            break;
        }
        }
    }
}

bool AppModel::applySetting(QLatin1StringView key, const QVariant &value)
{
    const SettingsTable::Row &row = SettingsTable::row(key);
    const std::optional<QVariant> normalised = row.normalised(value);
    if (!normalised)
        return false;
    // Compares the normalised value, so input that normalises to the current setting is neither
    // stored nor signalled.
    if (row.write == SettingsTable::Write::onChange && row.current(*this) == *normalised)
        return false;
    if (!row.assign(*this, *normalised))
        return false;
    // Stored only after the row has accepted the value, so a refused one never reaches the
    // settings.
    defaults().set(QString(key), *normalised);
    switch (row.effect) {
    case SettingsTable::Effect::none:
        break;
    case SettingsTable::Effect::layout:
        Q_EMIT layoutChanged();
        break;
    }
    return true;
}

void AppModel::restoreSettingDefault(QLatin1StringView key)
{
    const SettingsTable::Row &row = SettingsTable::row(key);
    row.assign(*this, row.defaultValue());
}

