#pragma once

#include <QtCore/QString>

/// Why a smart-home cloud request failed: the cloud refused it (with its message, or the
/// client's fallback when the answer was not usable), or no answer came at all.
struct TuyaError {
    enum class Kind {
        api,
        unreachable,
    };

    Kind kind = Kind::unreachable;
    QString apiMessage; ///< for `api` only

    static TuyaError api(QString message) { return {Kind::api, std::move(message)}; }
    static TuyaError unreachable() { return {Kind::unreachable, {}}; }

    /// The sentence shown to the user: the cloud's message, or that the cloud is unreachable.
    [[nodiscard]] QString message() const;

    friend bool operator==(const TuyaError &, const TuyaError &) = default;
};
