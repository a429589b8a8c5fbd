#pragma once

#include <QtCore/QJsonValue>

/// Numbers read from the smart-home cloud, held inside what the system can compute with.
namespace TuyaNumbers {

/// A JSON number cut toward zero; numbers beyond the 64-bit range are held at its ends and a
/// value that is no finite number gives 0.
[[nodiscard]] qint64 truncated(const QJsonValue &number);
/// A real rounded to the nearest integer, halves away from zero, held inside the 64-bit range.
[[nodiscard]] qint64 rounded(double value);
/// Decimal places are held to 0…9, so a shown value never needs more digits than a 64-bit
/// number has.
[[nodiscard]] int scale(qint64 scale);

} // namespace TuyaNumbers
