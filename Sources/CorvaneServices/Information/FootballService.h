#pragma once

// The model and its factory name the service by this path; the client lives with its readers.
#include "CorvaneServices/Information/Football/FootballService.h"
