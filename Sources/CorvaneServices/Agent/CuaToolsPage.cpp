#include "CuaToolsPage.h"

#include "CorvanePlatform/Json/Json.h"

CuaToolsPage CuaToolsPage::read(const QJsonValue &page)
{
    return Json::decode<CuaToolsPage>(page).valueOr(CuaToolsPage());
}

QList<AgentTool> CuaToolsPage::usableTools() const
{
    QList<AgentTool> usable;
    for (const QJsonValue &item : tools.valueOr({})) {
        const Entry entry = Json::decode<Entry>(item).valueOr(Entry());
        if (!entry.name.value || !entry.inputSchema.value)
            continue;
        const QString &name = *entry.name.value;
        usable.append(AgentTool{name, entry.description.valueOr(name), *entry.inputSchema.value});
    }
    return usable;
}
