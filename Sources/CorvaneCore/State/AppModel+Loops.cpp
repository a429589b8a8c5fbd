// The system, module and store loops, the update checks and the wake handling. Placeholders:
// each reports its name to the operation trace and ends.
#include "AppModel.h"

using namespace Qt::StringLiterals;

void AppModel::startUpdateChecks()
{
    trace("startUpdateChecks"_L1);
}

void AppModel::handleWake()
{
    trace("handleWake"_L1);
}

QCoro::Task<void> AppModel::systemLoop(CancellationToken)
{
    trace("systemLoop"_L1);
    co_return;
}

QCoro::Task<void> AppModel::moduleLoop(CancellationToken)
{
    trace("moduleLoop"_L1);
    co_return;
}

QCoro::Task<void> AppModel::storeLoop(CancellationToken)
{
    trace("storeLoop"_L1);
    co_return;
}
