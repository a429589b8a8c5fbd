#include "LockWallpaperService.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "DesktopWallpaper.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QUuid>

#include <utility>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(wallpaperLog, "Wallpaper")

namespace {

constexpr quint32 scaleProportionallyUpOrDown = 3;
const auto originalPrefix = "original."_L1;
const auto artPrefix = "album-"_L1;

/// The path with links resolved when it exists, else cleaned, so two spellings of one
/// folder compare equal.
QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

/// Copies `source` onto `target` through a temporary file, so an existing target is
/// replaced only by a complete copy.
bool copyReplacing(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunkSize = 1 << 20;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(chunkSize);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        if (output.write(chunk) != chunk.size())
            return false;
    }
    if (input.error() != QFileDevice::NoError)
        return false;
    return output.commit();
}

/// Deletes the folder's files whose names begin with `prefix`, except `keep`; each failure
/// is ignored.
void removeFiles(const QString &folder, QLatin1StringView prefix, const QString &keep = {})
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.startsWith(prefix) && name != keep)
            QFile::remove(dir.filePath(name));
    }
}

} // namespace

LockWallpaperService::LockWallpaperService(DesktopWallpaper &desktop, SettingsStore &defaults, QString folder)
    : m_desktop(desktop)
    , m_store(defaults)
    , m_folder(std::move(folder))
{
}

QString LockWallpaperService::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Corvane/Wallpaper"_s;
}

QString LockWallpaperService::folder() const
{
    return m_folder;
}

bool LockWallpaperService::isActive() const
{
    return m_store.saved().has_value();
}

OriginalWallpaperStore &LockWallpaperService::store()
{
    return m_store;
}

std::optional<LockWallpaperService::Failure> LockWallpaperService::apply(const QByteArray &imageBytes)
{
    const QList<WallpaperScreen> screens = m_desktop.screens();
    if (screens.isEmpty())
        return Failure::systemRefused;
    const WallpaperScreen screen = screens.first();

    if (!m_store.saved()) {
        const QUrl current = m_desktop.pictureUrl(screen);
        std::optional<QUrl> preserved;
        if (current.isLocalFile())
            preserved = preserve(current);
        if (!preserved) {
            qCWarning(wallpaperLog, "refusing: current wallpaper can't be preserved");
            return Failure::originalNotRestorable;
        }
        const DesktopPictureOptions options = m_desktop.pictureOptions(screen);
        OriginalWallpaper original;
        original.url = *preserved;
        original.scaling = options.scaling.value_or(scaleProportionallyUpOrDown);
        original.allowsClipping = options.allowsClipping.value_or(true);
        // Without a record the art could never be taken down again.
        if (!m_store.saveIfNeeded(original)) {
            qCWarning(wallpaperLog, "refusing: current wallpaper can't be preserved");
            return Failure::originalNotRestorable;
        }
    }

    if (!QDir().mkpath(m_folder))
        return Failure::writeFailed;
    removeOldArt();
    const QString artPath = QDir(m_folder).filePath(
        QString(artPrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".jpg"_s);
    QSaveFile art(artPath);
    if (!art.open(QIODevice::WriteOnly) || art.write(imageBytes) != imageBytes.size() || !art.commit())
        return Failure::writeFailed;

    DesktopPictureOptions fill;
    fill.scaling = scaleProportionallyUpOrDown;
    fill.allowsClipping = true;
    if (const std::optional<DesktopPictureError> error = m_desktop.setPicture(screen, QUrl::fromLocalFile(artPath), fill))
        return error->kind == DesktopPictureError::Kind::fileSystem ? Failure::writeFailed : Failure::systemRefused;
    return std::nullopt;
}

bool LockWallpaperService::restore()
{
    const std::optional<OriginalWallpaper> saved = m_store.saved();
    if (!saved)
        return false;
    const QList<WallpaperScreen> screens = m_desktop.screens();
    if (screens.isEmpty())
        return false;

    DesktopPictureOptions options;
    options.scaling = saved->scaling;
    options.allowsClipping = saved->allowsClipping;
    if (const std::optional<DesktopPictureError> error = m_desktop.setPicture(screens.first(), saved->url, options)) {
        qCWarning(wallpaperLog, "restore failed: %s", qUtf8Printable(error->description));
        return false;
    }
    m_store.clear();
    removeOldArt();
    qCInfo(wallpaperLog, "restored original wallpaper");
    return true;
}

std::optional<QUrl> LockWallpaperService::preserve(const QUrl &picture)
{
    const QFileInfo source(picture.toLocalFile());
    if (!source.isFile())
        return std::nullopt;

    if (isInFolder(source.absoluteFilePath())) {
        // Already the preserved copy (an earlier restore put it back): keep it in place.
        if (source.fileName().startsWith(originalPrefix))
            return picture;
        // Our own album art is showing, so the record of the user's picture was lost; taking
        // the art as the original would delete the last copy of the real one.
        if (source.fileName().startsWith(artPrefix))
            return std::nullopt;
    }

    const QString extension = source.suffix().isEmpty() ? u"jpg"_s : source.suffix();
    const QString targetName = QString(originalPrefix) + extension;
    if (!QDir().mkpath(m_folder))
        return std::nullopt;
    const QString target = QDir(m_folder).filePath(targetName);
    if (!copyReplacing(source.absoluteFilePath(), target))
        return std::nullopt;
    // Older copies go only now that the new one is complete.
    removeFiles(m_folder, originalPrefix, targetName);
    return QUrl::fromLocalFile(target);
}

void LockWallpaperService::removeOldArt()
{
    removeFiles(m_folder, artPrefix);
}

bool LockWallpaperService::isInFolder(const QString &path) const
{
    return comparablePath(QFileInfo(path).absolutePath()) == comparablePath(m_folder);
}
