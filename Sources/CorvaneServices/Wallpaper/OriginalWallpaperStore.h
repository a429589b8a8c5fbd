#pragma once

#include "OriginalWallpaper.h"

#include <optional>

class SettingsStore;

/// Keeps the user's own pictures between an apply of album art and its restore, as JSON data
/// under SettingKeys::lockWallpaperOriginal. The first original saved wins until clear().
class OriginalWallpaperStore
{
public:
    explicit OriginalWallpaperStore(SettingsStore &defaults);

    /// The saved original; none when the key is absent or its value does not decode.
    [[nodiscard]] std::optional<OriginalWallpaper> saved() const;
    /// Writes `original` only when nothing is saved. True when a value is saved afterwards
    /// (this one or the earlier one).
    bool saveIfNeeded(const OriginalWallpaper &original);
    void clear();

private:
    SettingsStore &m_defaults;
};
