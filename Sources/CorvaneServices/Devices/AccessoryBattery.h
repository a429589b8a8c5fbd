#pragma once

#include <QtCore/QString>

#include <optional>

/// A battery report of an accessory, matched to a paired device by its product name. Earbuds
/// report each side.
struct AccessoryBattery {
    QString product;
    std::optional<qint64> percent;
    std::optional<qint64> left;
    std::optional<qint64> right;

    friend bool operator==(const AccessoryBattery &, const AccessoryBattery &) = default;
};
