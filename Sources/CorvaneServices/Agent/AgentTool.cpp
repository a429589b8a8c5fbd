#include "AgentTool.h"

using namespace Qt::StringLiterals;

AgentJSON AgentTool::declaration() const
{
    return AgentJSON{{u"name"_s, name}, {u"description"_s, description}, {u"parametersJsonSchema"_s, schema}};
}
