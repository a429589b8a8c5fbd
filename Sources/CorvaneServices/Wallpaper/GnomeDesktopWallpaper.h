#pragma once

#include "CorvanePlatform/Concurrency/BackgroundJobs.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Desktop/DesktopSettings.h"
#include "DesktopWallpaper.h"

#include <QtCore/QString>


/// GNOME's desktop picture (GSettings org.gnome.desktop.background): one picture for every
/// screen, a second one for the dark style (picture-uri-dark), and their fitting. Reads come
/// from the settings in memory; a new picture is confirmed once the settings backend took it.
class GnomeDesktopWallpaper final : public DesktopWallpaper
{
public:
    static constexpr auto backgroundSchema = "org.gnome.desktop.background";

    /// `schema` is the background settings' schema; another one only in tests.
    explicit GnomeDesktopWallpaper(const QString &schema = QString::fromLatin1(backgroundSchema));
    ~GnomeDesktopWallpaper() override;

    /// The application's screens, the primary one first; keyed by connector name.
    [[nodiscard]] QList<WallpaperScreen> screens() const override;
    /// The picture of the style in use (picture-uri-dark when the style prefers dark).
    [[nodiscard]] QUrl pictureUrl(const WallpaperScreen &screen) const override;
    /// picture-uri, picture-uri-dark (none when empty or not kept by this GNOME) and
    /// picture-options.
    [[nodiscard]] DesktopPicture picture(const WallpaperScreen &screen) const override;
    /// Sets picture-uri, picture-uri-dark and picture-options, then reads picture-uri back
    /// once the settings backend answered; empty options put picture-options back to the
    /// desktop's default.
    [[nodiscard]] QCoro::Task<std::optional<DesktopPictureError>> setPicture(WallpaperScreen screen,
                                                                           DesktopPicture picture) override;
    [[nodiscard]] bool hasPicturePerScreen() const override;

    /// The fitting a picture-options value stands for ("wallpaper" tiles, read as unscaled;
    /// "spanned" as filling); absent members for "none" and unknown values.
    [[nodiscard]] static DesktopPictureOptions optionsFor(const QString &pictureOption);
    /// The picture-options value closest to `options`; empty when both members are absent.
    [[nodiscard]] static QString pictureOptionFor(const DesktopPictureOptions &options);

private:
    [[nodiscard]] std::optional<QUrl> urlSetting(const QString &key) const;

    DesktopSettings m_background;
    DesktopSettings m_interface;
    BackgroundJobs m_flusher; ///< waits for the settings backend; its end waits for it
    LivenessGuard m_liveness; // last: the first member gone
};
