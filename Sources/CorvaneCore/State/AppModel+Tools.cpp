// Tools, devices and the lock screen.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Flag = bool LockScreenSections::Preferences::*;

/// The seven lock-screen keys, in the order of the preferences' members.
const std::array<std::pair<FlagSetting, Flag>, 7> lockScreenKeys{{
    {SettingKeys::lockScreenShowsMedia, &LockScreenSections::Preferences::media},
    {SettingKeys::lockScreenShowsPrayer, &LockScreenSections::Preferences::prayer},
    {SettingKeys::lockScreenShowsGlance, &LockScreenSections::Preferences::glance},
    {SettingKeys::lockScreenShowsCalendar, &LockScreenSections::Preferences::calendar},
    {SettingKeys::lockScreenShowsPrayerCard, &LockScreenSections::Preferences::prayerCard},
    {SettingKeys::lockScreenShowsMediaCard, &LockScreenSections::Preferences::mediaCard},
    {SettingKeys::lockScreenShowsLyrics, &LockScreenSections::Preferences::lyrics},
}};

} // namespace

// Starts from the defaults and overlays the stored values one by one, so a missing key can't
// disturb the others. The table pairs each setting with a pointer to its member, so a section must
// have a row there to be loaded and saved.
LockScreenSections::Preferences AppModel::loadLockScreenPreferences() const
{
    LockScreenSections::Preferences preferences = LockScreenSections::Preferences::defaults();
    for (const auto &[key, flag] : lockScreenKeys) {
        // Only a stored Boolean counts; anything else keeps the default.
        const std::optional<QVariant> stored = defaults().value(key);
        // The type is checked because toBool would convert other types too: a stored number 1 or
        // text "true" is passed over and the default stays.
        if (stored && stored->typeId() == QMetaType::Bool)
            preferences.*flag = stored->toBool();
    }
    return preferences;
}

// Writes every key in the table, not only a changed one. After the first call the stored values
// therefore stand in for the defaults, and a later change of a default no longer shows.
void AppModel::persistLockScreenPreferences()
{
    for (const auto &[key, flag] : lockScreenKeys)
        defaults().set(key, lockScreenPreferences().*flag);
}
