#include "JsonCodec.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Json::DecodeError;

/// 2001-01-01T00:00:00Z, the origin of stored dates, in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMSecs = 978'307'200'000;

/// The widest span of milliseconds a double holds exactly; stored dates stay inside it, so
/// every date written reads back as the same instant.
constexpr double largestExactMSecs = 9'007'199'254'740'992.0; // 2^53

DecodeError corrupted(const QString &description)
{
    return {DecodeError::Kind::dataCorrupted, {}, description};
}

QString describe(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"a Boolean"_s;
    case QJsonValue::Double:
        return u"a number"_s;
    case QJsonValue::String:
        return u"text"_s;
    case QJsonValue::Array:
        return u"an array"_s;
    case QJsonValue::Object:
        return u"an object"_s;
    }
    return u"an unknown value"_s;
}

QString joinPath(QString head, const QString &tail)
{
    if (tail.isEmpty())
        return head;
    if (!tail.startsWith(u'['))
        head += u'.';
    return head + tail;
}

QByteArray compactText(const QJsonValue &json)
{
    return QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
}

/// A strict weak order over encoded set elements: by JSON type, then by value.
bool storedBefore(const QJsonValue &a, const QJsonValue &b)
{
    if (a.type() != b.type())
        return a.type() < b.type();
    switch (a.type()) {
    case QJsonValue::Bool:
        return !a.toBool() && b.toBool();
    case QJsonValue::Double:
        if (a.toDouble() != b.toDouble())
            return a.toDouble() < b.toDouble();
        return a.toInteger() < b.toInteger(); // integers beyond a double's precision
    case QJsonValue::String:
        return a.toString() < b.toString();
    default:
        return compactText(a) < compactText(b);
    }
}

bool isUuidText(QStringView text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphenPlace != (c == u'-'))
            return false;
        if (!hyphenPlace && !((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

} // namespace

namespace Json::Detail {

QJsonValue unstorable()
{
    return QJsonValue(QJsonValue::Undefined);
}

DecodeError mismatch(const char *expected, const QJsonValue &found)
{
    const QString what = QString::fromLatin1(expected);
    if (found.isNull() || found.isUndefined())
        return {DecodeError::Kind::valueNotFound, {}, u"Expected %1 but found null instead."_s.arg(what)};
    return {DecodeError::Kind::typeMismatch, {},
            u"Expected %1 but found %2 instead."_s.arg(what, describe(found))};
}

DecodeError missingKey(QLatin1StringView key)
{
    return {DecodeError::Kind::keyNotFound, key, u"No value associated with key \"%1\"."_s.arg(key)};
}

DecodeError unknownRawValue()
{
    // The stored text itself stays out of the message: errors are logged.
    return corrupted(u"The raw value names no case of the enumeration."_s);
}

DecodeError invalidCaseCount()
{
    return {DecodeError::Kind::typeMismatch, {}, u"Invalid number of keys found, expected one."_s};
}

DecodeError atKey(DecodeError error, QAnyStringView key)
{
    error.codingPath = joinPath(key.toString(), error.codingPath);
    return error;
}

DecodeError atIndex(DecodeError error, qsizetype index)
{
    error.codingPath = joinPath(u"[%1]"_s.arg(index), error.codingPath);
    return error;
}

Result<qint64> decodeInteger(const QJsonValue &json, qint64 min, qint64 max)
{
    if (!json.isDouble())
        return mismatch("an integer", json);
    // toInteger() gives its default when the number is fractional or out of range; two
    // different defaults tell that apart from a real value.
    const qint64 value = json.toInteger(0);
    if (value != json.toInteger(1) || value < min || value > max)
        return corrupted(u"The number does not fit in the expected integer type."_s);
    return value;
}

void sortSetElements(QJsonArray &elements)
{
    QList<QJsonValue> values;
    values.reserve(elements.size());
    for (const QJsonValue element : std::as_const(elements))
        values.append(element);
    std::sort(values.begin(), values.end(), storedBefore);
    elements = QJsonArray();
    for (const QJsonValue &value : std::as_const(values))
        elements.append(value);
}

QByteArray toBytes(const QJsonValue &json)
{
    if (json.isObject())
        return QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
    if (json.isArray())
        return QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
    if (json.isUndefined())
        return {};
    // A document holds only objects and arrays: write the fragment as a one-element array
    // and drop the brackets.
    const QByteArray wrapped = compactText(json);
    return wrapped.mid(1, wrapped.size() - 2);
}

Result<QJsonValue> parse(QByteArrayView bytes)
{
    const DecodeError invalid = corrupted(u"The given data was not valid JSON."_s);
    const QByteArrayView text = bytes.trimmed();
    const bool fragment = text.isEmpty() || (text.front() != '{' && text.front() != '[');
    // A document holds only objects and arrays: read a fragment inside an array of one.
    const QByteArray source = fragment ? '[' + bytes.toByteArray() + ']' : bytes.toByteArray();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(source, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return invalid;
    if (!fragment)
        return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    const QJsonArray wrapper = document.array();
    if (wrapper.size() != 1)
        return invalid;
    return wrapper.first();
}

} // namespace Json::Detail

using Json::Result;
using Json::Detail::mismatch;
using Json::Detail::unstorable;

QJsonValue JsonCodec<bool>::encode(bool value)
{
    return value;
}

Result<bool> JsonCodec<bool>::decode(const QJsonValue &json)
{
    if (!json.isBool())
        return mismatch("a Boolean", json);
    return json.toBool();
}

QJsonValue JsonCodec<double>::encode(double value)
{
    // JSON has no NaN or infinity; Qt would write null, which never reads back as a number.
    if (!std::isfinite(value))
        return unstorable();
    return value;
}

Result<double> JsonCodec<double>::decode(const QJsonValue &json)
{
    if (!json.isDouble())
        return mismatch("a number", json);
    const double value = json.toDouble();
    if (!std::isfinite(value))
        return corrupted(u"The number is not finite."_s);
    return value;
}

QJsonValue JsonCodec<QString>::encode(const QString &value)
{
    return value;
}

Result<QString> JsonCodec<QString>::decode(const QJsonValue &json)
{
    if (!json.isString())
        return mismatch("text", json);
    return json.toString();
}

QJsonValue JsonCodec<QDateTime>::encode(const QDateTime &value)
{
    if (!value.isValid())
        return unstorable();
    const double sinceReference = double(value.toMSecsSinceEpoch()) - double(referenceDateMSecs);
    if (std::abs(sinceReference) > largestExactMSecs)
        return unstorable();
    return sinceReference / 1000.0;
}

Result<QDateTime> JsonCodec<QDateTime>::decode(const QJsonValue &json)
{
    if (!json.isDouble())
        return mismatch("a date (a number of seconds)", json);
    const double milliseconds = std::round(json.toDouble() * 1000.0);
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) > largestExactMSecs)
        return corrupted(u"The date is out of range."_s);
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds) + referenceDateMSecs, Qt::UTC);
    if (!date.isValid())
        return corrupted(u"The date is out of range."_s);
    return date;
}

QJsonValue JsonCodec<QUuid>::encode(const QUuid &value)
{
    return value.toString(QUuid::WithoutBraces).toUpper();
}

Result<QUuid> JsonCodec<QUuid>::decode(const QJsonValue &json)
{
    if (!json.isString())
        return mismatch("a UUID (text)", json);
    const QString text = json.toString();
    if (!isUuidText(text))
        return corrupted(u"Attempted to decode UUID from invalid UUID string."_s);
    return QUuid::fromString(text);
}

QJsonValue JsonCodec<QUrl>::encode(const QUrl &value)
{
    if (value.isEmpty() || !value.isValid())
        return unstorable();
    return QString::fromUtf8(value.toEncoded());
}

Result<QUrl> JsonCodec<QUrl>::decode(const QJsonValue &json)
{
    if (!json.isString())
        return mismatch("a URL (text)", json);
    const QString text = json.toString();
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || url.isEmpty() || !url.isValid())
        return corrupted(u"Invalid URL string."_s);
    return url;
}
