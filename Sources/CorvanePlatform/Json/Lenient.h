#pragma once

#include "JsonCodec.h"

#include <optional>
#include <utility>

namespace Json {

/// A member of an outside answer that is taken when it reads as a T and otherwise left out,
/// without failing the value around it. Declare it with fieldOr(), so an absent key reads as
/// none too:
///
///     Json::fieldOr("name", &Device::name) // Json::Lenient<QString>: a number there is no name
template <typename T>
struct Lenient {
    std::optional<T> value;

    [[nodiscard]] T valueOr(T fallback) const { return value ? *value : std::move(fallback); }

    static QJsonValue jsonEncode(const Lenient &lenient)
    {
        return lenient.value ? JsonCodec<T>::encode(*lenient.value) : QJsonValue(QJsonValue::Null);
    }
    static Result<Lenient> jsonDecode(const QJsonValue &json)
    {
        Result<T> read = JsonCodec<T>::decode(json);
        if (!read)
            return Lenient{};
        return Lenient{std::move(read).value()};
    }

    friend bool operator==(const Lenient &, const Lenient &) = default;
};

} // namespace Json
