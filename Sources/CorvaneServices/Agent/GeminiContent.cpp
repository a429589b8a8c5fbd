#include "GeminiContent.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"

GeminiContent::Part GeminiContent::Part::read(const QJsonValue &part)
{
    return ReplyJson::decode<Part>(part).valueOr(Part());
}

GeminiContent GeminiContent::read(const QJsonValue &content)
{
    return ReplyJson::decode<GeminiContent>(content).valueOr(GeminiContent());
}
