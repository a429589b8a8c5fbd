#pragma once

/// The computer-use agent's session. The model owns one for the whole run and keeps it
/// enabled exactly while the agent module is.
class ComputerAgentSession
{
public:
    virtual ~ComputerAgentSession() = default;

    [[nodiscard]] virtual bool isEnabled() const = 0;
    /// Every false cancels a running agent task; every call tells the session's configuration
    /// changed.
    virtual void setEnabled(bool enabled) = 0;

protected:
    ComputerAgentSession() = default;
};
