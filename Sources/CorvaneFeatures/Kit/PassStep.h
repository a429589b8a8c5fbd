#pragma once

#include "CorvaneFeatures/Kit/RefreshPass.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>

#include <functional>

/// One refresh a pass runs.
struct PassStep {
    RefreshPass pass = RefreshPass::all;
    /// Its place among the pass's steps: they run by ascending order.
    int order = 0;
    /// It runs while one of these modules is on; with none, always. For RefreshPass::module,
    /// the modules whose refresh it is.
    QList<ModuleID> modules;
    /// The work; passes that go one step after another wait for it.
    std::function<QCoro::Task<void>()> run;

    /// A step whose work is done when `work` returns.
    static PassStep now(RefreshPass pass, int order, QList<ModuleID> modules, std::function<void()> work);
};
