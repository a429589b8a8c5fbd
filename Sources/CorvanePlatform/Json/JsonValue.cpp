#include "JsonValue.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>

namespace Json {

namespace {

bool isFinite(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return std::isfinite(value.toDouble());
    case QJsonValue::Array:
        for (const QJsonValue element : value.toArray())
            if (!isFinite(element))
                return false;
        return true;
    case QJsonValue::Object: {
        const QJsonObject members = value.toObject();
        for (auto it = members.constBegin(); it != members.constEnd(); ++it)
            if (!isFinite(it.value()))
                return false;
        return true;
    }
    default:
        return true;
    }
}

} // namespace

std::optional<QString> string(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<double> number(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<bool> boolean(const QJsonValue &value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // A number read from text as an exact integer counts by its double: 2^63 - 1 becomes 2^63
    // and is refused like any number from 2^63 up.
    const double number = value.toDouble();
    // 2^63 is exact as a double; everything below it converts without overflow.
    if (!(number >= 0.0) || number >= 9223372036854775808.0 || std::trunc(number) != number)
        return std::nullopt;
    return qint64(number);
}

QJsonValue orNull(const QJsonValue &value)
{
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

QJsonValue withoutMembers(const QJsonValue &value, const QSet<QString> &names)
{
    if (value.isArray()) {
        QJsonArray elements;
        for (const QJsonValue element : value.toArray())
            elements.append(withoutMembers(element, names));
        return elements;
    }
    if (value.isObject()) {
        const QJsonObject members = value.toObject();
        QJsonObject kept;
        for (auto it = members.constBegin(); it != members.constEnd(); ++it)
            if (!names.contains(it.key()))
                kept.insert(it.key(), withoutMembers(it.value(), names));
        return kept;
    }
    return value;
}

std::optional<QByteArray> compactText(const QJsonValue &value)
{
    if (value.isUndefined() || !isFinite(value))
        return std::nullopt;
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A document holds only objects and arrays: write a scalar as an array of one and drop
    // the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

std::optional<QJsonValue> parseValue(QByteArrayView data)
{
    // Wrapped into an array, which then has to hold exactly one element: "1,2" wraps to a
    // valid array of two and is still refused.
    QByteArray wrapped;
    wrapped.reserve(data.size() + 2);
    wrapped.append('[').append(data).append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().at(0);
}

} // namespace Json
