#pragma once

/// Receives the coding assistants' hook events. The model owns one for the whole run and keeps
/// it enabled exactly while the agent-status module is.
class AgentHookCenter
{
public:
    virtual ~AgentHookCenter() = default;

    [[nodiscard]] virtual bool isEnabled() const = 0;
    /// A change to true starts the loopback hook server, a change to false stops it; the
    /// current value again does nothing more.
    virtual void setEnabled(bool enabled) = 0;

protected:
    AgentHookCenter() = default;
};
