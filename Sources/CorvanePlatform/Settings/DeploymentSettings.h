#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

/// Settings of a deployment, not of the user: a JSON object in
/// "com.corvane.native/deployment.json" under the XDG data folders (the first one found), put
/// there by whoever packages Corvane. The build has no values of its own.
namespace DeploymentSettings {

/// The file searched for, relative to each XDG data folder.
inline constexpr QStringView relativePath = u"com.corvane.native/deployment.json";
/// Larger files are not read.
inline constexpr qint64 maxFileBytes = 64 * 1024;

/// The value under `key` in the file at `filePath`, as JSON gives it; invalid when the file is
/// missing, too large, not a JSON object or has no such key.
[[nodiscard]] QVariant valueIn(const QString &filePath, const QString &key);
/// The value under `key` in the deployment file found now.
[[nodiscard]] QVariant value(const QString &key);

} // namespace DeploymentSettings
