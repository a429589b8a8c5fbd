#pragma once

#include "SmartHomeControl.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The device controls' enumerations, known to QML as `SmartHomeDeviceControls` beside the
/// value type `smartHomeDeviceControls`.
class SmartHomeDeviceControlsEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SmartHomeDeviceControls)
    QML_UNCREATABLE("Only the enumerations of SmartHomeDeviceControls values.")

public:
    /// What the row holds: nothing for an unknown device, the line while the controls load, the
    /// controls, or the line saying the device is only switched or only reports readings.
    enum class Content { NoDevice, Loading, Controls, OnOff, Readings };
    Q_ENUM(Content)
};

/// The controls of one smart-home device, or why there are none.
struct SmartHomeDeviceControls {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeDeviceControls)
    /// Whether the device is known; nothing else is set when it is not.
    Q_PROPERTY(bool found MEMBER found CONSTANT FINAL)
    Q_PROPERTY(bool online MEMBER online CONSTANT FINAL)
    /// A SmartHomeDeviceControls.Content; see below.
    Q_PROPERTY(int content READ qmlContent CONSTANT FINAL)
    /// The line shown instead of controls.
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeControl> controls MEMBER controls CONSTANT FINAL)

public:
    using Content = SmartHomeDeviceControlsEnums::Content;

    bool found = false;
    bool online = false;
    Content content = Content::NoDevice;
    QString text;
    QList<SmartHomeControl> controls;

    // The enumerations as numbers for QML, compared with `SmartHomeDeviceControls.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlContent() const { return int(content); }

    friend bool operator==(const SmartHomeDeviceControls &, const SmartHomeDeviceControls &) = default;
};
