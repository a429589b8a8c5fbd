#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QUrl>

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

    friend bool operator==(const OriginalWallpaper &, const OriginalWallpaper &) = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("url", &OriginalWallpaper::url),
                          Json::field("scaling", &OriginalWallpaper::scaling),
                          Json::field("allowsClipping", &OriginalWallpaper::allowsClipping)};
    }
};
