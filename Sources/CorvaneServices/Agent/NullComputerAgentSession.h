#pragma once

#include "ComputerAgentSession.h"

/// Stands in for the agent session until the real one is built: it keeps the flag, runs nothing.
class NullComputerAgentSession final : public ComputerAgentSession
{
public:
    [[nodiscard]] bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

private:
    bool m_enabled = false;
};
