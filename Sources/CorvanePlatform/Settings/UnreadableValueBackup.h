#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

class SettingsStore;

/// Keeps a copy of a stored value the model cannot read before it starts over without it, so
/// the next save does not destroy the user's only copy.
namespace UnreadableValueBackup {

/// Writes `value` to "<folder>/backups/<key>-<time>.json" (owner-only, atomically, never over
/// an existing file: a number is added instead). The written path, or none when writing failed.
std::optional<QString> write(const QString &folder, const QString &key, const QByteArray &value,
                             const QDateTime &now = QDateTime::currentDateTimeUtc());

/// The stored data under `key` when it is present: kept beside the settings file of `store`
/// (nothing for a store in memory only) and logged.
void keep(const SettingsStore &store, const QString &key);

} // namespace UnreadableValueBackup
