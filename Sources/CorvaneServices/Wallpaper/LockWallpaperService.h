#pragma once

#include "OriginalWallpaperStore.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

class DesktopWallpaper;
class SettingsStore;

/// Shows the playing track's album art as the main screen's desktop picture and later puts
/// the user's own picture back. The user's picture is first copied into the wallpaper folder
/// and recorded, so it survives a quit between apply and restore. Synchronous, GUI thread.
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
    /// Shows `imageBytes`, written as given, on the first screen; none on success.
    [[nodiscard]] std::optional<Failure> apply(const QByteArray &imageBytes);
    /// Puts the recorded original back; true when it was.
    bool restore();

    [[nodiscard]] OriginalWallpaperStore &store();

private:
    /// The URL to record for the user's picture, copied into the folder when needed.
    [[nodiscard]] std::optional<QUrl> preserve(const QUrl &picture);
    void removeOldArt();
    [[nodiscard]] bool isInFolder(const QString &path) const;

    DesktopWallpaper &m_desktop;
    OriginalWallpaperStore m_store;
    QString m_folder;
};
