#pragma once

#include "DesktopPictureError.h"
#include "DesktopPictureOptions.h"
#include "WallpaperScreen.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

#include <optional>

/// The desktop's pictures: its screens and the picture each one shows. Calls are short and
/// made on the GUI thread.
class DesktopWallpaper
{
public:
    virtual ~DesktopWallpaper();

    /// Connected screens; the first is the one that holds the desktop's main bar.
    [[nodiscard]] virtual QList<WallpaperScreen> screens() const = 0;
    /// The picture the screen shows; empty when there is none or it cannot be read.
    [[nodiscard]] virtual QUrl pictureUrl(const WallpaperScreen &screen) const = 0;
    /// How the screen's picture is fitted; absent members when the desktop does not say.
    [[nodiscard]] virtual DesktopPictureOptions pictureOptions(const WallpaperScreen &screen) const = 0;
    /// Shows `picture` on the screen; none on success.
    virtual std::optional<DesktopPictureError> setPicture(const WallpaperScreen &screen, const QUrl &picture,
                                                          const DesktopPictureOptions &options) = 0;
    /// Whether each screen keeps a picture of its own; when false, setting one screen's
    /// picture sets every screen's.
    [[nodiscard]] virtual bool hasPicturePerScreen() const = 0;

protected:
    DesktopWallpaper() = default;
    DesktopWallpaper(const DesktopWallpaper &) = default;
    DesktopWallpaper &operator=(const DesktopWallpaper &) = default;
};
