#pragma once

#include "CorvaneModels/AIUsage/AIUsageSnapshot.h"

#include <QtCore/QList>

#include <QCoro/QCoroTask>

/// Reads the usage meters of the coding assistants installed here.
class AIUsageService
{
public:
    virtual ~AIUsageService() = default;

    /// One snapshot per detected assistant; never fails. Calls run one after another.
    virtual QCoro::Task<QList<AIUsageSnapshot>> usage() = 0;

protected:
    AIUsageService() = default;
};
