#pragma once

#include <QtCore/QString>

/// Coordinates written the one way that request addresses and place keys use: the shortest
/// decimal text that reads back to the same double, a whole number keeping its ".0"
/// ("3.0", "101.6869"), magnitudes below 0.0001 or from 10^16 up in exponent form ("1e-05",
/// "1.5e+16"), "nan" and "inf" for the values that are no number.
namespace CoordinateText {

[[nodiscard]] QString of(double value);

} // namespace CoordinateText
