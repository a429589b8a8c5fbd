#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>

/// One screen as the desktop's picture settings see it. Frames are in logical pixels with
/// the origin at the top left of the virtual desktop.
struct WallpaperScreen
{
    /// Stable text that names the screen across runs; "0" when the desktop gives none.
    QString key;
    QRect frame;
    /// The frame less the desktop's panels; its top is below the frame's top when a bar
    /// takes room there.
    QRect visibleFrame;

    friend bool operator==(const WallpaperScreen &, const WallpaperScreen &) = default;
};
