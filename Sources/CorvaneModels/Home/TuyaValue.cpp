/*
 * Converts data-point values between the cloud's JSON and the variant kept here. Colours go out as
 * objects but are kept as text, so reading a status never yields a colour.
 */
#include "TuyaValue.h"

#include "TuyaNumbers.h"

#include "CorvanePlatform/Json/JsonValue.h"

#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

TuyaValue TuyaValue::statusForm() const
{
    const Color *color = asColor();
    if (!color)
        return *this;
    // The arguments are plain integers, so no escaping is needed: 120, 500 and 1000 give
    // {"h":120,"s":500,"v":1000}.
    return fromString(u"{\"h\":%1,\"s\":%2,\"v\":%3}"_s.arg(color->h).arg(color->s).arg(color->v));
}

QJsonValue TuyaValue::toJson() const
{
    if (const bool *on = asBool())
        return *on;
    if (const qint64 *number = asInt())
        return *number;
    if (const QString *text = asString())
        return *text;
    // The variant has four alternatives and three are ruled out above, so asColor is not null
    // here.
    const Color &color = *asColor();
    return QJsonObject{{u"h"_s, color.h}, {u"s"_s, color.s}, {u"v"_s, color.v}};
}

std::optional<TuyaValue> TuyaValue::from(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return fromBool(json.toBool());
    case QJsonValue::Double:
        return fromInt(TuyaNumbers::truncated(json));
    case QJsonValue::String:
        return fromString(json.toString());
    case QJsonValue::Object:
    case QJsonValue::Array:
        // A device's own structure, kept as its compact text.
        if (const std::optional<QByteArray> text = Json::compactText(json))
            return fromString(QString::fromUtf8(*text));
        return std::nullopt;
    // Null and undefined values end here.
    default:
        return std::nullopt;
    }
}
