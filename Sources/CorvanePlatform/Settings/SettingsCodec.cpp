#include "SettingsCodec.h"

#include "SettingsValue.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringDecoder>

#include <cmath>

using namespace Qt::StringLiterals;

// Our own reader and writer rather than QJsonDocument: Qt reads 3.0 back as the integer 3,
// and the store keeps doubles and integers apart.

namespace SettingsCodec {

namespace {

constexpr QLatin1StringView dataTag = "$data"_L1;
constexpr QLatin1StringView dateTag = "$date"_L1;
constexpr QLatin1StringView mapTag = "$map"_L1;

bool isTagShaped(const QVariantMap &map)
{
    if (map.size() != 1)
        return false;
    const QString &key = map.firstKey();
    return key == dataTag || key == dateTag || key == mapTag;
}

// Writing

void writeIndent(QByteArray &out, int level)
{
    out.append(qsizetype(level) * 2, ' ');
}

void writeString(QByteArray &out, const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.append('"');
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (uchar(c) < 0x20) {
                out.append("\\u00");
                out.append(hex[uchar(c) >> 4]);
                out.append(hex[uchar(c) & 0xf]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

void writeDouble(QByteArray &out, double number)
{
    if (number == 0 && std::signbit(number)) {
        out.append("-0.0");
        return;
    }
    QByteArray text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    // A double must not read back as an integer.
    if (!text.contains('.') && !text.contains('e'))
        text.append(".0");
    out.append(text);
}

void writeValue(QByteArray &out, const QVariant &value, int level);

void writeMap(QByteArray &out, const QVariantMap &map, int level)
{
    if (map.isEmpty()) {
        out.append("{}");
        return;
    }
    out.append("{\n");
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        writeIndent(out, level + 1);
        writeString(out, it.key());
        out.append(": ");
        writeValue(out, it.value(), level + 1);
        if (std::next(it) != map.cend())
            out.append(',');
        out.append('\n');
    }
    writeIndent(out, level);
    out.append('}');
}

/// Writes {"<tag>": <inner>}; the inner value is written by the caller's function, so a
/// wrapped map is not taken for a tag again.
template <typename WriteInner>
void writeTagged(QByteArray &out, QLatin1StringView tag, int level, WriteInner writeInner)
{
    out.append("{\n");
    writeIndent(out, level + 1);
    writeString(out, QString(tag));
    out.append(": ");
    writeInner();
    out.append('\n');
    writeIndent(out, level);
    out.append('}');
}

void writeValue(QByteArray &out, const QVariant &value, int level)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        out.append(value.toBool() ? "true" : "false");
        break;
    case QMetaType::LongLong:
        out.append(QByteArray::number(value.toLongLong()));
        break;
    case QMetaType::Double:
        writeDouble(out, value.toDouble());
        break;
    case QMetaType::QString:
        writeString(out, value.toString());
        break;
    case QMetaType::QByteArray:
        writeTagged(out, dataTag, level, [&] {
            writeString(out, QString::fromLatin1(value.toByteArray().toBase64()));
        });
        break;
    case QMetaType::QDateTime:
        writeTagged(out, dateTag, level, [&] {
            writeDouble(out, double(value.toDateTime().toMSecsSinceEpoch()) / 1000.0);
        });
        break;
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        if (list.isEmpty()) {
            out.append("[]");
            break;
        }
        out.append("[\n");
        for (qsizetype i = 0; i < list.size(); ++i) {
            writeIndent(out, level + 1);
            writeValue(out, list.at(i), level + 1);
            if (i + 1 < list.size())
                out.append(',');
            out.append('\n');
        }
        writeIndent(out, level);
        out.append(']');
        break;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        if (isTagShaped(map))
            writeTagged(out, mapTag, level, [&] { writeMap(out, map, level + 1); });
        else
            writeMap(out, map, level);
        break;
    }
    default:
        // The store keeps normalised values only; anything else reads back as absent.
        Q_ASSERT_X(false, "SettingsCodec::encode", "value of a kind the store does not keep");
        out.append("null");
        break;
    }
}

// Reading: a strict JSON reader into a raw tree (objects as maps, null and unrepresentable
// values as a null marker), then the tags are resolved.

constexpr int maxReadNesting = 512;

QVariant unkeptMarker()
{
    return QVariant::fromValue(nullptr);
}

class JsonReader
{
public:
    explicit JsonReader(QByteArrayView text)
        : m_begin(text.data()), m_pos(text.data()), m_end(text.data() + text.size())
    {
    }

    /// The top-level object; entries whose names are not valid Unicode are counted in
    /// invalidNames and left out.
    bool readDocument(QVariantMap &out, int &invalidNames)
    {
        if (m_end - m_pos >= 3 && QByteArrayView(m_pos, 3) == "\xEF\xBB\xBF")
            m_pos += 3;
        skipSpace();
        if (!peek('{'))
            return fail("the file is not a JSON object"_L1);
        bool allNamesValid = true;
        if (!readObject(out, allNamesValid, invalidNames, 0))
            return false;
        skipSpace();
        if (m_pos != m_end)
            return fail("unexpected text after the object"_L1);
        return true;
    }

    [[nodiscard]] QString error() const { return m_error; }

private:
    bool fail(QLatin1StringView what)
    {
        if (m_error.isEmpty())
            m_error = u"%1 at offset %2"_s.arg(what).arg(m_pos - m_begin);
        return false;
    }

    [[nodiscard]] bool peek(char c) const { return m_pos != m_end && *m_pos == c; }

    void skipSpace()
    {
        while (m_pos != m_end && (*m_pos == ' ' || *m_pos == '\t' || *m_pos == '\n' || *m_pos == '\r'))
            ++m_pos;
    }

    bool readValue(QVariant &out, int depth)
    {
        if (depth > maxReadNesting)
            return fail("nested too deeply"_L1);
        skipSpace();
        if (m_pos == m_end)
            return fail("unexpected end"_L1);
        switch (*m_pos) {
        case '{': {
            QVariantMap map;
            bool allNamesValid = true;
            int invalidNames = 0;
            if (!readObject(map, allNamesValid, invalidNames, depth))
                return false;
            out = allNamesValid ? QVariant(map) : unkeptMarker();
            return true;
        }
        case '[':
            return readArray(out, depth);
        case '"': {
            QString text;
            bool valid = true;
            if (!readString(text, valid))
                return false;
            out = valid ? QVariant(text) : unkeptMarker();
            return true;
        }
        case 't':
            return readLiteral("true", QVariant(true), out);
        case 'f':
            return readLiteral("false", QVariant(false), out);
        case 'n':
            return readLiteral("null", unkeptMarker(), out);
        default:
            return readNumber(out);
        }
    }

    bool readLiteral(QByteArrayView word, const QVariant &value, QVariant &out)
    {
        if (m_end - m_pos < word.size() || QByteArrayView(m_pos, word.size()) != word)
            return fail("unexpected character"_L1);
        m_pos += word.size();
        out = value;
        return true;
    }

    bool readObject(QVariantMap &out, bool &allNamesValid, int &invalidNames, int depth)
    {
        ++m_pos; // '{'
        skipSpace();
        if (peek('}')) {
            ++m_pos;
            return true;
        }
        for (;;) {
            skipSpace();
            if (!peek('"'))
                return fail("expected a name"_L1);
            QString key;
            bool keyValid = true;
            if (!readString(key, keyValid))
                return false;
            skipSpace();
            if (!peek(':'))
                return fail("expected ':'"_L1);
            ++m_pos;
            QVariant entry;
            if (!readValue(entry, depth + 1))
                return false;
            if (keyValid) {
                out.insert(key, entry); // a repeated name: the last one holds
            } else {
                allNamesValid = false;
                ++invalidNames;
            }
            skipSpace();
            if (peek(',')) {
                ++m_pos;
                continue;
            }
            if (peek('}')) {
                ++m_pos;
                return true;
            }
            return fail("expected ',' or '}'"_L1);
        }
    }

    bool readArray(QVariant &out, int depth)
    {
        ++m_pos; // '['
        QVariantList list;
        skipSpace();
        if (peek(']')) {
            ++m_pos;
            out = list;
            return true;
        }
        for (;;) {
            QVariant entry;
            if (!readValue(entry, depth + 1))
                return false;
            list.append(entry);
            skipSpace();
            if (peek(',')) {
                ++m_pos;
                continue;
            }
            if (peek(']')) {
                ++m_pos;
                out = list;
                return true;
            }
            return fail("expected ',' or ']'"_L1);
        }
    }

    bool readHex4(char32_t &unit)
    {
        if (m_end - m_pos < 4)
            return fail("unexpected end"_L1);
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_pos++;
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= char32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                unit |= char32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                unit |= char32_t(c - 'A' + 10);
            else
                return fail("bad \\u escape"_L1);
        }
        return true;
    }

    static void appendUtf8(QByteArray &out, char32_t point)
    {
        if (point < 0x80) {
            out.append(char(point));
        } else if (point < 0x800) {
            out.append(char(0xC0 | (point >> 6)));
            out.append(char(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            out.append(char(0xE0 | (point >> 12)));
            out.append(char(0x80 | ((point >> 6) & 0x3F)));
            out.append(char(0x80 | (point & 0x3F)));
        } else {
            out.append(char(0xF0 | (point >> 18)));
            out.append(char(0x80 | ((point >> 12) & 0x3F)));
            out.append(char(0x80 | ((point >> 6) & 0x3F)));
            out.append(char(0x80 | (point & 0x3F)));
        }
    }

    /// Reads a string; valid turns false when it does not spell valid Unicode (bad UTF-8,
    /// a lone surrogate escape), which is a kept-kind problem, not a syntax error.
    bool readString(QString &out, bool &valid)
    {
        ++m_pos; // '"'
        QByteArray utf8;
        for (;;) {
            if (m_pos == m_end)
                return fail("unterminated string"_L1);
            const char c = *m_pos++;
            if (c == '"')
                break;
            if (uchar(c) < 0x20)
                return fail("control character in a string"_L1);
            if (c != '\\') {
                utf8.append(c);
                continue;
            }
            if (m_pos == m_end)
                return fail("unterminated string"_L1);
            switch (*m_pos++) {
            case '"': utf8.append('"'); break;
            case '\\': utf8.append('\\'); break;
            case '/': utf8.append('/'); break;
            case 'b': utf8.append('\b'); break;
            case 'f': utf8.append('\f'); break;
            case 'n': utf8.append('\n'); break;
            case 'r': utf8.append('\r'); break;
            case 't': utf8.append('\t'); break;
            case 'u': {
                char32_t unit = 0;
                if (!readHex4(unit))
                    return false;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    if (m_end - m_pos >= 6 && m_pos[0] == '\\' && m_pos[1] == 'u') {
                        const char *const before = m_pos;
                        m_pos += 2;
                        char32_t low = 0;
                        if (!readHex4(low))
                            return false;
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            appendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                            break;
                        }
                        m_pos = before; // not a pair: read that escape on its own
                    }
                    valid = false;
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    valid = false;
                } else {
                    appendUtf8(utf8, unit);
                }
                break;
            }
            default:
                return fail("bad escape"_L1);
            }
        }
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        out = decoder.decode(utf8);
        if (decoder.hasError())
            valid = false;
        return true;
    }

    static bool isDigit(const char *pos, const char *end) { return pos != end && *pos >= '0' && *pos <= '9'; }

    bool readNumber(QVariant &out)
    {
        const char *const start = m_pos;
        bool integral = true;
        if (peek('-'))
            ++m_pos;
        if (peek('0')) {
            ++m_pos;
        } else if (isDigit(m_pos, m_end)) {
            while (isDigit(m_pos, m_end))
                ++m_pos;
        } else {
            return fail("unexpected character"_L1);
        }
        if (peek('.')) {
            integral = false;
            ++m_pos;
            if (!isDigit(m_pos, m_end))
                return fail("bad number"_L1);
            while (isDigit(m_pos, m_end))
                ++m_pos;
        }
        if (peek('e') || peek('E')) {
            integral = false;
            ++m_pos;
            if (peek('+') || peek('-'))
                ++m_pos;
            if (!isDigit(m_pos, m_end))
                return fail("bad number"_L1);
            while (isDigit(m_pos, m_end))
                ++m_pos;
        }
        const QByteArray text(start, m_pos - start);
        bool ok = false;
        if (integral) {
            const qint64 number = text.toLongLong(&ok);
            if (ok) {
                out = number;
                return true;
            }
        }
        const double number = text.toDouble(&ok);
        // Beyond the range of a double: valid JSON, but not a value we can keep.
        out = ok && std::isfinite(number) ? QVariant(number) : unkeptMarker();
        return true;
    }

    const char *m_begin;
    const char *m_pos;
    const char *m_end;
    QString m_error;
};

std::optional<QVariant> resolved(const QVariant &raw);

std::optional<QVariantMap> resolvedEntries(const QVariantMap &raw)
{
    QVariantMap result;
    for (auto it = raw.cbegin(); it != raw.cend(); ++it) {
        std::optional<QVariant> value = resolved(it.value());
        if (!value)
            return std::nullopt;
        result.insert(it.key(), std::move(*value));
    }
    return result;
}

/// The data or date a single-key tagged object stands for, or none when its shape is not one
/// we write.
std::optional<QVariant> resolvedScalarTag(const QString &tag, const QVariant &inner)
{
    if (tag == dataTag && inner.typeId() == QMetaType::QString) {
        const QString text = inner.toString();
        for (const QChar c : text) {
            if (c.unicode() > 0x7f)
                return std::nullopt;
        }
        auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        return QVariant(*decoded);
    }
    if (tag == dateTag && (inner.typeId() == QMetaType::LongLong || inner.typeId() == QMetaType::Double)) {
        const double seconds = inner.toDouble();
        if (!SettingsValue::isStorableSeconds(seconds))
            return std::nullopt;
        return QVariant(QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC));
    }
    return std::nullopt;
}

std::optional<QVariant> resolved(const QVariant &raw)
{
    switch (raw.typeId()) {
    case QMetaType::Nullptr:
        return std::nullopt;
    case QMetaType::QVariantList: {
        const QVariantList list = raw.toList();
        QVariantList result;
        result.reserve(list.size());
        for (const QVariant &entry : list) {
            std::optional<QVariant> value = resolved(entry);
            if (!value)
                return std::nullopt;
            result.append(std::move(*value));
        }
        return QVariant(result);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = raw.toMap();
        if (isTagShaped(map)) {
            const QString &tag = map.firstKey();
            const QVariant &inner = map.first();
            if (tag == mapTag && inner.typeId() == QMetaType::QVariantMap) {
                std::optional<QVariantMap> entries = resolvedEntries(inner.toMap());
                if (!entries)
                    return std::nullopt;
                return QVariant(*entries);
            }
            if (std::optional<QVariant> tagged = resolvedScalarTag(tag, inner))
                return tagged;
        }
        // Unknown tagged shapes land here too, as plain maps.
        std::optional<QVariantMap> entries = resolvedEntries(map);
        if (!entries)
            return std::nullopt;
        return QVariant(*entries);
    }
    default:
        return raw;
    }
}

} // namespace

QByteArray encode(const QVariantMap &values)
{
    QByteArray out;
    writeMap(out, values, 0);
    out.append('\n');
    return out;
}

std::optional<QVariantMap> decode(QByteArrayView bytes, QString *error, QStringList *droppedKeys)
{
    JsonReader reader(bytes);
    QVariantMap raw;
    int invalidNames = 0;
    if (!reader.readDocument(raw, invalidNames)) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    if (droppedKeys) {
        for (int i = 0; i < invalidNames; ++i)
            droppedKeys->append(u"(a name that is not valid Unicode)"_s);
    }
    QVariantMap values;
    for (auto it = raw.cbegin(); it != raw.cend(); ++it) {
        std::optional<QVariant> value = resolved(it.value());
        // Also held to what set() accepts: a value nested deeper could grow past what is
        // read back once it is written again with its maps wrapped.
        if (value && SettingsValue::normalised(*value))
            values.insert(it.key(), std::move(*value));
        else if (droppedKeys)
            droppedKeys->append(it.key());
    }
    return values;
}

} // namespace SettingsCodec
