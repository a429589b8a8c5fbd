/*
 * Turns a model reply part into a checked call, and a tool's result back into the part that
 * answers it.
 */
#include "AgentCall.h"

#include "CorvanePlatform/Json/JsonValue.h"

using namespace Qt::StringLiterals;

Expected<AgentCall, AgentFailure> AgentCall::fromFunctionCall(const QJsonValue &json)
{
    const std::optional<QString> name = Json::string(json[u"name"_s]);
    const QJsonValue arguments = json[u"args"_s];
    // Checked after the lookups: indexing a value that is no object yields undefined, so a
    // malformed reply ends here.
    if (!json.isObject() || !name || !arguments.isObject())
        return AgentFailure{u"The model returned an invalid tool call. No action was taken."_s};
    return AgentCall{*name, arguments, Json::string(json[u"id"_s])};
}

QJsonObject AgentCall::response(const QJsonValue &result) const
{
    QJsonObject answer{{u"name"_s, name}, {u"response"_s, Json::orNull(result)}};
    if (id)
        answer.insert(u"id"_s, *id);
    return QJsonObject{{u"functionResponse"_s, answer}};
}
