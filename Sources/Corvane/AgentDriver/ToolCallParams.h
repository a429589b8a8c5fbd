#pragma once

#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <tuple>

/// The parameters of a "tools/call" request, {"name": …, "arguments": {…}}. A member of
/// another type counts as absent: an unnamed tool is unknown, missing arguments are none.
struct ToolCallParams {
    Json::Lenient<QString> name;
    Json::Lenient<QJsonObject> arguments;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("name", &ToolCallParams::name),
                          Json::fieldOr("arguments", &ToolCallParams::arguments)};
    }
};
