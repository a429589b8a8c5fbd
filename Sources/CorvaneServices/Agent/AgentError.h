#pragma once

#include "AgentFailure.h"

#include <QtCore/QString>

/// Why an agent operation gave no result: a failure in the agent's own words, the caller's
/// cancellation, or another fault (a process that could not start, a value that could not be
/// encoded) whose detail is for diagnostics only, never shown as it stands.
struct AgentError {
    enum class Kind { Failure, Cancelled, Other };

    Kind kind = Kind::Cancelled;
    QString message; ///< the sentence of a failure, the detail of another fault

    [[nodiscard]] static AgentError failure(const QString &sentence) { return {Kind::Failure, sentence}; }
    [[nodiscard]] static AgentError failure(const AgentFailure &failure) { return {Kind::Failure, failure.message}; }
    [[nodiscard]] static AgentError cancelled() { return {Kind::Cancelled, {}}; }
    [[nodiscard]] static AgentError other(const QString &detail) { return {Kind::Other, detail}; }

    [[nodiscard]] bool isCancelled() const { return kind == Kind::Cancelled; }

    friend bool operator==(const AgentError &, const AgentError &) = default;
};
