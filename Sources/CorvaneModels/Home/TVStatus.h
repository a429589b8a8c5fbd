#pragma once

#include "CorvaneModels/Qml/QmlValue.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The television's state as last read.
struct TVStatus {
    Q_GADGET
    QML_VALUE_TYPE(tvStatus)
    Q_PROPERTY(bool isOn MEMBER isOn CONSTANT FINAL)
    Q_PROPERTY(QVariant volume READ qmlVolume CONSTANT FINAL)
    Q_PROPERTY(int maxVolume MEMBER maxVolume CONSTANT FINAL)
    Q_PROPERTY(bool muted MEMBER muted CONSTANT FINAL)

    [[nodiscard]] QVariant qmlVolume() const { return QmlValue::toQml(volume); }

public:
    bool isOn = false; ///< the power status reads "active"
    std::optional<int> volume; ///< speaker volume; none when no reading came
    int maxVolume = 100;
    bool muted = false;

    friend bool operator==(const TVStatus &, const TVStatus &) = default;
};
