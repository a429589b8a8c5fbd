#include "AgentCall.h"

using namespace Qt::StringLiterals;

Expected<AgentCall, AgentFailure> AgentCall::fromFunctionCall(const AgentJSON &json)
{
    const std::optional<QString> name = json[u"name"_s].string();
    const AgentJSON &arguments = json[u"args"_s];
    if (!json.object() || !name || !arguments.object())
        return AgentFailure{u"The model returned an invalid tool call. No action was taken."_s};
    return AgentCall{*name, arguments, json[u"id"_s].string()};
}

AgentJSON AgentCall::response(const AgentJSON &result) const
{
    AgentJSON::Object answer{{u"name"_s, name}, {u"response"_s, result}};
    if (id)
        answer.insert(u"id"_s, *id);
    return AgentJSON{{u"functionResponse"_s, answer}};
}
