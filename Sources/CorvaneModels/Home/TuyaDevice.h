#pragma once

#include "TuyaValue.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

/// One device of the user's smart-home cloud project with its current data-point values.
struct TuyaDevice {
    QString id;
    QString name;
    bool online = false;
    QString category;          ///< the cloud's category code ("dj" for a light)
    std::optional<QString> uid; ///< the owning cloud user, when reported
    QMap<QString, TuyaValue> status;

    /// The data point that switches the device: the first of "switch_led", "switch_1",
    /// "switch", "switch_on" and "power" whose value is a Boolean.
    [[nodiscard]] std::optional<QString> switchCode() const;
    /// The power switch's value; none without a switch.
    [[nodiscard]] std::optional<bool> isOn() const;
    /// The symbol of the device's category; "house.fill" for any other.
    [[nodiscard]] QString symbol() const;
    /// The power switch codes, in the order they are tried.
    [[nodiscard]] static const QList<QString> &powerCodes();

    friend bool operator==(const TuyaDevice &, const TuyaDevice &) = default;
};
