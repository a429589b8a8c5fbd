#pragma once

// The model and its factory name the service by this path; the client lives with the book readers.
#include "CorvaneServices/Information/Books/BookService.h"
