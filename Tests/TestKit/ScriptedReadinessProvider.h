#pragma once

#include "CorvaneServices/Desktop/ReadinessProvider.h"

#include <functional>
#include <utility>

/// A desktop whose offer the test decides: each check answers with what `answer` gives then.
class ScriptedReadinessProvider final : public ReadinessProvider
{
public:
    explicit ScriptedReadinessProvider(std::function<ReadinessReport()> answer)
        : m_answer(std::move(answer))
    {
    }

    QCoro::Task<ReadinessReport> check() override { co_return m_answer(); }

private:
    std::function<ReadinessReport()> m_answer;
};
