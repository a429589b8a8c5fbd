#pragma once

#include <QtCore/QString>

/// An extra on/off control for a Boolean data point other than the power switch.
struct TuyaToggle {
    QString code;
    QString label;
    bool value = false;

    friend bool operator==(const TuyaToggle &, const TuyaToggle &) = default;
};
