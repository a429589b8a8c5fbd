#pragma once

#include "CorvanePlatform/Core/Expected.h"

/// Why a request to the television failed.
struct BraviaError {
    enum class Kind {
        rejected,     ///< an HTTP status that is not a success, or a JSON-RPC error; see `code`
        unreachable,  ///< no connection, time-out, a name that does not resolve
        unauthorized, ///< 401 or 403 (HTTP or JSON-RPC): the pre-shared key is missing or wrong
        badResponse,  ///< an unreadable reply, a request that cannot be formed, a refused IR code
    };

    Kind kind = Kind::badResponse;
    /// For `rejected`: the HTTP status (0 without an HTTP reply) or the JSON-RPC error code.
    int code = 0;

    [[nodiscard]] static BraviaError rejected(int code) { return {Kind::rejected, code}; }
    [[nodiscard]] static BraviaError unreachable() { return {Kind::unreachable, 0}; }
    [[nodiscard]] static BraviaError unauthorized() { return {Kind::unauthorized, 0}; }
    [[nodiscard]] static BraviaError badResponse() { return {Kind::badResponse, 0}; }

    friend bool operator==(const BraviaError &, const BraviaError &) = default;
};

/// The outcome of a television request that gives a value.
template <typename T>
using BraviaResult = Expected<T, BraviaError>;
