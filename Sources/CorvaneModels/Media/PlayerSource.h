#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include <optional>

/// The player a track comes from. Its raw value is both its display name and its stored form.
enum class PlayerSource {
    spotify,
    appleMusic, ///< no player on this system reports it; kept so shared values still read
    browser, ///< any other player, browsers included
};

template <>
struct EnumTable<PlayerSource> {
    struct Row {
        PlayerSource value;
        const char *raw;
        const char *bundleID; ///< nullptr when the source is no single application
    };
    static constexpr Row entries[] = {
        {PlayerSource::spotify, "Spotify", "com.spotify.Client"},
        {PlayerSource::appleMusic, "Apple Music", "com.apple.Music"},
        {PlayerSource::browser, "Browser", nullptr},
    };
};

[[nodiscard]] inline size_t qHash(PlayerSource source, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(source), seed);
}

/// The identifier of the player application; none for the browser source.
[[nodiscard]] std::optional<QString> bundleID(PlayerSource source);
