#include "OriginalWallpaperStore.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

OriginalWallpaperStore::OriginalWallpaperStore(SettingsStore &defaults)
    : m_defaults(defaults)
{
}

std::optional<OriginalWallpaper> OriginalWallpaperStore::saved() const
{
    const std::optional<QByteArray> data = m_defaults.data(SettingKeys::lockWallpaperOriginal);
    if (!data)
        return std::nullopt;
    Json::Result<OriginalWallpaper> decoded = Json::decodeBytes<OriginalWallpaper>(*data);
    // Only a local picture can be put back; anything else is as damaged as bad JSON.
    if (!decoded || !decoded->url.isLocalFile())
        return std::nullopt;
    return std::move(decoded).value();
}

bool OriginalWallpaperStore::saveIfNeeded(const OriginalWallpaper &original)
{
    if (saved())
        return true;
    const QByteArray encoded = Json::encodeBytes(original);
    if (encoded.isEmpty())
        return false;
    if (!m_defaults.set(SettingKeys::lockWallpaperOriginal, encoded))
        return false;
    // Written at once: the record is the only way back to the user's picture.
    m_defaults.flush();
    return true;
}

void OriginalWallpaperStore::clear()
{
    m_defaults.remove(SettingKeys::lockWallpaperOriginal);
}
