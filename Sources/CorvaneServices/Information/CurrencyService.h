#pragma once

// The model and its factory name the service by this path; the client lives with the other markets.
#include "CorvaneServices/Information/Markets/CurrencyService.h"
