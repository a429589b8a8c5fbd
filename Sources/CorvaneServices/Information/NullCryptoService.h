#pragma once

#include "CryptoService.h"

/// Stands in for the crypto client until the real one is built: it does nothing.
class NullCryptoService final : public CryptoService
{
};
