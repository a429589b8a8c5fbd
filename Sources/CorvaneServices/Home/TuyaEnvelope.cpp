#include "TuyaEnvelope.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<QJsonObject> envelope(QByteArrayView bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

std::optional<QJsonValue> TuyaEnvelope::successResult(QByteArrayView bytes)
{
    const std::optional<QJsonObject> object = envelope(bytes);
    if (!object || object->value(u"success"_s) != QJsonValue(true) || !object->contains(u"result"_s))
        return std::nullopt;
    return object->value(u"result"_s);
}

bool TuyaEnvelope::succeeded(QByteArrayView bytes)
{
    const std::optional<QJsonObject> object = envelope(bytes);
    return object && object->value(u"success"_s).toBool(false);
}

std::optional<QString> TuyaEnvelope::errorMessage(QByteArrayView bytes)
{
    const std::optional<QJsonObject> object = envelope(bytes);
    if (!object || object->value(u"success"_s) != QJsonValue(false))
        return std::nullopt;
    const QJsonValue message = object->value(u"msg"_s);
    if (message.isString())
        return message.toString();
    const QJsonValue code = object->value(u"code"_s);
    qint64 number = 0;
    if (code.isDouble() && std::trunc(code.toDouble()) == code.toDouble())
        number = code.toInteger(0);
    return u"Error "_s + QString::number(number);
}
