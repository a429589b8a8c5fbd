#pragma once

#include <QtCore/QString>

/// A failure the agent words itself: one English sentence, shown to the user unchanged.
struct AgentFailure {
    QString message;

    friend bool operator==(const AgentFailure &, const AgentFailure &) = default;
};
