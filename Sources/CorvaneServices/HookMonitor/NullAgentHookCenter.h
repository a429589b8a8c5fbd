#pragma once

#include "AgentHookCenter.h"

/// Stands in for the hook centre until the real one is built: it keeps the flag, listens nowhere.
class NullAgentHookCenter final : public AgentHookCenter
{
public:
    [[nodiscard]] bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

private:
    bool m_enabled = false;
};
