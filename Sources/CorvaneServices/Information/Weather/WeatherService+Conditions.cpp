// Reading the forecast's symbol codes: pure functions of their arguments.

#include "WeatherService.h"

using namespace Qt::StringLiterals;

qint64 WeatherService::code(QStringView symbol)
{
    // QString::toLower() is Unicode case mapping, whatever the user's locale.
    const QString text = symbol.toString().toLower();
    if (text.startsWith("clearsky"_L1))
        return 0;
    if (text.startsWith("fair"_L1))
        return 1;
    if (text.startsWith("partlycloudy"_L1))
        return 2;
    if (text.contains("fog"_L1))
        return 45;
    if (text.contains("thunder"_L1))
        return 95;
    if (text.contains("snow"_L1) || text.contains("sleet"_L1))
        return 71;
    if (text.contains("rain"_L1))
        return text.contains("showers"_L1) ? 80 : 63;
    return 3;
}
