#include "JsonSchemaKeys.h"

#include <QtCore/QJsonArray>

using namespace Qt::StringLiterals;

namespace Json {

bool fitsSchemaKeys(const QJsonObject &object, const QJsonValue &schema)
{
    // A schema is open by nature: walking it is the check.
    const QJsonObject properties = schema[u"properties"_s].toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (!properties.contains(it.key()))
            return false;
    for (const QJsonValue required : schema[u"required"_s].toArray())
        if (required.isString() && !object.contains(required.toString()))
            return false;
    return true;
}

} // namespace Json
