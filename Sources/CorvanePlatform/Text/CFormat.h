#pragma once

#include <QtCore/QString>

/// Numbers written as C's printf writes them in the C locale, whatever locale the application
/// runs in. Qt's own formatting (QString::number, QString::asprintf) rounds a decimal tie
/// away from zero; printf rounds the exact binary value, so a tie goes to the even digit:
/// 292.25 with one decimal is "292.2", 1.0625 with three is "1.062".
namespace CFormat {

/// `value` as "%.*f" with `decimals` digits after a full stop (0 to 40): a leading minus for
/// negative values (-0.0 included), no grouping; "nan", "-nan", "inf", "-inf" as printf gives them.
[[nodiscard]] QString fixed(double value, int decimals);

} // namespace CFormat
