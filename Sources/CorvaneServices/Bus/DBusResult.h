#pragma once

#include "DBusError.h"
#include "CorvanePlatform/Core/Expected.h"

/// The outcome of a D-Bus call or property access: the value, or why there is none.
template<typename T>
using DBusResult = Expected<T, DBusError>;

/// What a call without a reply value gives on success.
struct DBusDone {
    friend bool operator==(DBusDone, DBusDone) = default;
};
