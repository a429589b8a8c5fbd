#include "TuyaReaders.h"

#include "TuyaEnvelope.h"

#include "CorvaneModels/Home/TuyaNumbers.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Longest token life taken from the cloud, so an absurd expiry cannot keep a token forever.
constexpr qint64 longestTokenSeconds = 30LL * 24 * 3600;

std::optional<QJsonObject> resultObject(QByteArrayView bytes)
{
    const std::optional<QJsonValue> result = TuyaEnvelope::successResult(bytes);
    if (!result || !result->isObject())
        return std::nullopt;
    return result->toObject();
}

std::optional<QJsonArray> resultObjects(QByteArrayView bytes)
{
    const std::optional<QJsonValue> result = TuyaEnvelope::successResult(bytes);
    if (!result || !result->isArray())
        return std::nullopt;
    const QJsonArray array = result->toArray();
    if (!std::all_of(array.begin(), array.end(), [](const QJsonValue &element) { return element.isObject(); }))
        return std::nullopt;
    return array;
}

bool isArrayOfObjects(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &element) { return element.isObject(); });
}

std::optional<TuyaDevice> device(const QJsonObject &object)
{
    const QJsonValue id = object.value(u"id"_s);
    if (!id.isString())
        return std::nullopt;
    TuyaDevice device;
    device.id = id.toString();
    device.name = object.value(u"name"_s).toString();
    if (device.name.isEmpty())
        device.name = device.id;
    device.online = object.value(u"online"_s).toBool(false);
    device.category = object.value(u"category"_s).toString();
    if (object.value(u"uid"_s).isString())
        device.uid = object.value(u"uid"_s).toString();
    const QJsonValue status = object.value(u"status"_s);
    if (isArrayOfObjects(status)) {
        for (const QJsonValue &entry : status.toArray()) {
            const QJsonObject point = entry.toObject();
            const QJsonValue code = point.value(u"code"_s);
            if (!code.isString() || !point.contains(u"value"_s) || device.status.contains(code.toString()))
                continue;
            if (std::optional<TuyaValue> value = TuyaValue::from(point.value(u"value"_s)))
                device.status.insert(code.toString(), *value);
        }
    }
    return device;
}

qint64 number(const QJsonObject &values, const QString &name, qint64 fallback)
{
    const QJsonValue value = values.value(name);
    return value.isDouble() ? TuyaNumbers::truncated(value) : fallback;
}

QList<TuyaFunction> points(const QJsonObject &result, const QString &member)
{
    QList<TuyaFunction> functions;
    const QJsonValue list = result.value(member);
    if (!isArrayOfObjects(list))
        return functions;
    for (const QJsonValue &entry : list.toArray()) {
        const QJsonObject point = entry.toObject();
        if (!point.value(u"code"_s).isString())
            continue;
        TuyaFunction function;
        function.code = point.value(u"code"_s).toString();
        function.type = fromRaw<TuyaPointType>(point.value(u"type"_s).toString()).value_or(TuyaPointType::other);
        QJsonObject values;
        const QJsonValue described = point.value(u"values"_s);
        if (described.isString()) {
            const QJsonDocument parsed = QJsonDocument::fromJson(described.toString().toUtf8());
            if (parsed.isObject())
                values = parsed.object();
        } else if (described.isObject()) {
            values = described.toObject();
        }
        function.min = number(values, u"min"_s, 0);
        function.max = number(values, u"max"_s, 0);
        // Decimal places beyond 9 cannot be shown from a 64-bit raw value.
        function.scale = TuyaNumbers::scale(number(values, u"scale"_s, 0));
        function.step = number(values, u"step"_s, 1);
        function.unit = values.value(u"unit"_s).toString();
        const QJsonValue range = values.value(u"range"_s);
        if (range.isArray()) {
            const QJsonArray options = range.toArray();
            if (std::all_of(options.begin(), options.end(), [](const QJsonValue &option) { return option.isString(); })) {
                for (const QJsonValue &option : options)
                    function.options.append(option.toString());
            }
        }
        functions.append(function);
    }
    return functions;
}

} // namespace

std::optional<TuyaToken> TuyaReaders::token(QByteArrayView bytes, const QDateTime &now)
{
    const std::optional<QJsonObject> result = resultObject(bytes);
    if (!result)
        return std::nullopt;
    const QJsonValue accessToken = result->value(u"access_token"_s);
    const QJsonValue expireTime = result->value(u"expire_time"_s);
    if (!accessToken.isString() || accessToken.toString().isEmpty() || !expireTime.isDouble())
        return std::nullopt;
    const qint64 seconds = std::clamp<qint64>(TuyaNumbers::truncated(expireTime), 0, longestTokenSeconds);
    return TuyaToken{accessToken.toString(), now.addSecs(seconds)};
}

std::optional<TuyaDevicePage> TuyaReaders::devicePage(QByteArrayView bytes)
{
    const std::optional<QJsonObject> result = resultObject(bytes);
    if (!result)
        return std::nullopt;
    TuyaDevicePage page;
    QJsonArray list;
    if (isArrayOfObjects(result->value(u"devices"_s)))
        list = result->value(u"devices"_s).toArray();
    else if (isArrayOfObjects(result->value(u"list"_s)))
        list = result->value(u"list"_s).toArray();
    for (const QJsonValue &entry : list) {
        if (std::optional<TuyaDevice> read = device(entry.toObject()))
            page.devices.append(*read);
    }
    page.hasMore = result->value(u"has_more"_s).toBool(false);
    if (result->value(u"last_row_key"_s).isString())
        page.lastRowKey = result->value(u"last_row_key"_s).toString();
    return page;
}

std::optional<TuyaSpec> TuyaReaders::dataPoints(QByteArrayView bytes)
{
    const std::optional<QJsonObject> result = resultObject(bytes);
    if (!result)
        return std::nullopt;
    return TuyaSpec{result->value(u"category"_s).toString(), points(*result, u"functions"_s),
                    points(*result, u"status"_s)};
}

std::optional<QList<TuyaHome>> TuyaReaders::homes(QByteArrayView bytes)
{
    const std::optional<QJsonArray> list = resultObjects(bytes);
    if (!list)
        return std::nullopt;
    QList<TuyaHome> homes;
    for (const QJsonValue &entry : *list) {
        const QJsonObject object = entry.toObject();
        const QJsonValue id = object.value(u"home_id"_s);
        QString text;
        if (id.isDouble())
            text = QString::number(TuyaNumbers::truncated(id));
        else if (id.isString())
            text = id.toString();
        else
            continue;
        homes.append({text, object.value(u"name"_s).toString()});
    }
    return homes;
}

std::optional<QList<TuyaScene>> TuyaReaders::scenes(QByteArrayView bytes, const QString &homeID)
{
    const std::optional<QJsonArray> list = resultObjects(bytes);
    if (!list)
        return std::nullopt;
    QList<TuyaScene> scenes;
    for (const QJsonValue &entry : *list) {
        const QJsonObject object = entry.toObject();
        if (object.value(u"enabled"_s) == QJsonValue(false) || !object.value(u"scene_id"_s).isString())
            continue;
        const QString id = object.value(u"scene_id"_s).toString();
        const QJsonValue name = object.value(u"name"_s);
        scenes.append({id, name.isString() ? name.toString() : id, homeID});
    }
    return scenes;
}
