#include "AgentTool.h"

#include "CorvanePlatform/Json/JsonValue.h"

using namespace Qt::StringLiterals;

QJsonObject AgentTool::declaration() const
{
    return QJsonObject{{u"name"_s, name}, {u"description"_s, description}, {u"parametersJsonSchema"_s, Json::orNull(schema)}};
}
