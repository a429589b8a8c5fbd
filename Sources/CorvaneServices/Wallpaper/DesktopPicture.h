#pragma once

#include "DesktopPictureOptions.h"

#include <QtCore/QUrl>

#include <optional>

/// What a screen shows: a picture for each style of the desktop, and how it is fitted.
struct DesktopPicture
{
    /// Shown in the light style, and in every style when `darkUrl` is none.
    QUrl url;
    /// Shown in the dark style; none when the desktop keeps one picture for both.
    std::optional<QUrl> darkUrl;
    DesktopPictureOptions options;

    friend bool operator==(const DesktopPicture &, const DesktopPicture &) = default;
};
