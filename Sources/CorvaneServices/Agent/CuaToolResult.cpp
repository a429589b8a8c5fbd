#include "CuaToolResult.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"

using namespace Qt::StringLiterals;

namespace {

bool isImage(const QJsonValue &item)
{
    return item[u"type"_s] == QJsonValue(u"image"_s);
}

} // namespace

CuaToolResult CuaToolResult::read(const QJsonValue &result)
{
    return ReplyJson::decode<CuaToolResult>(result).valueOr(CuaToolResult());
}

QList<QJsonValue> CuaToolResult::images() const
{
    QList<QJsonValue> items;
    for (const QJsonValue &item : content.valueOr({}))
        if (isImage(item))
            items.append(item);
    return items;
}

QList<QJsonValue> CuaToolResult::others() const
{
    QList<QJsonValue> items;
    for (const QJsonValue &item : content.valueOr({}))
        if (!isImage(item))
            items.append(item);
    return items;
}
