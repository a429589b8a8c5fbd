#pragma once

// The weather client lives with its readers in Weather/.
#include "Weather/WeatherService.h"
