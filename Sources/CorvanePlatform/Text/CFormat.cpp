#include "CFormat.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace CFormat {

QString fixed(double value, int decimals)
{
    // to_chars with a precision is specified as printf in the C locale: exact digits, ties
    // to even, and it never reads the process's locale.
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed,
                                       std::clamp(decimals, 0, 40));
    if (written.ec != std::errc())
        return {};
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}

} // namespace CFormat
