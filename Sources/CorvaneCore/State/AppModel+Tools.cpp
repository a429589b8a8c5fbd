// Tools, devices and the lock screen.
#include "AppModel.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Flag = bool LockScreenSections::Preferences::*;

/// The seven lock-screen keys, in the order of the preferences' members.
const std::array<std::pair<QLatin1StringView, Flag>, 7> lockScreenKeys{{
    {"lockScreenShowsMedia"_L1, &LockScreenSections::Preferences::media},
    {"lockScreenShowsPrayer"_L1, &LockScreenSections::Preferences::prayer},
    {"lockScreenShowsGlance"_L1, &LockScreenSections::Preferences::glance},
    {"lockScreenShowsCalendar"_L1, &LockScreenSections::Preferences::calendar},
    {"lockScreenShowsPrayerCard"_L1, &LockScreenSections::Preferences::prayerCard},
    {"lockScreenShowsMediaCard"_L1, &LockScreenSections::Preferences::mediaCard},
    {"lockScreenShowsLyrics"_L1, &LockScreenSections::Preferences::lyrics},
}};

} // namespace

LockScreenSections::Preferences AppModel::loadLockScreenPreferences() const
{
    LockScreenSections::Preferences preferences = LockScreenSections::Preferences::defaults();
    for (const auto &[key, flag] : lockScreenKeys) {
        // Only a stored Boolean counts; anything else keeps the default.
        const std::optional<QVariant> stored = defaults().value(key);
        if (stored && stored->typeId() == QMetaType::Bool)
            preferences.*flag = stored->toBool();
    }
    return preferences;
}

void AppModel::persistLockScreenPreferences()
{
    for (const auto &[key, flag] : lockScreenKeys)
        defaults().set(key, lockScreenPreferences().*flag);
}
