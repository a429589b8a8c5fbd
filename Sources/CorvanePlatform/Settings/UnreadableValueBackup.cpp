#include "CorvanePlatform/Settings/UnreadableValueBackup.h"

#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcValueBackup, "Settings")

namespace UnreadableValueBackup {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

/// A name under `folder` that nothing uses yet.
QString freshPath(const QDir &folder, const QString &stem)
{
    QString path = folder.filePath(stem + u".json"_s);
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = folder.filePath(stem + u'-' + QString::number(number) + u".json"_s);
    return path;
}

} // namespace

std::optional<QString> write(const QString &folder, const QString &key, const QByteArray &value, const QDateTime &now)
{
    QDir backups(folder);
    if (!backups.mkpath(u"backups"_s) || !backups.cd(u"backups"_s))
        return std::nullopt;
    const QString stem = key + u'-' + now.toUTC().toString(u"yyyyMMdd-HHmmss"_s);
    const QString path = freshPath(backups, stem);
    // The name was free a moment ago; a file that appeared since is not replaced.
    AtomicFile::Options options;
    options.permissions = ownerOnly;
    options.keepExisting = true;
    if (const AtomicFile::Result written = AtomicFile::write(path, value, options); !written) {
        qCWarning(lcValueBackup) << "could not write" << path << written.error;
        return std::nullopt;
    }
    return path;
}

void keep(const SettingsStore &store, const QString &key)
{
    const std::optional<QByteArray> data = store.data(key);
    if (!data || store.filePath().isEmpty())
        return;
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    if (const std::optional<QString> path = write(folder, key, *data))
        qCWarning(lcValueBackup) << "unreadable value of" << key << "kept in" << *path;
    else
        qCWarning(lcValueBackup) << "unreadable value of" << key << "could not be kept in" << folder;
}

} // namespace UnreadableValueBackup
