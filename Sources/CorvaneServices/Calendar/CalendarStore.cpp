#include "CalendarStore.h"

CalendarStore::~CalendarStore() = default;
