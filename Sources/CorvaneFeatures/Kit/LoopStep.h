#pragma once

#include "CorvaneFeatures/Kit/LoopDue.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QCoro/QCoroTask>
#include <QtCore/QLatin1StringView>
#include <QtCore/QList>

#include <functional>
#include <optional>

/// One step of the module loop, which wakes only when one of its steps falls due.
struct LoopStep {
    /// Its name, as traces and tests know it ("weather").
    QLatin1StringView name;
    /// Its place in a pass: steps run by ascending order.
    int order = 0;
    /// The loop waits for it before the rest of its pass.
    bool awaited = false;
    /// It fetches from the network: while the machine is known to be offline it is not run.
    bool fetches = false;
    /// It is not due while none of these modules is on; with none named, it is judged always.
    QList<ModuleID> modules;
    /// When it falls due; `sinceLastRun` is how long ago it last ran, in seconds of the loop's
    /// clock (none before its first run).
    std::function<LoopDue(std::optional<double> sinceLastRun)> due;
    std::function<QCoro::Task<void>()> run;
};
