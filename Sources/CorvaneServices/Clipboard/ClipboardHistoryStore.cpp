#include "ClipboardHistoryStore.h"

#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

CORVANE_LOGGING_CATEGORY(lcClipboardHistory, "Clipboard")

using namespace Qt::StringLiterals;

namespace {

/// Twenty clips of 4,000 characters fit many times over; a larger file is no history of ours.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, ownerOnly | QFileDevice::ExeOwner);
}

} // namespace

QString ClipboardHistoryStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + u"/com.corvane.native/clipboard-history.json"_s;
}

QList<ClipboardClip> ClipboardHistoryStore::load(const QString &filePath)
{
    QFile file(filePath);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcClipboardHistory) << "load failed:" << file.errorString();
        return {};
    }
    if (file.size() > maxFileBytes) {
        qCWarning(lcClipboardHistory) << "load failed: the history file is too large:" << file.size() << "bytes";
        return {};
    }
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcClipboardHistory) << "load failed:" << file.errorString();
        return {};
    }
    // Damaged or of an older shape: silently empty, and the next save replaces it.
    return Json::decodeBytes<QList<ClipboardClip>>(bytes).valueOr({});
}

bool ClipboardHistoryStore::save(const QList<ClipboardClip> &clips, const QString &filePath)
{
    const QByteArray bytes = Json::encodeBytes(clips);
    if (bytes.isEmpty())
        return false; // a clip the stored form cannot hold; the stored list stays

    if (!makeFolder(QFileInfo(filePath).absolutePath())) {
        qCWarning(lcClipboardHistory) << "save failed: cannot make the folder of" << filePath;
        return false;
    }
    // Owner-only before the first byte is written, and whatever mode an older file had.
    AtomicFile::Options options;
    options.permissions = ownerOnly;
    if (const AtomicFile::Result written = AtomicFile::write(filePath, bytes, options); !written) {
        qCWarning(lcClipboardHistory).noquote() << "save failed:" << written.error << "(the stored history is kept)";
        return false;
    }
    return true;
}

void ClipboardHistoryStore::clear(const QString &filePath)
{
    QFile::remove(filePath);
}
