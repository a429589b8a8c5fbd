#pragma once

#include "DecodeError.h"
#include "CorvanePlatform/Core/Expected.h"

namespace Json {

/// The outcome of a decode: either the whole value or the reason there is none.
template<typename T>
using Result = Expected<T, DecodeError>;

} // namespace Json
