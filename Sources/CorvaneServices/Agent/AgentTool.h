#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

/// A desktop driver's tool that may be offered to the model.
struct AgentTool {
    QString name;
    QString description;
    QJsonValue schema; ///< the tool's input schema, exactly as the driver gave it

    /// The function declaration the model receives; the schema travels unchanged.
    [[nodiscard]] QJsonObject declaration() const;

    friend bool operator==(const AgentTool &, const AgentTool &) = default;
};
