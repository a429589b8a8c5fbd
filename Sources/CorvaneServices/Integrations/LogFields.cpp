#include "LogFields.h"

#include "CorvaneServices/Networking/InternetDateTime.h"

#include <QtCore/QJsonDocument>

#include <cmath>
#include <limits>

namespace LogFields {

namespace {

constexpr qsizetype dateTimeLength = 19; // "2025-01-02T03:04:05"

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// The strict form on top of the internet date-time reader: a fraction after the seconds,
/// and "Z" or a "+hh:mm" offset.
bool hasFractionAndZone(QStringView text)
{
    if (text.size() < dateTimeLength + 3 || text[dateTimeLength] != u'.' || !isDigit(text[dateTimeLength + 1]))
        return false;
    if (text.endsWith(u'Z'))
        return true;
    const QStringView zone = text.last(6);
    return (zone[0] == u'+' || zone[0] == u'-') && isDigit(zone[1]) && isDigit(zone[2]) && zone[3] == u':'
        && isDigit(zone[4]) && isDigit(zone[5]);
}

} // namespace

std::optional<QDateTime> timestamp(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (!hasFractionAndZone(text))
        return std::nullopt;
    return InternetDateTime::read(text);
}

std::optional<QJsonObject> object(QByteArrayView line)
{
    const QByteArray text = QString::fromUtf8(line).toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

qint64 wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    constexpr qint64 none = std::numeric_limits<qint64>::min();
    if (const qint64 exact = value.toInteger(none); exact != none)
        return exact;
    const double number = std::trunc(value.toDouble());
    if (std::isnan(number))
        return 0;
    if (number >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (number <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return qint64(number);
}

std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::trunc(number))
        return std::nullopt;
    return wholeNumber(value);
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

} // namespace LogFields

