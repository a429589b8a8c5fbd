#pragma once

#include "CorvaneModels/System/BatterySnapshot.h"

#include <QtCore/QObject>

#include <optional>

/// The power supply: the current battery reading and a signal for every change of it.
class PowerSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Begins watching; false when changes cannot be followed. Emits started() once the
    /// first reading is known.
    virtual bool start() = 0;
    /// The latest reading; none without a battery.
    [[nodiscard]] virtual std::optional<BatterySnapshot> battery() const = 0;

Q_SIGNALS:
    void started();
    void changed();
};
