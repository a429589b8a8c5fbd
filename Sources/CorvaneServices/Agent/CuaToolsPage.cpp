#include "CuaToolsPage.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"

CuaToolsPage CuaToolsPage::read(const QJsonValue &page)
{
    return ReplyJson::decode<CuaToolsPage>(page).valueOr(CuaToolsPage());
}

QList<AgentTool> CuaToolsPage::usableTools() const
{
    QList<AgentTool> usable;
    for (const QJsonValue &item : tools.valueOr({})) {
        const Entry entry = ReplyJson::decode<Entry>(item).valueOr(Entry());
        if (!entry.name.value || !entry.inputSchema.value)
            continue;
        const QString &name = *entry.name.value;
        usable.append(AgentTool{name, entry.description.valueOr(name), *entry.inputSchema.value});
    }
    return usable;
}
