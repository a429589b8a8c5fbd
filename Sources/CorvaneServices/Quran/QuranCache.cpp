/*
 * Does the byte-level file work beneath the typed read() and write() templates. Both directions
 * get their path from filePath(), so an invalid key yields an empty path and stops before the disk
 * is touched.
 */
#include "QuranCache.h"

#include "CorvanePlatform/Files/AtomicFile.h"

#include <algorithm>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

/// Cached values are a surah text at most (a few hundred kilobytes); anything far larger is
/// not ours and is not read into memory.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

} // namespace

QuranCache::QuranCache()
    : QuranCache(defaultDirectory())
{
}

QuranCache::QuranCache(QString directory)
    : m_directory(std::move(directory))
{
}

QString QuranCache::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/com.corvane.native/quran"_s;
}

bool QuranCache::isValidKey(QStringView key)
{
    // Refusing a leading dot rules out "." and ".." while dots further in, as in "en.asad-2",
    // still pass.
    if (key.isEmpty() || key.size() > 64 || key.front() == u'.')
        return false;
    return std::all_of(key.begin(), key.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
            || c == u'-';
    });
}

QString QuranCache::filePath(QStringView key) const
{
    // Without the folder check, an empty directory would give a path at the file system's root,
    // such as "/surahs.json".
    if (!isValidKey(key) || m_directory.isEmpty())
        return {};
    return m_directory + u'/' + key.toString() + u".json"_s;
}

std::optional<QByteArray> QuranCache::readBytes(QStringView key) const
{
    const QString path = filePath(key);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return std::nullopt;
    // Asks for one byte beyond the limit, so a file that grew after the size check comes back too
    // long and is refused, not cut short.
    QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxFileBytes)
        return std::nullopt;
    return bytes;
}

bool QuranCache::writeBytes(const QByteArray &bytes, QStringView key) const
{
    const QString path = filePath(key);
    if (path.isEmpty())
        return false;
    // The result is not needed: if the folder cannot be made, the write below fails and gives
    // false.
    QDir().mkpath(m_directory);
    return AtomicFile::write(path, bytes).ok();
}
