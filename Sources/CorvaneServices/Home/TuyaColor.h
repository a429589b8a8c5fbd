#pragma once

#include "CorvaneModels/Home/TuyaValue.h"

#include <QtCore/QString>

/// A colour control of a device: hue in degrees as reported, saturation and brightness as
/// fractions of the device's full scale `maxSV` (255 or 1000).
struct TuyaColor {
    QString code;
    double hue = 0;
    double saturation = 1;
    double brightness = 1;
    qint64 maxSV = 1000;

    /// The colour to send on the device's scale; a brightness of 0.01 or less counts as 0.01,
    /// so a colour is never sent fully dark.
    [[nodiscard]] TuyaValue value(double hue, double saturation, double brightness) const;

    friend bool operator==(const TuyaColor &, const TuyaColor &) = default;
};
