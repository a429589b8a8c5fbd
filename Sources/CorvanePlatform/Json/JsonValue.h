#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QJsonValue>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

/// Readings of a loose JSON value where "absent" differs from "empty" or "zero", and the compact
/// text of a value that refuses what JSON cannot hold. For a message of fixed shape, declare
/// its fields and decode it through JsonCodec instead.
namespace Json {

[[nodiscard]] std::optional<QString> string(const QJsonValue &value);
[[nodiscard]] std::optional<double> number(const QJsonValue &value);
[[nodiscard]] std::optional<bool> boolean(const QJsonValue &value);
/// A whole, non-negative number below 2^63; none for anything else (-1, 2.5, "7", true).
[[nodiscard]] std::optional<qint64> wholeNumber(const QJsonValue &value);

/// Whether `value` is neither absent (undefined) nor null.
[[nodiscard]] inline bool hasValue(const QJsonValue &value)
{
    return !value.isNull() && !value.isUndefined();
}

/// `value` itself, with undefined (an absent member) as null, so that a member copied from
/// elsewhere is written as null rather than left out.
[[nodiscard]] QJsonValue orNull(const QJsonValue &value);

/// `value` with every object member named in `names` left out, at any depth; arrays and
/// other members keep their order and values.
[[nodiscard]] QJsonValue withoutMembers(const QJsonValue &value, const QSet<QString> &names);

/// Compact JSON as UTF-8, scalars included; none when a number in it is not finite or the
/// value is undefined.
[[nodiscard]] std::optional<QByteArray> compactText(const QJsonValue &value);
/// One JSON document, a scalar included ("1", "\"a\"", "null"); none when it is malformed.
[[nodiscard]] std::optional<QJsonValue> parseValue(QByteArrayView data);

} // namespace Json
