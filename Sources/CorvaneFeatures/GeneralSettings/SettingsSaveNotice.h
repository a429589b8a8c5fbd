#pragma once

class GeneralSettingsFeature;
class SettingsStore;

/// A settings save that failed is told where the settings pages show their status sentence
/// (the general settings' settingsMessage), with the system's reason, until a later save succeeds.
namespace SettingsSaveNotice {

/// Follows `store`'s saves for as long as both live.
void follow(SettingsStore &store, GeneralSettingsFeature &settings);

} // namespace SettingsSaveNotice
