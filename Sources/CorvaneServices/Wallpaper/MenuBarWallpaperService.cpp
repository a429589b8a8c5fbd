#include "MenuBarWallpaperService.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "DesktopWallpaper.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString screenKey(const WallpaperScreen &screen)
{
    return screen.key.isEmpty() ? u"0"_s : screen.key;
}

} // namespace

MenuBarWallpaperService::MenuBarWallpaperService(DesktopWallpaper &desktop, SettingsStore &defaults,
                                                 QString generatedDirectory)
    : m_desktop(desktop)
    , m_defaults(defaults)
    , m_generatedDirectory(std::move(generatedDirectory))
{
}

QString MenuBarWallpaperService::defaultGeneratedDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Corvane/MenuBarBackground"_s;
}

QString MenuBarWallpaperService::generatedDirectory() const
{
    return m_generatedDirectory;
}

QCoro::Task<bool> MenuBarWallpaperService::applyBlackBand(bool enabled)
{
    if (!enabled) {
        co_await turnOff();
        co_return true;
    }
    // One picture for every screen cannot carry a band sized to each screen's bar.
    if (!m_desktop.hasPicturePerScreen())
        co_return false;
    co_await turnOn();
    co_return true;
}

QMap<QString, QString> MenuBarWallpaperService::originals() const
{
    const std::optional<QVariantMap> stored = m_defaults.map(SettingKeys::menuBarWallpaperOriginals);
    if (!stored)
        return {};
    QMap<QString, QString> originals;
    for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            return {};
        originals.insert(it.key(), it.value().toString());
    }
    return originals;
}

QCoro::Task<> MenuBarWallpaperService::turnOn()
{
    const LivenessToken alive = m_liveness.token();
    QMap<QString, QString> originals = this->originals();
    const QList<WallpaperScreen> screens = m_desktop.screens();
    for (const WallpaperScreen &screen : screens) {
        const QString key = screenKey(screen);
        if (originals.contains(key))
            continue;
        const QUrl picture = m_desktop.pictureUrl(screen);
        if (!picture.isLocalFile())
            continue;
        const QString path = picture.toLocalFile();
        // Our own banded copy is showing (its record was lost): it is no original, and
        // composing it would write over itself.
        if (isGenerated(path))
            continue;
        // Recorded before composing, so the original is known even when a later step fails.
        originals.insert(key, path);

        const std::optional<QImage> composed = blackBandImage(path, screen);
        if (!composed)
            continue;
        QDir().mkpath(m_generatedDirectory);
        const QString target = QDir(m_generatedDirectory).filePath(pictureFileName(key));
        if (!AtomicFile::write(target, [&composed](QIODevice &file) { return composed->save(&file, "PNG"); }))
            continue;
        // Stored before the desktop answers, so a service gone meanwhile loses no record.
        storeOriginals(originals);
        DesktopPicture banded;
        banded.url = QUrl::fromLocalFile(target);
        static_cast<void>(co_await m_desktop.setPicture(screen, banded));
        if (!alive)
            co_return;
    }
    storeOriginals(originals);
}

QCoro::Task<> MenuBarWallpaperService::turnOff()
{
    const LivenessToken alive = m_liveness.token();
    const QMap<QString, QString> originals = this->originals();
    // Records of screens that are not connected, or whose picture could not be set, stay:
    // forgetting them would lose the only note of the user's picture.
    QMap<QString, QString> remaining = originals;
    const QList<WallpaperScreen> screens = m_desktop.screens();
    for (const WallpaperScreen &screen : screens) {
        const QString key = screenKey(screen);
        const auto recorded = originals.constFind(key);
        if (recorded == originals.cend())
            continue;
        DesktopPicture original;
        original.url = QUrl::fromLocalFile(recorded.value());
        const std::optional<DesktopPictureError> error = co_await m_desktop.setPicture(screen, original);
        // Gone meanwhile: every record stays, so the next turn-off puts them back again.
        if (!alive)
            co_return;
        if (!error)
            remaining.remove(key);
    }
    if (remaining.isEmpty())
        m_defaults.remove(SettingKeys::menuBarWallpaperOriginals);
    else
        storeOriginals(remaining);
}

void MenuBarWallpaperService::storeOriginals(const QMap<QString, QString> &originals)
{
    QVariantMap stored;
    for (auto it = originals.cbegin(); it != originals.cend(); ++it)
        stored.insert(it.key(), it.value());
    m_defaults.set(SettingKeys::menuBarWallpaperOriginals, stored);
}

bool MenuBarWallpaperService::isGenerated(const QString &path) const
{
    return DesktopWallpaper::comparablePath(QFileInfo(path).absolutePath())
        == DesktopWallpaper::comparablePath(m_generatedDirectory);
}

int MenuBarWallpaperService::bandHeight(const WallpaperScreen &screen)
{
    const int barHeight = screen.visibleFrame.isValid() ? screen.visibleFrame.top() - screen.frame.top() : 0;
    return std::max(barHeight, minimumBandHeight);
}

QImage MenuBarWallpaperService::composeBlackBand(const QImage &picture, const WallpaperScreen &screen)
{
    const QSize size = screen.frame.size();
    if (picture.isNull() || size.isEmpty())
        return {};
    QImage composed(size, QImage::Format_RGB32);
    if (composed.isNull())
        return {};
    composed.fill(Qt::black);
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched, not cropped: the whole picture fills the whole screen.
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    painter.fillRect(QRect(0, 0, size.width(), std::min(bandHeight(screen), size.height())), Qt::black);
    painter.end();
    return composed;
}

std::optional<QImage> MenuBarWallpaperService::blackBandImage(const QString &sourcePath, const WallpaperScreen &screen)
{
    QImageReader reader(sourcePath);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    QImage composed = composeBlackBand(picture, screen);
    if (composed.isNull())
        return std::nullopt;
    return composed;
}

QString MenuBarWallpaperService::pictureFileName(const QString &screenKey)
{
    QString name = screenKey;
    for (QChar &c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'.' || c == u'_' || c == u'-';
        if (!plain)
            c = u'_';
    }
    return name + u".png"_s;
}
