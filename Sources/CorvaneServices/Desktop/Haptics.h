#pragma once

#include <QtCore/QLatin1StringView>

class SettingsStore;

/// The light tick that confirms a user action. Linux desktops expose no haptic device, so the
/// tick is felt nowhere; the setting is still kept and honoured, so the behaviour is in place
/// should one become available.
namespace Haptics {

/// The Boolean stored under SettingKeys::hapticsEnabled; true when the key is absent or holds anything but
/// a Boolean.
[[nodiscard]] bool isEnabled(const SettingsStore &settings);

/// Plays the tick when haptics are enabled, reading the setting afresh. Returns whether the
/// tick was played. GUI thread.
bool tick(const SettingsStore &settings);

} // namespace Haptics
