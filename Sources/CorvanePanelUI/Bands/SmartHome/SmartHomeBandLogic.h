#pragma once

#include "SmartHomeBandContent.h"
#include "SmartHomeDeviceControls.h"

#include "CorvaneFeatures/SmartHome/SmartHomeState.h"

#include <QtCore/QCoreApplication>

/// What the smart-home band and its device controls show for the smart home's state: the
/// band's content, its tiles and scenes, and the controls of the selected device, which
/// SmartHomeBandModel and SmartHomeControlsModel hand to the views.
class SmartHomeBandLogic
{
    Q_DECLARE_TR_FUNCTIONS(SmartHomeBandLogic)

public:
    /// The band with the device `selectedID` selected (empty for none); empty without a state.
    [[nodiscard]] static SmartHomeBandContent content(const SmartHomeState *state, const QString &selectedID);
    /// The controls of device `deviceID`.
    [[nodiscard]] static SmartHomeDeviceControls controls(const SmartHomeState *state, const QString &deviceID);
    /// A level's text for the raw value `value`, cut toward zero, as the slider moves.
    [[nodiscard]] static QString levelText(const SmartHomeState *state, const QString &deviceID, const QString &code,
                                           double value);
};
