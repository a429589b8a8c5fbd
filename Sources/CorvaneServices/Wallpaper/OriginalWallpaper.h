#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QUrl>

#include <optional>
#include <tuple>

/// The user's own desktop picture, kept while album art is shown in its place.
struct OriginalWallpaper
{
    /// The picture to put back: the preserved copy in the wallpaper folder.
    QUrl url;
    /// Scaling the picture was shown with: 0 proportionally down, 1 axes independently,
    /// 2 none, 3 proportionally up or down.
    quint32 scaling = 3;
    bool allowsClipping = true;
    /// The dark style's picture to put back (a preserved copy, or the setting as it was when
    /// it named no file); none when the desktop kept one picture for both, and in records
    /// written before dark pictures were kept.
    std::optional<QUrl> darkUrl;

    friend bool operator==(const OriginalWallpaper &, const OriginalWallpaper &) = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("url", &OriginalWallpaper::url),
                          Json::field("scaling", &OriginalWallpaper::scaling),
                          Json::field("allowsClipping", &OriginalWallpaper::allowsClipping),
                          Json::field("darkUrl", &OriginalWallpaper::darkUrl)};
    }
};
