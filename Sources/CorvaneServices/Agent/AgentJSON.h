#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>

class QJsonValue;

/// One JSON value as the agent exchanges it with the model, the risk classifier and the desktop
/// driver. Every number is a double (there is no integer kind), object members have no order.
/// Copies are cheap: texts, lists and maps are shared until changed, so a screenshot held in
/// the conversation is never copied whole.
class AgentJSON
{
public:
    using Object = QMap<QString, AgentJSON>;
    using Array = QList<AgentJSON>;

    enum class Kind { Object, Array, String, Number, Bool, Null };

    AgentJSON() = default; ///< null
    AgentJSON(std::nullptr_t) { }
    AgentJSON(bool value) : m_value(value) { }
    AgentJSON(double value) : m_value(value) { }
    /// Any whole number, as the double it becomes.
    template<std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    AgentJSON(Integer value) : m_value(double(value))
    {
    }
    AgentJSON(QString value) : m_value(std::move(value)) { }
    AgentJSON(const char *utf8) : m_value(QString::fromUtf8(utf8)) { }
    AgentJSON(Object value) : m_value(std::move(value)) { }
    AgentJSON(Array value) : m_value(std::move(value)) { }
    AgentJSON(std::initializer_list<std::pair<QString, AgentJSON>> members) : m_value(Object(members)) { }

    [[nodiscard]] Kind kind() const { return Kind(kindIndex()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }

    /// The members of an object; none for any other kind.
    [[nodiscard]] const Object *object() const { return std::get_if<Object>(&m_value); }
    /// The elements of an array; an empty list for any other kind.
    [[nodiscard]] const Array &array() const;
    [[nodiscard]] std::optional<QString> string() const;
    [[nodiscard]] std::optional<double> number() const;
    /// A whole, non-negative number below 2^63; none for anything else (-1, 2.5, "7", true).
    [[nodiscard]] std::optional<qint64> integer() const;
    [[nodiscard]] std::optional<bool> boolean() const;

    /// The member `key` of an object; null when absent or when this is no object.
    [[nodiscard]] const AgentJSON &operator[](const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;

    /// Compact JSON as UTF-8; the text "null" when the value cannot be encoded.
    [[nodiscard]] QByteArray text() const;
    /// Compact JSON as UTF-8; none when a number in it is not finite.
    [[nodiscard]] std::optional<QByteArray> data() const;

    /// One JSON document; none when it is malformed.
    [[nodiscard]] static std::optional<AgentJSON> parse(QByteArrayView data);

    /// One conversation turn of the model: {"role": role, "parts": [{"text": text}]}.
    [[nodiscard]] static AgentJSON message(const QString &role, const QString &text);

    [[nodiscard]] QJsonValue toJsonValue() const;
    [[nodiscard]] static AgentJSON fromJsonValue(const QJsonValue &value);

    friend bool operator==(const AgentJSON &, const AgentJSON &) = default;

private:
    [[nodiscard]] int kindIndex() const;
    [[nodiscard]] bool isFinite() const;
    void encode(QByteArray &out) const;
    static void encodeString(const QString &text, QByteArray &out);

    std::variant<Object, Array, QString, double, bool, std::monostate> m_value{std::monostate{}};
};
