#pragma once

#include <QtCore/QString>

/// A numeric control of a device (a slider) over raw values.
struct TuyaLevel {
    QString code;
    QString label;
    QString symbol;
    qint64 value = 0; ///< within min…max
    qint64 min = 0;
    qint64 max = 1;   ///< always above min
    qint64 step = 1;  ///< at least 1
    qint64 scale = 0; ///< decimal places of the shown value
    QString unit;
    bool showsPercent = false;

    /// A percentage of the range when `showsPercent`, else the scaled value and the unit.
    [[nodiscard]] QString display(qint64 raw) const;

    friend bool operator==(const TuyaLevel &, const TuyaLevel &) = default;
};
