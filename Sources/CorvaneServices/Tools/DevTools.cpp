#include "DevTools.h"

#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>
#include <QtCore/QUuid>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

using namespace Qt::StringLiterals;
using ModeRow = EnumTable<DevTools::Mode>::Row;

namespace {

constexpr ModeRow modeRows[] = {
    {DevTools::Mode::timestamp, "timestamp", CORVANE_TR_NOOP("Epoch"),
     CORVANE_TR_NOOP("1700000000 · 1700000000000 · now")},
    {DevTools::Mode::uuid, "uuid", CORVANE_TR_NOOP("UUID"), CORVANE_TR_NOOP("Tap Generate — v4, lowercase")},
    {DevTools::Mode::json, "json", CORVANE_TR_NOOP("JSON"), CORVANE_TR_NOOP("{\"b\":2,\"a\":1} → pretty")},
    {DevTools::Mode::base64, "base64", CORVANE_TR_NOOP("Base64"), CORVANE_TR_NOOP("Encode text, or paste to decode")},
};
static_assert(std::size(modeRows) == EnumTable<DevTools::Mode>::count);

const auto dateFormat = u"yyyy-MM-dd HH:mm:ss"_s;

QString notATimestamp()
{
    return localized(CORVANE_TR_NOOP("Not an epoch, now, or yyyy-MM-dd HH:mm:ss"));
}

QString invalidJson()
{
    return localized(CORVANE_TR_NOOP("Invalid JSON"));
}

/// Fractions of a second are dropped, as a wall-clock formatter does.
QString format(qint64 unixSeconds, const QTimeZone &zone)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(unixSeconds, QTimeZone::utc()).toTimeZone(zone);
    return QLocale::c().toString(moment, dateFormat);
}

/// The whole Unix seconds of a non-negative number of seconds or milliseconds; none when the
/// moment lies beyond the dates this system can write.
std::optional<qint64> wholeSeconds(const QString &text)
{
    // C-locale notation only: optional sign, digits with an optional point, optional exponent.
    static const QRegularExpression number(u"\\A[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?\\z"_s);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || !(value >= 0))
        return std::nullopt;
    // Only the whole part tells seconds from milliseconds: "1700000000.5" is half a second
    // past a ten-digit time, not eleven digits of milliseconds.
    const auto wholePartEnd = std::find_if(text.cbegin(), text.cend(),
                                           [](QChar c) { return c == u'.' || c == u'e' || c == u'E'; });
    const auto digits = std::count_if(text.cbegin(), wholePartEnd, [](QChar c) { return c.isNumber(); });
    if (digits > 10)
        value /= 1000;
    // Years past 9999 have no four-digit form; QDateTime would also overflow long before.
    constexpr double latestSecond = 253402300799.0; // 9999-12-31 23:59:59 UTC
    if (value > latestSecond)
        return std::nullopt;
    return static_cast<qint64>(std::floor(value));
}

// The layout of the usual pretty JSON writer: one member per line, two spaces a level,
// " : " between key and value, keys in ascending order, "/" escaped.
void writeValue(QString &out, const QJsonValue &value, int depth, bool &ok);

void writeIndent(QString &out, int depth)
{
    out += QString(depth * 2, u' ');
}

void writeString(QString &out, const QString &text)
{
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += u"\\\""_s; break;
        case u'\\': out += u"\\\\"_s; break;
        case u'/': out += u"\\/"_s; break;
        case u'\b': out += u"\\b"_s; break;
        case u'\f': out += u"\\f"_s; break;
        case u'\n': out += u"\\n"_s; break;
        case u'\r': out += u"\\r"_s; break;
        case u'\t': out += u"\\t"_s; break;
        default:
            if (c.unicode() < 0x20)
                out += u"\\u%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    out += u'"';
}

void writeNumber(QString &out, const QJsonValue &value, bool &ok)
{
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong) {
        out += QString::number(variant.toLongLong());
        return;
    }
    const double number = value.toDouble();
    if (!std::isfinite(number)) {
        ok = false;
        return;
    }
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    if (number == std::trunc(number) && std::abs(number) < exactIntegers)
        out += QString::number(static_cast<qint64>(number));
    else
        out += QString::number(number, 'g', QLocale::FloatingPointShortest);
}

void writeObject(QString &out, const QJsonObject &object, int depth, bool &ok)
{
    QStringList keys = object.keys();
    std::sort(keys.begin(), keys.end());
    out += u"{\n"_s;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        writeIndent(out, depth + 1);
        writeString(out, keys.at(i));
        out += u" : "_s;
        writeValue(out, object.value(keys.at(i)), depth + 1, ok);
        if (i + 1 < keys.size())
            out += u',';
        out += u'\n';
    }
    if (keys.isEmpty())
        out += u'\n';
    writeIndent(out, depth);
    out += u'}';
}

void writeArray(QString &out, const QJsonArray &array, int depth, bool &ok)
{
    out += u"[\n"_s;
    for (qsizetype i = 0; i < array.size(); ++i) {
        writeIndent(out, depth + 1);
        writeValue(out, array.at(i), depth + 1, ok);
        if (i + 1 < array.size())
            out += u',';
        out += u'\n';
    }
    if (array.isEmpty())
        out += u'\n';
    writeIndent(out, depth);
    out += u']';
}

// The formatter takes any JSON the user pastes: walking the value is the job.
void writeValue(QString &out, const QJsonValue &value, int depth, bool &ok)
{
    switch (value.type()) {
    case QJsonValue::Null: out += u"null"_s; break;
    case QJsonValue::Bool: out += value.toBool() ? u"true"_s : u"false"_s; break;
    case QJsonValue::Double: writeNumber(out, value, ok); break;
    case QJsonValue::String: writeString(out, value.toString()); break;
    case QJsonValue::Array: writeArray(out, value.toArray(), depth, ok); break;
    case QJsonValue::Object: writeObject(out, value.toObject(), depth, ok); break;
    case QJsonValue::Undefined: ok = false; break;
    }
}

bool isBase64Character(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+'
        || c == u'/' || c == u'=';
}

/// The UTF-8 text of `bytes`; none when they are not valid UTF-8.
std::optional<QString> utf8Text(const QByteArray &bytes)
{
    // A leading byte-order mark is text too: nothing of the input is dropped.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

constinit const ModeRow (&EnumTable<DevTools::Mode>::entries)[EnumTable<DevTools::Mode>::count] = modeRows;

namespace DevTools {

QList<Mode> allModes()
{
    return allCases<Mode>();
}

QString title(Mode mode)
{
    return localized(enumRow(mode).title);
}

QString placeholder(Mode mode)
{
    return localized(enumRow(mode).placeholder);
}

QString convertTimestamp(const QString &input, const QDateTime &now, const QTimeZone &localZone)
{
    const QString text = input.trimmed();
    if (text.toLower() == "now"_L1)
        return QString::number(now.toSecsSinceEpoch());

    if (const std::optional<qint64> seconds = wholeSeconds(text)) {
        return format(*seconds, QTimeZone::utc()) + u" UTC · "_s + format(*seconds, localZone) + u" local"_s;
    }

    // A wall-clock time in the user's zone; a time that does not exist there is refused.
    const QDateTime parsed = QLocale::c().toDateTime(text, dateFormat);
    if (parsed.isValid()) {
        const QDateTime local(parsed.date(), parsed.time(), localZone);
        if (local.isValid() && local.time() == parsed.time())
            return QString::number(local.toSecsSinceEpoch());
    }
    return notATimestamp();
}

QString makeUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString prettyJSON(const QString &input)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(input.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return invalidJson();
    QString out;
    bool ok = true;
    if (document.isObject())
        writeObject(out, document.object(), 0, ok);
    else if (document.isArray())
        writeArray(out, document.array(), 0, ok);
    else
        ok = false;
    return ok ? out : invalidJson();
}

QString convertBase64(const QString &input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return QString();

    QString alphabetOnly;
    std::copy_if(text.cbegin(), text.cend(), std::back_inserter(alphabetOnly), isBase64Character);
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        alphabetOnly.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (decoded) {
        const std::optional<QString> decodedText = utf8Text(*decoded);
        if (decodedText && !decodedText->isEmpty()) {
            QString reencoded = QString::fromLatin1(decoded.decoded.toBase64());
            QString withoutPadding = text;
            if (reencoded.remove(u'=') == withoutPadding.remove(u'='))
                return *decodedText;
        }
    }
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace DevTools
