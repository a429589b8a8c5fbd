// The file shelf: the files the user keeps at hand, written to the settings after every change.
#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"
#include "CorvaneServices/Devices/AirDropService.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSet>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <optional>
#include <utility>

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

FileShelfFeature::FileShelfFeature(FeatureContext context, std::function<DesktopFiles &()> files, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_files(std::move(files))
    , m_state(new FileShelfState(this))
{
}

FileShelfFeature::~FileShelfFeature() = default;

void FileShelfFeature::load(const SettingsReader &read)
{
    m_state->setShelfLimit(read.value(SettingKeys::shelfLimit));
    // A file that is not there now is dropped; the rest keep their stored order.
    QList<QUrl> shelf;
    for (const QString &path : read.value(SettingKeys::shelfItems)) {
        if (const std::optional<QUrl> file = SettingsReader::existingFile(path))
            shelf.append(*file);
    }
    m_state->setShelfItems(shelf);
}

void FileShelfFeature::addShelfItems(const QList<QUrl> &urls)
{
    m_context.traceOperation("addShelfItems"_L1);
    QList<QUrl> shelf = m_state->shelfItems();
    for (const QUrl &url : urls) {
        const std::optional<QUrl> file = standardizedFile(url);
        if (!file || !QFileInfo::exists(file->toLocalFile()))
            continue;
        // A file dropped again moves to the front instead of appearing twice.
        shelf.removeIf([&file](const QUrl &entry) { return sameFile(entry, *file); });
        shelf.prepend(*file);
    }
    const qsizetype limit = std::max<qint64>(m_state->shelfLimit(), 0);
    if (shelf.size() > limit)
        shelf.resize(limit);
    m_state->setShelfItems(shelf);
    persistShelf();
}

void FileShelfFeature::dropShelfFiles(const QList<QUrl> &urls)
{
    m_context.traceOperation("dropShelfFiles"_L1);
    QSet<QUrl> seen;
    for (const QUrl &url : urls) {
        const std::optional<QUrl> file = standardizedFile(url);
        if (!file || seen.contains(*file))
            continue;
        seen.insert(*file);
        // Each file on its own, so that each may light up its row as it arrives.
        addShelfItems({url});
    }
}

void FileShelfFeature::removeShelfItem(const QUrl &url)
{
    m_context.traceOperation("removeShelfItem"_L1);
    QList<QUrl> shelf = m_state->shelfItems();
    shelf.removeIf([&url](const QUrl &entry) { return sameFile(entry, url); });
    m_state->setShelfItems(shelf);
    persistShelf();
}

void FileShelfFeature::clearShelf()
{
    m_context.traceOperation("clearShelf"_L1);
    m_state->setShelfItems({});
    persistShelf();
}

void FileShelfFeature::persistShelf()
{
    QStringList paths;
    paths.reserve(m_state->shelfItems().size());
    for (const QUrl &entry : m_state->shelfItems())
        paths.append(entry.isLocalFile() ? entry.toLocalFile() : entry.toString());
    m_context.settings.set(SettingKeys::shelfItems, paths);
}

void FileShelfFeature::openShelfItem(const QUrl &url)
{
    m_context.traceOperation("openShelfItem"_L1);
    // Only the user's own files: an address from elsewhere could start any handler.
    const std::optional<QUrl> file = standardizedFile(url);
    if (!file) {
        qCWarning(lcShelf) << "not opened, not a local file:" << url.scheme();
        return;
    }
    if (!m_files().open(*file))
        qCWarning(lcShelf) << "no application opened" << file->toLocalFile();
}

void FileShelfFeature::revealShelfItem(const QUrl &url)
{
    m_context.traceOperation("revealShelfItem"_L1);
    const std::optional<QUrl> file = standardizedFile(url);
    if (!file) {
        qCWarning(lcShelf) << "not shown, not a local file:" << url.scheme();
        return;
    }
    m_files().reveal(*file);
}

void FileShelfFeature::copyShelfPaths(const QList<QUrl> &urls)
{
    m_context.traceOperation("copyShelfPaths"_L1);
    auto *data = new QMimeData;
    data->setUrls(urls);
    // The clipboard owns the data and drops what it held before.
    QGuiApplication::clipboard()->setMimeData(data);
}

QString FileShelfFeature::shareShelfItems(const QList<QUrl> &urls, bool airDrop)
{
    m_context.traceOperation("shareShelfItems"_L1);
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

void FileShelfFeature::setShelfLimit(qint64 limit)
{
    m_context.traceOperation("setShelfLimit"_L1);
    const WholeNumberSetting &key = SettingKeys::shelfLimit;
    const qint64 clamped = std::clamp(limit, key.low, key.high);
    m_state->setShelfLimit(clamped);
    m_context.settings.set(key, clamped);
    // Newest first: the oldest files leave the shelf; the files themselves stay.
    if (m_state->shelfItems().size() > clamped)
        m_state->setShelfItems(m_state->shelfItems().first(clamped));
    persistShelf();
}

#include "moc_FileShelfFeature.cpp"
