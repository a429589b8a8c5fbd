#include "Calendar/CalendarStore.h"

CalendarStore::~CalendarStore() = default;
