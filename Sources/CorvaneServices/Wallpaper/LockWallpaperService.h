#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "OriginalWallpaperStore.h"

#include <QtCore/QByteArray>
#include <QtCore/QLatin1StringView>
#include <QtCore/QString>

#include <QCoro/QCoroTask>

#include <optional>

class DesktopWallpaper;
class SettingsStore;

/// Shows the playing track's album art as the main screen's desktop picture and later puts
/// the user's own pictures back (the light and the dark style's, with their fitting). The
/// user's pictures are first copied into the wallpaper folder and recorded, so they survive a
/// quit between apply and restore. GUI thread; the desktop answers as a task.
class LockWallpaperService
{
public:
    enum class Failure {
        /// Nothing is saved yet and the current picture cannot be preserved; nothing changed.
        originalNotRestorable,
        /// The wallpaper folder or the art could not be written, or the desktop could not
        /// read the file.
        writeFailed,
        /// No screen, or the desktop refused the picture.
        systemRefused,
    };

    LockWallpaperService(DesktopWallpaper &desktop, SettingsStore &defaults, QString folder = defaultFolder());

    /// The user's data folder followed by "Corvane/Wallpaper".
    [[nodiscard]] static QString defaultFolder();
    [[nodiscard]] QString folder() const;

    /// True while album art is applied and the original not yet restored.
    [[nodiscard]] bool isActive() const;
    /// Shows `imageBytes`, written as given, on the first screen; none on success. A service
    /// destroyed meanwhile gives systemRefused.
    [[nodiscard]] QCoro::Task<std::optional<Failure>> apply(QByteArray imageBytes);
    /// Puts the recorded original back; true when it was.
    [[nodiscard]] QCoro::Task<bool> restore();

    [[nodiscard]] OriginalWallpaperStore &store();

private:
    /// The URL to record for the user's picture, copied into the folder under `prefix` and
    /// its extension when needed.
    [[nodiscard]] std::optional<QUrl> preserve(const QUrl &picture, QLatin1StringView prefix);
    /// The dark style's picture to record; empty when it is the `light` one, whose copy
    /// serves both; none when it cannot be kept.
    [[nodiscard]] std::optional<QUrl> preserveDark(const QUrl &dark, const QUrl &light);
    void removeOldArt();
    [[nodiscard]] bool isInFolder(const QString &path) const;

    DesktopWallpaper &m_desktop;
    OriginalWallpaperStore m_store;
    QString m_folder;
    LivenessGuard m_liveness; // last: the first member gone
};
