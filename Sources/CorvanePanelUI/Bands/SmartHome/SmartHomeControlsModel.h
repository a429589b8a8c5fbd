#pragma once

#include "SmartHomeDeviceControls.h"

#include "CorvaneFeatures/SmartHome/SmartHomeState.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The view model of one smart-home device's controls, following the smart home's state.
class SmartHomeControlsModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SmartHomeState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(QString deviceID READ deviceID WRITE setDeviceID NOTIFY changed FINAL)
    /// Empty for an unknown device or without a state.
    Q_PROPERTY(SmartHomeDeviceControls controls READ controls NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] SmartHomeState *state() const { return m_state.get(); }
    void setState(SmartHomeState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString deviceID() const { return m_deviceID; }
    void setDeviceID(const QString &id) { if (storeInput(m_deviceID, id)) refresh(); }
    [[nodiscard]] SmartHomeDeviceControls controls() const { return m_controls; }

    /// The text of the level `code` at the raw value `value`, cut toward zero, as its slider
    /// moves; empty for a code that is no level of the device.
    Q_INVOKABLE [[nodiscard]] QString levelText(const QString &code, double value) const;

protected:
    void recompute() override;

private:
    FollowedInput<SmartHomeState> m_state;
    QString m_deviceID;
    SmartHomeDeviceControls m_controls;
};
