#include "DesktopWallpaper.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

DesktopWallpaper::~DesktopWallpaper() = default;

QString DesktopWallpaper::comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
