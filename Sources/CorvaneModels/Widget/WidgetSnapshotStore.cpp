#include "WidgetSnapshotStore.h"

#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>


using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcWidgetSnapshot, "Widgets")

namespace {

constexpr QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

namespace WidgetSnapshotStore {

bool prepareDirectory(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        const QDir parent = info.absoluteDir();
        if (!parent.exists() && !QDir().mkpath(parent.absolutePath()))
            return false;
        if (!QDir().mkdir(info.absoluteFilePath(), privateFolder) && !QFileInfo(path).isDir())
            return false;
        return true;
    }
    if (!info.isDir())
        return false;
    // The "User" flags repeat the owner's for the running user; only the mode bits count.
    const QFile::Permissions mode = info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    if (mode != privateFolder)
        QFile::setPermissions(path, privateFolder);
    return true;
}

QString directory(const QString &dataHome)
{
    return QDir::cleanPath(dataHome + u'/' + relativeDirectory);
}

QString directory()
{
    return directory(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::optional<QByteArray> encode(const WidgetSnapshot &snapshot)
{
    QByteArray bytes = Json::encodeBytes(snapshot);
    if (bytes.isEmpty())
        return std::nullopt;
    // A "/" only occurs inside strings in compact JSON: the keys hold none.
    bytes.replace("/", "\\/");
    return bytes;
}

std::optional<WidgetSnapshot> decode(QByteArrayView bytes)
{
    Json::Result<WidgetSnapshot> snapshot = Json::decodeBytes<WidgetSnapshot>(bytes);
    if (!snapshot)
        return std::nullopt;
    return std::move(snapshot).value();
}

std::optional<WidgetSnapshot> read(const QString &directory)
{
    const QString path = directory + u'/' + snapshotFile;
    // Only a regular file: opening a pipe planted in its place would block the reader.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(maxFileSize + 1);
    if (bytes.size() > maxFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decode(bytes);
}

std::optional<WidgetSnapshot> read()
{
    return read(directory());
}

bool write(const QByteArray &data, const QString &directory)
{
    if (!prepareDirectory(directory))
        return false;
    // The temporary file takes the permissions of a file it replaces; this one stays private.
    AtomicFile::Options options;
    options.permissions = privateFile;
    const AtomicFile::Result written = AtomicFile::write(directory + u'/' + snapshotFile, data, options);
    if (!written)
        qCWarning(lcWidgetSnapshot) << "snapshot not written, the widgets keep the last one:" << written.error;
    return written.ok();
}

bool write(const QByteArray &data)
{
    return write(data, directory());
}

std::optional<QByteArray> write(const WidgetSnapshot &snapshot, const QString &directory)
{
    std::optional<QByteArray> bytes = encode(snapshot);
    if (!bytes || !write(*bytes, directory))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> write(const WidgetSnapshot &snapshot)
{
    return write(snapshot, directory());
}

QUrl artworkURL(const QString &directory)
{
    return QUrl::fromLocalFile(directory + u'/' + artworkFile);
}

QUrl artworkURL()
{
    return artworkURL(directory());
}

} // namespace WidgetSnapshotStore
