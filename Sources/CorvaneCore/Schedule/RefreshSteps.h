#pragma once

#include "CorvaneFeatures/Kit/FeatureRefresh.h"

#include <QtCore/QList>

#include <functional>

class FeatureSet;

/// Every feature's declared refreshes (Feature::refreshes()), gathered once and sorted: the
/// steps of each pass and loop by their order, ties in the registration list's order.
class RefreshSteps
{
public:
    /// Whether a module is switched on, as the steps' modules are judged.
    using ModuleOn = std::function<bool(ModuleID)>;

    RefreshSteps(const FeatureSet &features, ModuleOn on);

    /// The steps of `pass`, in order.
    [[nodiscard]] QList<PassStep> pass(RefreshPass pass) const;
    [[nodiscard]] const QList<LoopStep> &moduleLoop() const { return m_moduleLoop; }
    [[nodiscard]] const QList<SystemStep> &systemLoop() const { return m_systemLoop; }
    [[nodiscard]] const QList<ReadingStep> &readings() const { return m_readings; }
    [[nodiscard]] const QList<LoopFollow> &moduleLoopFollows() const { return m_moduleFollows; }
    [[nodiscard]] const QList<LoopFollow> &systemLoopFollows() const { return m_systemFollows; }

    /// Whether `step` runs now: none of its modules named, or one of them on.
    [[nodiscard]] bool runs(const PassStep &step) const;
    [[nodiscard]] bool isOn(ModuleID module) const { return m_on(module); }

private:
    ModuleOn m_on;
    QList<PassStep> m_passes;
    QList<LoopStep> m_moduleLoop;
    QList<SystemStep> m_systemLoop;
    QList<ReadingStep> m_readings;
    QList<LoopFollow> m_moduleFollows;
    QList<LoopFollow> m_systemFollows;
};
