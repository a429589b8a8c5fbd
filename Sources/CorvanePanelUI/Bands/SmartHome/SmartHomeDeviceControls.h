#pragma once

#include "SmartHomeControl.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The controls of one smart-home device, or why there are none.
struct SmartHomeDeviceControls {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeDeviceControls)
    /// Whether the device is known; nothing else is set when it is not.
    Q_PROPERTY(bool found MEMBER found CONSTANT FINAL)
    Q_PROPERTY(bool online MEMBER online CONSTANT FINAL)
    /// "loading", "controls", "onOff" or "readings".
    Q_PROPERTY(QString content MEMBER content CONSTANT FINAL)
    /// The line shown instead of controls.
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeControl> controls MEMBER controls CONSTANT FINAL)

public:
    bool found = false;
    bool online = false;
    QString content;
    QString text;
    QList<SmartHomeControl> controls;

    friend bool operator==(const SmartHomeDeviceControls &, const SmartHomeDeviceControls &) = default;
};
