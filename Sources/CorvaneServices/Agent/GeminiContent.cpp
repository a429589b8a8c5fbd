#include "GeminiContent.h"

#include "CorvanePlatform/Json/Json.h"

GeminiContent::Part GeminiContent::Part::read(const QJsonValue &part)
{
    return Json::decode<Part>(part).valueOr(Part());
}

GeminiContent GeminiContent::read(const QJsonValue &content)
{
    return Json::decode<GeminiContent>(content).valueOr(GeminiContent());
}
