#pragma once

#include "TuyaControl.h"

#include "CorvaneModels/Home/TuyaDevice.h"
#include "CorvaneModels/Home/TuyaSpec.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// Turns a smart-home device and its data points into the controls the band offers and
/// into a one-line readout of its sensor readings. Pure functions of their arguments.
namespace TuyaControls {

/// One control or none per settable point of `spec`, in its order; the power switch and
/// housekeeping points (timers, scene data, …) get none.
[[nodiscard]] QList<TuyaControl> build(const TuyaDevice &device, const TuyaSpec &spec);
/// Temperature, humidity, power, position and battery as "21.5°C · 48%"; none without any.
[[nodiscard]] std::optional<QString> readout(const TuyaDevice &device, const std::optional<TuyaSpec> &spec);
/// The raw value with `scale` decimal places ("21.5" for 215 at scale 1); a plain integer
/// below scale 1. Places beyond 9 are shown as 9.
[[nodiscard]] QString format(qint64 value, qint64 scale);
/// A code as a label: "_" as spaces, each word capitalised ("child_lock" reads "Child Lock").
[[nodiscard]] QString defaultLabel(const QString &code);

} // namespace TuyaControls
