#pragma once

#include "DesktopPicture.h"
#include "DesktopPictureError.h"
#include "WallpaperScreen.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <QCoro/QCoroTask>

#include <optional>

/// The desktop's pictures: its screens and the picture each one shows. Reads answer at once;
/// setting a picture answers as a task, never waiting on the caller's thread. GUI thread.
class DesktopWallpaper
{
public:
    virtual ~DesktopWallpaper();

    /// Connected screens; the first is the one that holds the desktop's main bar.
    [[nodiscard]] virtual QList<WallpaperScreen> screens() const = 0;
    /// The picture the screen shows in the style in use; empty when there is none or it
    /// cannot be read.
    [[nodiscard]] virtual QUrl pictureUrl(const WallpaperScreen &screen) const = 0;
    /// Everything the screen's picture setting holds: each style's picture and the fitting
    /// (absent members when the desktop does not say).
    [[nodiscard]] virtual DesktopPicture picture(const WallpaperScreen &screen) const = 0;
    /// Shows `picture` on the screen (its `url` in both styles when `darkUrl` is none); none
    /// on success. The desktop may be destroyed while this runs.
    [[nodiscard]] virtual QCoro::Task<std::optional<DesktopPictureError>> setPicture(WallpaperScreen screen,
                                                                                   DesktopPicture picture) = 0;
    /// Whether each screen keeps a picture of its own; when false, setting one screen's
    /// picture sets every screen's.
    [[nodiscard]] virtual bool hasPicturePerScreen() const = 0;

    /// A file's path as two names of one picture share it: canonical where the file exists,
    /// else absolute and cleaned.
    [[nodiscard]] static QString comparablePath(const QString &path);

protected:
    DesktopWallpaper() = default;
    DesktopWallpaper(const DesktopWallpaper &) = default;
    DesktopWallpaper &operator=(const DesktopWallpaper &) = default;
};
