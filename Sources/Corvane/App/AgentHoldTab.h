#pragma once

#include "ShellAgent.h"

/// The hold-Tab gesture that opens the agent's composer. configure() installs the key watch
/// when the agent is enabled; stop() removes it.
///
/// This form keeps whether the watch would be installed; the key watch itself arrives with
/// the input layer.
class AgentHoldTab
{
public:
    explicit AgentHoldTab(ShellAgent &agent)
        : m_agent(agent)
    {
    }
    AgentHoldTab(const AgentHoldTab &) = delete;
    AgentHoldTab &operator=(const AgentHoldTab &) = delete;

    void configure() { m_installed = m_agent.isEnabled(); }
    void stop() { m_installed = false; }
    [[nodiscard]] bool isInstalled() const { return m_installed; }

private:
    ShellAgent &m_agent;
    bool m_installed = false;
};
