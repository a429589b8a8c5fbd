#pragma once

#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <optional>
#include <variant>

/// The value of one data point of a smart-home device: a switch, a raw number, an option or
/// any other value held as text, or a colour to be sent (hue in degrees, saturation and value
/// on the device's scale).
struct TuyaValue {
    struct Color {
        qint64 h = 0;
        qint64 s = 0;
        qint64 v = 0;
        friend bool operator==(const Color &, const Color &) = default;
    };

    std::variant<bool, qint64, QString, Color> value;

    static TuyaValue fromBool(bool on) { return {on}; }
    static TuyaValue fromInt(qint64 number) { return {number}; }
    static TuyaValue fromString(QString text) { return {std::move(text)}; }
    static TuyaValue fromColor(qint64 h, qint64 s, qint64 v) { return {Color{h, s, v}}; }

    [[nodiscard]] const bool *asBool() const { return std::get_if<bool>(&value); }
    [[nodiscard]] const qint64 *asInt() const { return std::get_if<qint64>(&value); }
    [[nodiscard]] const QString *asString() const { return std::get_if<QString>(&value); }
    [[nodiscard]] const Color *asColor() const { return std::get_if<Color>(&value); }

    /// How the value is kept in a device's status: a colour as the compact JSON text
    /// {"h":…,"s":…,"v":…}, anything else unchanged.
    [[nodiscard]] TuyaValue statusForm() const;
    /// The value as a command carries it in JSON.
    [[nodiscard]] QJsonValue toJson() const;
    /// One status value of the cloud: a boolean, a number cut toward zero (numbers beyond the
    /// 64-bit range are held at its ends), a string, or an object or list as compact JSON text
    /// with sorted keys; none for null.
    [[nodiscard]] static std::optional<TuyaValue> from(const QJsonValue &json);

    friend bool operator==(const TuyaValue &, const TuyaValue &) = default;
};
