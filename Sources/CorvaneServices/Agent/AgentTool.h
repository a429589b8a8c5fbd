#pragma once

#include "AgentJSON.h"

#include <QtCore/QString>

/// A desktop driver's tool that may be offered to the model.
struct AgentTool {
    QString name;
    QString description;
    AgentJSON schema; ///< the tool's input schema, exactly as the driver gave it

    /// The function declaration the model receives; the schema travels unchanged.
    [[nodiscard]] AgentJSON declaration() const;

    friend bool operator==(const AgentTool &, const AgentTool &) = default;
};
