#pragma once

#include <QtCore/QString>

#include <optional>

/// The business cards' and the analytics band's number texts in the user's locale, through
/// ICU (Qt cannot name another currency's symbol nor write compact numbers).
namespace BusinessNumbers {

/// US dollars of an amount in cents: 2 fraction digits unless it is whole dollars
/// ("$1,234.56", "$1,200", "$0.05" in American English).
[[nodiscard]] QString dollars(qint64 cents);
/// An amount in the ISO 4217 currency `code` with exactly 2 fraction digits; the plain number
/// when the code is no currency.
[[nodiscard]] QString currency(double amount, const QString &code);
/// A whole number with the locale's grouping ("1,200").
[[nodiscard]] QString grouped(qint64 value);
/// A whole number in compact notation ("1.2K", "1.2M").
[[nodiscard]] QString compact(qint64 value);
/// A percentage of `percent` with exactly 2 fraction digits ("1.50%").
[[nodiscard]] QString percent(double percent);
/// A real number without fraction digits, rounded, with the locale's grouping.
[[nodiscard]] QString whole(double value);
/// `value` × 100 rounded half away from zero; none when it is not finite or would not fit a
/// 64-bit integer.
[[nodiscard]] std::optional<qint64> cents(double value);
/// `value` rounded to a whole number, halves away from zero.
[[nodiscard]] qint64 roundHalfAway(double value);

} // namespace BusinessNumbers
