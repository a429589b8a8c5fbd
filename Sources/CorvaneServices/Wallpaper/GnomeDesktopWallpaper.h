#pragma once

#include "DesktopWallpaper.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <optional>

/// GNOME's desktop picture through the gsettings tool (org.gnome.desktop.background): one
/// picture for every screen, shown in light and dark style alike. Each call runs gsettings
/// briefly with a time-out.
class GnomeDesktopWallpaper final : public DesktopWallpaper
{
public:
    /// How long one gsettings run may take, in milliseconds.
    static constexpr int timeoutMs = 3000;

    /// `program` is the gsettings tool; by default the one found on PATH.
    explicit GnomeDesktopWallpaper(QString program = defaultProgram());
    ~GnomeDesktopWallpaper() override;

    [[nodiscard]] static QString defaultProgram();

    /// The application's screens, the primary one first; keyed by connector name.
    [[nodiscard]] QList<WallpaperScreen> screens() const override;
    /// The picture of the style in use (picture-uri-dark when the style prefers dark).
    [[nodiscard]] QUrl pictureUrl(const WallpaperScreen &screen) const override;
    [[nodiscard]] DesktopPictureOptions pictureOptions(const WallpaperScreen &screen) const override;
    /// Sets picture-uri, picture-uri-dark and picture-options, then reads picture-uri back;
    /// empty options put picture-options back to the desktop's default.
    std::optional<DesktopPictureError> setPicture(const WallpaperScreen &screen, const QUrl &picture,
                                                  const DesktopPictureOptions &options) override;
    [[nodiscard]] bool hasPicturePerScreen() const override;

    /// The fitting a picture-options value stands for ("wallpaper" tiles, read as unscaled;
    /// "spanned" as filling); absent members for "none" and unknown values.
    [[nodiscard]] static DesktopPictureOptions optionsFor(const QString &pictureOption);
    /// The picture-options value closest to `options`; empty when both members are absent.
    [[nodiscard]] static QString pictureOptionFor(const DesktopPictureOptions &options);

private:
    /// What gsettings printed, or the reason it failed.
    struct Run
    {
        bool ok = false;
        QByteArray output;
        QString error;
    };

    [[nodiscard]] Run run(const QStringList &arguments) const;
    [[nodiscard]] std::optional<QString> stringValue(const QString &schema, const QString &key) const;

    QString m_program;
};
