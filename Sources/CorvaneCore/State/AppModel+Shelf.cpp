// The file shelf: the files the user keeps at hand, written to the settings after every change.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneServices/Desktop/DesktopFiles.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Devices/AirDropService.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcShelf, "Shelf")

namespace {

/// A local file by its cleaned absolute path, the one form the shelf compares and keeps;
/// none for any other address.
std::optional<QUrl> standardizedFile(const QUrl &url)
{
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath()));
}

/// Whether the shelf entry stands for the same file as `file` (or, for an address that is no
/// local file, is the same address).
bool sameFile(const QUrl &entry, const QUrl &file)
{
    const std::optional<QUrl> standardized = standardizedFile(file);
    return standardized ? standardizedFile(entry) == standardized : entry == file;
}

} // namespace

void AppModel::addShelfItems(const QList<QUrl> &urls)
{
    QList<QUrl> shelf = shelfItems();
    for (const QUrl &url : urls) {
        const std::optional<QUrl> file = standardizedFile(url);
        if (!file || !QFileInfo::exists(file->toLocalFile()))
            continue;
        // A file dropped again moves to the front instead of appearing twice.
        shelf.removeIf([&file](const QUrl &entry) { return sameFile(entry, *file); });
        shelf.prepend(*file);
    }
    const qsizetype limit = std::max<qint64>(shelfLimit(), 0);
    if (shelf.size() > limit)
        shelf.resize(limit);
    setShelfItems(shelf);
    persistShelf();
}

void AppModel::removeShelfItem(const QUrl &url)
{
    QList<QUrl> shelf = shelfItems();
    shelf.removeIf([&url](const QUrl &entry) { return sameFile(entry, url); });
    setShelfItems(shelf);
    persistShelf();
}

void AppModel::clearShelf()
{
    setShelfItems({});
    persistShelf();
}

void AppModel::persistShelf()
{
    QStringList paths;
    paths.reserve(shelfItems().size());
    for (const QUrl &entry : shelfItems())
        paths.append(entry.isLocalFile() ? entry.toLocalFile() : entry.toString());
    defaults().set(SettingKeys::shelfItems, paths);
}

void AppModel::openShelfItem(const QUrl &url)
{
    // Only the user's own files: an address from elsewhere could start any handler.
    const std::optional<QUrl> file = standardizedFile(url);
    if (!file) {
        qCWarning(lcShelf) << "not opened, not a local file:" << url.scheme();
        return;
    }
    if (!desktopFiles().open(*file))
        qCWarning(lcShelf) << "no application opened" << file->toLocalFile();
}

void AppModel::revealShelfItem(const QUrl &url)
{
    const std::optional<QUrl> file = standardizedFile(url);
    if (!file) {
        qCWarning(lcShelf) << "not shown, not a local file:" << url.scheme();
        return;
    }
    desktopFiles().reveal(*file);
}

QString AppModel::shareShelfItems(const QList<QUrl> &urls, bool airDrop)
{
    if (urls.isEmpty())
        return {};
    if (airDrop) {
        if (!AirDropService::isAvailable())
            return AirDropService::unavailableMessage();
        AirDropService::send(urls);
        return {};
    }
    // No share picker on this desktop: like sharing without a window, nothing happens.
    return {};
}
