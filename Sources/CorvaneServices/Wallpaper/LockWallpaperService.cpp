#include "LockWallpaperService.h"

#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "DesktopWallpaper.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QUuid>

#include <utility>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(wallpaperLog, "Wallpaper")

namespace {

constexpr quint32 scaleProportionallyUpOrDown = 3;
const auto originalPrefix = "original."_L1;
const auto darkOriginalPrefix = "original-dark."_L1;
const auto artPrefix = "album-"_L1;

/// Copies `source` onto `target` through a temporary file, so an existing target is
/// replaced only by a complete copy.
bool copyReplacing(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const auto copy = [&input](QIODevice &output) {
        constexpr qint64 chunkSize = 1 << 20;
        while (!input.atEnd()) {
            const QByteArray chunk = input.read(chunkSize);
            if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
                return false;
            if (output.write(chunk) != chunk.size())
                return false;
        }
        return input.error() == QFileDevice::NoError;
    };
    return AtomicFile::write(target, copy).ok();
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

QCoro::Task<std::optional<LockWallpaperService::Failure>> LockWallpaperService::apply(QByteArray imageBytes)
{
    const QList<WallpaperScreen> screens = m_desktop.screens();
    if (screens.isEmpty())
        co_return Failure::systemRefused;
    const WallpaperScreen screen = screens.first();

    if (!m_store.saved()) {
        const DesktopPicture current = m_desktop.picture(screen);
        // The dark style's picture is overwritten too: without it the record is not whole.
        // It is kept first, since it may be an earlier copy of the light one that the
        // light one's new copy replaces.
        const bool lightIsFile = current.url.isLocalFile() && QFileInfo(current.url.toLocalFile()).isFile();
        std::optional<QUrl> dark;
        if (lightIsFile && current.darkUrl)
            dark = preserveDark(*current.darkUrl, current.url);
        std::optional<QUrl> preserved;
        if (lightIsFile && (dark || !current.darkUrl))
            preserved = preserve(current.url, originalPrefix);
        OriginalWallpaper original;
        if (preserved) {
            original.url = *preserved;
            original.scaling = current.options.scaling.value_or(scaleProportionallyUpOrDown);
            original.allowsClipping = current.options.allowsClipping.value_or(true);
            if (dark)
                original.darkUrl = dark->isEmpty() ? *preserved : *dark;
        }
        // Without a record the art could never be taken down again.
        if (!preserved || !m_store.saveIfNeeded(original)) {
            qCWarning(wallpaperLog, "refusing: current wallpaper can't be preserved");
            co_return Failure::originalNotRestorable;
        }
    }

    if (!QDir().mkpath(m_folder))
        co_return Failure::writeFailed;
    removeOldArt();
    const QString artPath = QDir(m_folder).filePath(
        QString(artPrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".jpg"_s);
    if (!AtomicFile::write(artPath, imageBytes))
        co_return Failure::writeFailed;

    DesktopPicture fill;
    fill.url = QUrl::fromLocalFile(artPath);
    fill.options.scaling = scaleProportionallyUpOrDown;
    fill.options.allowsClipping = true;
    const LivenessToken alive = m_liveness.token();
    const std::optional<DesktopPictureError> error = co_await m_desktop.setPicture(screen, fill);
    if (!alive)
        co_return Failure::systemRefused;
    if (error)
        co_return error->kind == DesktopPictureError::Kind::fileSystem ? Failure::writeFailed : Failure::systemRefused;
    co_return std::nullopt;
}

QCoro::Task<bool> LockWallpaperService::restore()
{
    const std::optional<OriginalWallpaper> saved = m_store.saved();
    if (!saved)
        co_return false;
    const QList<WallpaperScreen> screens = m_desktop.screens();
    if (screens.isEmpty())
        co_return false;

    DesktopPicture picture;
    picture.url = saved->url;
    // A record of the older form has none: its picture goes back in both styles.
    picture.darkUrl = saved->darkUrl;
    picture.options.scaling = saved->scaling;
    picture.options.allowsClipping = saved->allowsClipping;
    const LivenessToken alive = m_liveness.token();
    const std::optional<DesktopPictureError> error = co_await m_desktop.setPicture(screens.first(), picture);
    if (!alive)
        co_return false;
    if (error) {
        qCWarning(wallpaperLog, "restore failed: %s", qUtf8Printable(error->description));
        co_return false;
    }
    m_store.clear();
    removeOldArt();
    qCInfo(wallpaperLog, "restored original wallpaper");
    co_return true;
}

std::optional<QUrl> LockWallpaperService::preserve(const QUrl &picture, QLatin1StringView prefix)
{
    const QFileInfo source(picture.toLocalFile());
    if (!source.isFile())
        return std::nullopt;

    if (isInFolder(source.absoluteFilePath())) {
        // Already the preserved copy (an earlier restore put it back): keep it in place.
        if (source.fileName().startsWith(prefix))
            return picture;
        // Our own album art is showing, so the record of the user's picture was lost; taking
        // the art as the original would delete the last copy of the real one.
        if (source.fileName().startsWith(artPrefix))
            return std::nullopt;
    }

    const QString extension = source.suffix().isEmpty() ? u"jpg"_s : source.suffix();
    const QString targetName = QString(prefix) + extension;
    if (!QDir().mkpath(m_folder))
        return std::nullopt;
    const QString target = QDir(m_folder).filePath(targetName);
    if (!copyReplacing(source.absoluteFilePath(), target))
        return std::nullopt;
    // Older copies go only now that the new one is complete.
    removeFiles(m_folder, prefix, targetName);
    return QUrl::fromLocalFile(target);
}

std::optional<QUrl> LockWallpaperService::preserveDark(const QUrl &dark, const QUrl &light)
{
    if (dark.isLocalFile() && light.isLocalFile()
        && DesktopWallpaper::comparablePath(dark.toLocalFile())
               == DesktopWallpaper::comparablePath(light.toLocalFile()))
        return QUrl(); // the light one's copy serves both
    // A setting that names no file here (a resource, a file already gone) is kept as it
    // stands: putting it back as it was loses nothing.
    if (!dark.isLocalFile() || !QFileInfo::exists(dark.toLocalFile()))
        return dark;
    return preserve(dark, darkOriginalPrefix);
}

void LockWallpaperService::removeOldArt()
{
    removeFiles(m_folder, artPrefix);
}

bool LockWallpaperService::isInFolder(const QString &path) const
{
    return DesktopWallpaper::comparablePath(QFileInfo(path).absolutePath())
        == DesktopWallpaper::comparablePath(m_folder);
}
