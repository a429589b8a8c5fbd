/*
 * Holds the geocoder interface's defaulted destructor, defined outside its class.
 */
#include "PrayerGeocoder.h"

PrayerGeocoder::~PrayerGeocoder() = default;
