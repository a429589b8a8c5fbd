#pragma once

#include <QtCore/QtGlobal>

#include <optional>

/// How a desktop picture is fitted to its screen. An absent member is the desktop's default.
struct DesktopPictureOptions
{
    /// 0 proportionally down, 1 axes independently, 2 none, 3 proportionally up or down.
    std::optional<quint32> scaling;
    /// Whether the picture may be clipped to fill the screen.
    std::optional<bool> allowsClipping;

    friend bool operator==(const DesktopPictureOptions &, const DesktopPictureOptions &) = default;
};
