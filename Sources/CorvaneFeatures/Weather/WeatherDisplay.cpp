/*
 * Turns a condition code into a symbol name or a word, and a Celsius temperature into whole
 * degrees. Symbol and word come from the same row of one table, so they cannot disagree about a
 * code.
 */
#include "WeatherDisplay.h"

#include <QtCore/QLatin1StringView>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Both fields are views of string literals, which last as long as the program, so a row can be
// returned by value.
struct ConditionRow {
    QLatin1StringView word;
    QLatin1StringView symbol;
};

/// Codes numbered as the WMO weather interpretation codes; any other integer is "Cloudy".
ConditionRow conditionRow(qint64 code)
{
    switch (code) {
    case 0:
        return {"Clear"_L1, "sun.max.fill"_L1};
    case 1:
        return {"Mostly clear"_L1, "sun.max"_L1};
    case 2:
        return {"Partly cloudy"_L1, "cloud.sun.fill"_L1};
    case 3:
        return {"Overcast"_L1, "cloud.fill"_L1};
    case 45:
    case 48:
        return {"Foggy"_L1, "cloud.fog.fill"_L1};
    case 51:
    case 53:
    case 55:
    case 56:
    case 57:
        return {"Drizzle"_L1, "cloud.drizzle.fill"_L1};
    case 61:
    case 63:
    case 65:
    case 66:
    case 67:
        return {"Rain"_L1, "cloud.rain.fill"_L1};
    case 71:
    case 73:
    case 75:
    case 77:
        return {"Snow"_L1, "cloud.snow.fill"_L1};
    case 80:
    case 81:
    case 82:
        return {"Showers"_L1, "cloud.rain.fill"_L1};
    case 85:
    case 86:
        return {"Snow showers"_L1, "cloud.snow.fill"_L1};
    case 95:
    case 96:
    case 99:
        return {"Storms"_L1, "cloud.bolt.rain.fill"_L1};
    default:
        return {"Cloudy"_L1, "cloud.fill"_L1};
    }
}

} // namespace

namespace WeatherDisplay {

QString symbol(qint64 code)
{
    return conditionRow(code).symbol;
}

QString condition(qint64 code)
{
    return conditionRow(code).word;
}

qint64 displayTemp(double celsius, bool useFahrenheit)
{
    // For example, 21.5 °C becomes 70.7 °F and shows as 71, while -2.5 kept in Celsius shows as
    // -3.
    const double degrees = useFahrenheit ? celsius * 9 / 5 + 32 : celsius;
    // Has to come before the range tests: comparisons with NaN are false, so it would pass both
    // and reach the cast.
    if (std::isnan(degrees))
        return 0;
    // std::round halves away from zero; converting past qint64's range is undefined, so clamp.
    const double rounded = std::round(degrees);
    constexpr double limit = 0x1p63; // 2^63: the first double past qint64's largest value
    // Inclusive, because 2^63 itself is one more than qint64 can hold.
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    // Strict, because -2^63 is exactly qint64's smallest value and converts correctly.
    if (rounded < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

} // namespace WeatherDisplay
