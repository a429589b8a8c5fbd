#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "WallpaperScreen.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <QCoro/QCoroTask>

#include <optional>

class DesktopWallpaper;
class SettingsStore;

/// Paints a black band of menu-bar height across the top of a copy of each screen's desktop
/// picture and shows that copy; turning it off puts the recorded pictures back. The pictures
/// each screen had are kept under SettingKeys::menuBarWallpaperOriginals (screen key -> path).
class MenuBarWallpaperService
{
public:
    /// The band is never thinner than this, in logical pixels.
    static constexpr int minimumBandHeight = 24;

    MenuBarWallpaperService(DesktopWallpaper &desktop, SettingsStore &defaults,
                            QString generatedDirectory = defaultGeneratedDirectory());

    /// The user's data folder followed by "Corvane/MenuBarBackground".
    [[nodiscard]] static QString defaultGeneratedDirectory();
    [[nodiscard]] QString generatedDirectory() const;

    /// Turns the band on or off; a screen that fails is skipped. False when turning on is
    /// impossible because the desktop shows one picture on every screen (nothing changes).
    [[nodiscard]] QCoro::Task<bool> applyBlackBand(bool enabled);

    /// The recorded pictures by screen key; empty when the stored value is not a map of texts.
    [[nodiscard]] QMap<QString, QString> originals() const;

    // Composition: pure, safe on any thread.

    /// The band's height: the room the desktop's top bar takes, at least minimumBandHeight.
    [[nodiscard]] static int bandHeight(const WallpaperScreen &screen);
    /// `picture` stretched over the screen's frame with the band painted black on top; null
    /// when the picture is null or the frame empty.
    [[nodiscard]] static QImage composeBlackBand(const QImage &picture, const WallpaperScreen &screen);
    /// The picture file at `sourcePath` composed for the screen; none when it cannot be read.
    [[nodiscard]] static std::optional<QImage> blackBandImage(const QString &sourcePath, const WallpaperScreen &screen);
    /// The composed picture's file name for a screen key: the key with anything but letters,
    /// digits, ".", "_" and "-" replaced, and ".png".
    [[nodiscard]] static QString pictureFileName(const QString &screenKey);

private:
    QCoro::Task<> turnOn();
    QCoro::Task<> turnOff();
    void storeOriginals(const QMap<QString, QString> &originals);
    [[nodiscard]] bool isGenerated(const QString &path) const;

    DesktopWallpaper &m_desktop;
    SettingsStore &m_defaults;
    QString m_generatedDirectory;
    LivenessGuard m_liveness; // last: the first member gone
};
