#pragma once

#include "ReadinessReport.h"

#include <QCoro/QCoroTask>

/// Reads what the desktop offers the panel. Each check asks afresh; nothing is cached, so a
/// service started meanwhile shows at the next check.
class ReadinessProvider
{
public:
    virtual ~ReadinessProvider() = default;

    /// The desktop as it stands now. Never fails: an unreachable bus reads as "not there".
    virtual QCoro::Task<ReadinessReport> check() = 0;
};
