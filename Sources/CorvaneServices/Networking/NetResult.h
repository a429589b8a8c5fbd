#pragma once

#include "NetError.h"
#include "CorvanePlatform/Core/Expected.h"

/// The outcome of a web request: the value, or the NetError that kept it from coming.
template<typename T>
using NetResult = Expected<T, NetError>;
