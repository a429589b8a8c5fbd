#include "QuranTranslationText.h"

#include "CorvanePlatform/Json/JsonCodec.h"

#include <QtCore/QJsonObject>

QJsonValue QuranTranslationText::jsonEncode(const QuranTranslationText &value)
{
    QJsonObject json;
    for (auto it = value.texts.cbegin(); it != value.texts.cend(); ++it)
        json.insert(QString::number(it.key()), it.value());
    return json;
}

Json::Result<QuranTranslationText> QuranTranslationText::jsonDecode(const QJsonValue &json)
{
    if (!json.isObject())
        return Json::Detail::mismatch("an object", json);
    const QJsonObject object = json.toObject();
    QuranTranslationText out;
    out.texts.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        bool isNumber = false;
        const qint64 number = it.key().toLongLong(&isNumber);
        // Only plain decimal names, as written above: no sign, spaces or leading zeros.
        if (!isNumber || QString::number(number) != it.key())
            return Json::Detail::atKey(Json::Detail::mismatch("an ayah number", QJsonValue(it.key())), it.key());
        if (!it.value().isString())
            return Json::Detail::atKey(Json::Detail::mismatch("text", it.value()), it.key());
        out.texts.insert(number, it.value().toString());
    }
    return out;
}
