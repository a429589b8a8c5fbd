#pragma once

#include <QtCore/QString>

#include <optional>

/// Where the agent's task stands.
enum class AgentRunState {
    idle,             ///< no task since start-up or since a new task was asked for
    running,          ///< a task is connecting, thinking or acting
    paused,           ///< a task waits: the composer is open or a task limit was reached
    awaitingApproval, ///< a task waits for the user to allow or refuse one action
    completed,        ///< the last task ended with the model's final answer
    cancelled,        ///< the last task was stopped
    failed,           ///< the last task, or the attempt to start one, failed
};

/// "idle", "running", "paused", "awaitingApproval", "completed", "cancelled", "failed".
[[nodiscard]] QString agentRunStateText(AgentRunState state);
/// The state of one of those texts; none for any other.
[[nodiscard]] std::optional<AgentRunState> agentRunStateFromText(QStringView text);
