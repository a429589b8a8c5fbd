/*
 * Defines the virtual destructor of the reverse geocoding interface out of line.
 */
#include "ReverseGeocoder.h"

ReverseGeocoder::~ReverseGeocoder() = default;
