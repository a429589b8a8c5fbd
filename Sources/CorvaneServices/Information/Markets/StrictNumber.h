#pragma once

#include <QtCore/QStringView>

#include <optional>

/// Numbers written as text by a quote service, read the C library's way in the C locale:
/// sign, exponent, "inf", "nan" and hexadecimal included; no leading blank, no thousands
/// separator, nothing left over.
namespace StrictNumber {

/// The number `text` is as a whole, or nothing.
[[nodiscard]] std::optional<double> read(QStringView text);

} // namespace StrictNumber
