#pragma once

#include <QtCore/QDateTime>

#include <limits>

/// Small values that fixtures are written in.

/// An ISO 8601 date and time ("2024-03-10T09:00:00Z", milliseconds optional) as UTC; invalid
/// when the text is not one.
inline QDateTime utc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC();
}

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
