#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QStringView>

#include <optional>

/// Reading the fields of the assistants' log lines, the same way for every log.
namespace LogFields {

/// An internet date-time with a fraction of a second and a zone ("Z" or an offset with a
/// colon): "2025-01-02T03:04:05.678Z". Without a fraction it does not count.
[[nodiscard]] std::optional<QDateTime> timestamp(const QJsonValue &value);

/// The line as a JSON object; invalid UTF-8 is replaced first, as for the log decoded whole.
[[nodiscard]] std::optional<QJsonObject> object(QByteArrayView line);

/// A JSON number as a whole number, its fraction dropped, held within 64 bits; 0 for anything
/// else.
[[nodiscard]] qint64 wholeNumber(const QJsonValue &value);

/// A JSON number that is a whole number; none for a fraction or anything else.
[[nodiscard]] std::optional<qint64> integer(const QJsonValue &value);

/// `a + b`, held at the ends of the 64-bit range instead of overflowing.
[[nodiscard]] qint64 saturatingAdd(qint64 a, qint64 b);

} // namespace LogFields
