#include "AgentJSON.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

#include <QtCore/QLocale>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

int AgentJSON::kindIndex() const
{
    return int(m_value.index());
}

// A value that is no array reads as the shared empty one, so callers can loop without checking the
// kind, but cannot tell it from a real empty array.
const AgentJSON::Array &AgentJSON::array() const
{
    static const Array empty;
    const Array *elements = std::get_if<Array>(&m_value);
    return elements ? *elements : empty;
}

std::optional<QString> AgentJSON::string() const
{
    if (const QString *value = std::get_if<QString>(&m_value))
        return *value;
    return std::nullopt;
}

std::optional<double> AgentJSON::number() const
{
    if (const double *value = std::get_if<double>(&m_value))
        return *value;
    return std::nullopt;
}

// Accepts whole numbers from 0 up to but not including 2^63: 3.0 gives 3, while 2.5 and -1 give
// none.
std::optional<qint64> AgentJSON::integer() const
{
    const double *value = std::get_if<double>(&m_value);
    // 2^63 is exact as a double; everything below it converts without overflow.
    if (!value || !(*value >= 0.0) || *value >= 9223372036854775808.0 || std::trunc(*value) != *value)
        return std::nullopt;
    return qint64(*value);
}

std::optional<bool> AgentJSON::boolean() const
{
    if (const bool *value = std::get_if<bool>(&m_value))
        return *value;
    return std::nullopt;
}

// A missing key, or a value that is no object, gives a reference to one static null, so nested
// lookups need no checks between steps. An explicit null member reads the same; contains() tells
// them apart. A found member is returned by reference into this value, not copied.
const AgentJSON &AgentJSON::operator[](const QString &key) const
{
    static const AgentJSON null;
    if (const Object *members = object()) {
        const auto found = members->constFind(key);
        if (found != members->constEnd())
            return *found;
    }
    return null;
}

bool AgentJSON::contains(const QString &key) const
{
    const Object *members = object();
    return members && members->contains(key);
}

// JSON has no notation for infinity or NaN, so a single such number at any depth makes the whole
// tree unencodable.
bool AgentJSON::isFinite() const
{
    switch (kind()) {
    case Kind::Number:
        return std::isfinite(std::get<double>(m_value));
    case Kind::Array:
        for (const AgentJSON &element : std::get<Array>(m_value))
            if (!element.isFinite())
                return false;
        return true;
    case Kind::Object:
        for (const AgentJSON &member : std::get<Object>(m_value))
            if (!member.isFinite())
                return false;
        return true;
    default:
        return true;
    }
}

std::optional<QByteArray> AgentJSON::data() const
{
    // Checked over the whole tree before the first byte is written, because encode() has no way to
    // report a failure midway.
    if (!isFinite())
        return std::nullopt;
    // Written straight into one buffer: a screenshot of many megabytes in the conversation is
    // copied once, into the request, and not first into an intermediate document.
    QByteArray encoded;
    encode(encoded);
    return encoded;
}

// Appends to `out` without clearing it, which lets nested values share the buffer. Expects finite
// numbers, as data() ensures.
void AgentJSON::encode(QByteArray &out) const
{
    switch (kind()) {
    case Kind::Object: {
        out.append('{');
        const Object &members = std::get<Object>(m_value);
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            if (it != members.constBegin())
                out.append(',');
            encodeString(it.key(), out);
            out.append(':');
            it.value().encode(out);
        }
        out.append('}');
        return;
    }
    case Kind::Array: {
        out.append('[');
        bool first = true;
        for (const AgentJSON &element : std::get<Array>(m_value)) {
            // exchange() yields the old flag and clears it, so the comma is skipped before the
            // first element only.
            if (!std::exchange(first, false))
                out.append(',');
            element.encode(out);
        }
        out.append(']');
        return;
    }
    case Kind::String:
        encodeString(std::get<QString>(m_value), out);
        return;
    case Kind::Number: {
        const double number = std::get<double>(m_value);
        // Whole numbers within a double's exact range without a fraction or exponent (8192, not 8192.0).
        if (std::trunc(number) == number && std::abs(number) < 9007199254740992.0)
            out.append(QByteArray::number(qint64(number)));
        else
            out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
        return;
    }
    case Kind::Bool:
        out.append(std::get<bool>(m_value) ? "true" : "false");
        return;
    case Kind::Null:
        out.append("null");
        return;
    }
}

// Copies runs of plain bytes whole and breaks them only at a byte needing an escape. For a"b the
// quote at index 1 flushes a, writes the escaped quote and sets `plainFrom` to 2; the final append
// adds b.
void AgentJSON::encodeString(const QString &text, QByteArray &out)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.reserve(out.size() + utf8.size() + 2);
    out.append('"');
    qsizetype plainFrom = 0;
    for (qsizetype index = 0; index < utf8.size(); ++index) {
        const auto byte = static_cast<unsigned char>(utf8.at(index));
        // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they pass unescaped and
        // are never split by an escape.
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(utf8.constData() + plainFrom, index - plainFrom);
        plainFrom = index + 1;
        switch (byte) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            out.append("\\u00").append(hex[byte >> 4]).append(hex[byte & 0xf]);
        }
    }
    out.append(utf8.constData() + plainFrom, utf8.size() - plainFrom);
    out.append('"');
}

// A tree that cannot be encoded reads as null here; use data() where that difference matters.
QByteArray AgentJSON::text() const
{
    return data().value_or(QByteArrayLiteral("null"));
}

std::optional<AgentJSON> AgentJSON::parse(QByteArrayView data)
{
    // A scalar document is wrapped into an array, which then has to hold exactly one element:
    // "1,2" wraps to a valid array of two and is still refused.
    QByteArray wrapped;
    wrapped.reserve(data.size() + 2);
    wrapped.append('[').append(data).append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    // Empty input wraps to an array of no elements and is refused by the size test. Input that
    // closes the bracket itself, such as 1],[2, leaves text after the first array and is a parse
    // error.
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return fromJsonValue(document.array().at(0));
}

// Builds a turn with a single text part: role user and text hi give
// {"role":"user","parts":[{"text":"hi"}]}.
AgentJSON AgentJSON::message(const QString &role, const QString &text)
{
    return AgentJSON{{u"role"_s, role}, {u"parts"_s, Array{AgentJSON{{u"text"_s, text}}}}};
}

QJsonValue AgentJSON::toJsonValue() const
{
    switch (kind()) {
    case Kind::Object: {
        QJsonObject members;
        const Object &source = std::get<Object>(m_value);
        for (auto it = source.constBegin(); it != source.constEnd(); ++it)
            members.insert(it.key(), it.value().toJsonValue());
        return members;
    }
    case Kind::Array: {
        QJsonArray elements;
        for (const AgentJSON &element : std::get<Array>(m_value))
            elements.append(element.toJsonValue());
        return elements;
    }
    case Kind::String:
        return std::get<QString>(m_value);
    case Kind::Number:
        return std::get<double>(m_value);
    case Kind::Bool:
        return std::get<bool>(m_value);
    case Kind::Null:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

// Copies the tree recursively. Numbers become doubles, so integers beyond 2^53 may be rounded.
AgentJSON AgentJSON::fromJsonValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        const QJsonArray source = value.toArray();
        Array elements;
        elements.reserve(source.size());
        for (const QJsonValue &element : source)
            elements.append(fromJsonValue(element));
        return elements;
    }
    case QJsonValue::Object: {
        const QJsonObject source = value.toObject();
        Object members;
        for (auto it = source.constBegin(); it != source.constEnd(); ++it)
            members.insert(it.key(), fromJsonValue(it.value()));
        return members;
    }
    case QJsonValue::Null:
    // Undefined, which Qt returns for a missing member, becomes a plain null, so that distinction
    // is lost in the tree.
    case QJsonValue::Undefined:
        break;
    }
    return nullptr;
}
