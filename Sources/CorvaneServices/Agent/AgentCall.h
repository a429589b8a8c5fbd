#pragma once

#include "AgentFailure.h"

#include "CorvanePlatform/Core/Expected.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <optional>

/// A tool call the model proposed.
struct AgentCall {
    QString name;
    QJsonValue arguments; ///< an object when built from a model reply
    std::optional<QString> id; ///< the model's call identifier, echoed in the response

    /// The call of a reply part's "functionCall" member: "name" a string and "args" an object
    /// (required even for a tool without arguments); a non-text "id" counts as none.
    [[nodiscard]] static Expected<AgentCall, AgentFailure> fromFunctionCall(const QJsonValue &json);

    /// The reply part that returns `result` to the model.
    [[nodiscard]] QJsonObject response(const QJsonValue &result) const;

    friend bool operator==(const AgentCall &, const AgentCall &) = default;
};
