#pragma once

#include "DeliveryService.h"

/// Stands in for the delivery client until the real one is built: it does nothing.
class NullDeliveryService final : public DeliveryService
{
};
