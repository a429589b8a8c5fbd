#pragma once

#include "SmartHomeBandContent.h"
#include "SmartHomeDeviceControls.h"

#include "CorvaneFeatures/SmartHome/SmartHomeState.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// What the smart-home band and its device controls show for the smart home's state,
/// as the singleton `SmartHomeBandLogic`: the band's content, its tiles and scenes, and the
/// controls of the selected device.
class SmartHomeBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The band with the device `selectedID` selected (empty for none).
    Q_INVOKABLE [[nodiscard]] static SmartHomeBandContent content(SmartHomeState *state, const QString &selectedID);
    /// The controls of device `deviceID`.
    Q_INVOKABLE [[nodiscard]] static SmartHomeDeviceControls controls(SmartHomeState *state, const QString &deviceID);
    /// A level's text for the raw value `value`, cut toward zero, as the slider moves.
    Q_INVOKABLE [[nodiscard]] static QString levelText(SmartHomeState *state, const QString &deviceID,
                                                       const QString &code, double value);
};
