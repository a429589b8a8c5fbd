#pragma once

#include <QtCore/QStringView>

#include <optional>

/// Numbers that services send as text, read as C's strtod reads them in the C locale, whatever
/// the user's locale is: sign, exponent, "inf", "nan" and hexadecimal included; no leading
/// blank, no thousands separator, nothing left over.
namespace CNumber {

/// The number `text` is as a whole, or nothing.
[[nodiscard]] std::optional<double> read(QStringView text);
/// The same, but only a finite number: "inf" and "nan" give nothing.
[[nodiscard]] std::optional<double> finite(QStringView text);

} // namespace CNumber
