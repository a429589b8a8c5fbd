#pragma once

#include <QtCore/QVariant>

#include <optional>

/// The kinds of value the settings store keeps, as QVariant types: qint64, double, bool,
/// QString, QVariantList, QVariantMap (text keys), QByteArray and QDateTime in UTC.
/// Lists and maps hold the same kinds.
namespace SettingsValue {

/// Lists and maps may nest this deep; deeper values could not be read back from the file.
inline constexpr int maxNesting = 100;

/// The value as one of the kept kinds (int -> qint64, float -> double, QStringList -> list of
/// texts, QVariantHash -> map, any date -> UTC), or none when it cannot be kept faithfully:
/// another type, a number that is not finite or not a 64-bit integer, a text that is not valid
/// UTF-16, an invalid or far-off date, or nesting beyond maxNesting.
[[nodiscard]] std::optional<QVariant> normalised(const QVariant &value);

/// Whether two kept values are of the same kind and equal: an integer 3 is not a double 3.0,
/// nor a Boolean true a number 1.
[[nodiscard]] bool isSame(const QVariant &a, const QVariant &b);

/// Whether a kept date of this many seconds since 1970 survives the file's representation.
[[nodiscard]] bool isStorableSeconds(double secondsSince1970);

} // namespace SettingsValue
