#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The television's state as last read.
struct TVStatus {
    Q_GADGET
    QML_VALUE_TYPE(tvStatus)
    Q_PROPERTY(bool isOn MEMBER isOn CONSTANT FINAL)
    /// The speaker volume; 0 when hasVolume is false.
    Q_PROPERTY(int volume READ volumeOrZero CONSTANT FINAL)
    Q_PROPERTY(bool hasVolume READ hasVolume CONSTANT FINAL)
    Q_PROPERTY(int maxVolume MEMBER maxVolume CONSTANT FINAL)
    Q_PROPERTY(bool muted MEMBER muted CONSTANT FINAL)

public:
    bool isOn = false; ///< the power status reads "active"
    std::optional<int> volume; ///< speaker volume; none when no reading came
    int maxVolume = 100;
    bool muted = false;

    [[nodiscard]] int volumeOrZero() const { return volume.value_or(0); }
    [[nodiscard]] bool hasVolume() const { return volume.has_value(); }

    friend bool operator==(const TVStatus &, const TVStatus &) = default;
};
