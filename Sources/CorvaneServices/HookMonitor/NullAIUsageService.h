#pragma once

#include "AIUsageService.h"

/// Stands in for the usage reader until the real one is built: it detects no assistant.
class NullAIUsageService final : public AIUsageService
{
public:
    QCoro::Task<QList<AIUsageSnapshot>> usage() override { co_return QList<AIUsageSnapshot>(); }
};
