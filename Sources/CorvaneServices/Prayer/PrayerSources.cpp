/*
 * Holds the out-of-line destructor of the abstract prayer sources interface.
 */
#include "PrayerSources.h"

PrayerSources::~PrayerSources() = default;
