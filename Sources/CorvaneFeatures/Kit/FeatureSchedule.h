#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

/// The refreshes a feature may start outside its own steps: a module's data, everything, one
/// sample of the machine. The composition root runs them over every feature's declared steps
/// (Feature::refreshes()); each starts its work and returns.
class FeatureSchedule
{
public:
    /// Refreshes one module's data; whether the module is enabled is the caller's business.
    virtual void refresh(ModuleID module) = 0;
    /// Everything enabled modules show, the player and the machine's readings.
    virtual void refreshAll() = 0;
    /// One sample of the machine's readings.
    virtual void refreshSystem() = 0;
    /// Whether the battery has been read and no daemon tells its changes, so it must be read
    /// again on the module loop's pace.
    [[nodiscard]] virtual bool batteryUnfollowed() const = 0;

protected:
    ~FeatureSchedule() = default;
};
