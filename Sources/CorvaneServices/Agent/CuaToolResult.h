#pragma once

#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>

#include <tuple>

/// What the agent reads of a desktop driver's tool result; the result itself goes on to the
/// model as the driver gave it. A member of another type than expected counts as absent.
struct CuaToolResult {
    Json::Lenient<bool> isError;
    Json::Lenient<QJsonObject> structuredContent;
    Json::Lenient<QList<QJsonValue>> content;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("isError", &CuaToolResult::isError),
                          Json::fieldOr("structuredContent", &CuaToolResult::structuredContent),
                          Json::fieldOr("content", &CuaToolResult::content)};
    }

    /// The readable members of `result`; none for a result that is no object.
    [[nodiscard]] static CuaToolResult read(const QJsonValue &result);

    [[nodiscard]] bool failed() const { return isError.value == true; }
    /// The content items that are pictures ({"type": "image", …}), in order.
    [[nodiscard]] QList<QJsonValue> images() const;
    /// The content items that are not pictures, in order.
    [[nodiscard]] QList<QJsonValue> others() const;
};
