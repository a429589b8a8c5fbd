/*
 * Wraps synchronous work as a pass step.
 */
#include "CorvaneFeatures/Kit/PassStep.h"

namespace {

QCoro::Task<void> stepDone()
{
    co_return;
}

} // namespace

PassStep PassStep::now(RefreshPass pass, int order, QList<ModuleID> modules, std::function<void()> work)
{
    return PassStep{
        .pass = pass,
        .order = order,
        .modules = std::move(modules),
        .run = [work = std::move(work)] {
            // Runs to its end before the task is made, so awaiting the step adds no wait.
            work();
            return stepDone();
        },
    };
}
