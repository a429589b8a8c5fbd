/*
 * Gathers the refresh steps the features declare into one list per kind, once, in the constructor.
 * The step lists are sorted there and not changed afterwards, so pass() only filters and its
 * result is already in order. Module switches are not stored: runs() and isOn() ask the given
 * function at each call, so a switch counts from the next question on.
 */
#include "RefreshSteps.h"

#include "CorvaneFeatures/Kit/FeatureSet.h"

#include <algorithm>

namespace {

template <typename Step>
void sortByOrder(QList<Step> &steps)
{
    // Stable: steps of one order keep the registration list's order.
    std::stable_sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) { return a.order < b.order; });
}

} // namespace

RefreshSteps::RefreshSteps(const FeatureSet &features, ModuleOn on)
    : m_on(std::move(on))
{
    features.forEach([this](Feature &feature) {
        FeatureRefresh declared = feature.refreshes();
        m_passes.append(declared.passes);
        m_moduleLoop.append(declared.moduleLoop);
        m_systemLoop.append(declared.systemLoop);
        m_readings.append(declared.readings);
        if (declared.followForModuleLoop)
            m_moduleFollows.append(std::move(declared.followForModuleLoop));
        if (declared.followForSystemLoop)
            m_systemFollows.append(std::move(declared.followForSystemLoop));
    });
    // The two follow lists are left unsorted, in the order the features were visited.
    sortByOrder(m_passes);
    sortByOrder(m_moduleLoop);
    sortByOrder(m_systemLoop);
    sortByOrder(m_readings);
}

QList<PassStep> RefreshSteps::pass(RefreshPass pass) const
{
    QList<PassStep> steps;
    std::copy_if(m_passes.cbegin(), m_passes.cend(), std::back_inserter(steps),
                 [pass](const PassStep &step) { return step.pass == pass; });
    return steps;
}

bool RefreshSteps::runs(const PassStep &step) const
{
    return step.modules.isEmpty()
        || std::any_of(step.modules.cbegin(), step.modules.cend(), [this](ModuleID module) { return m_on(module); });
}
