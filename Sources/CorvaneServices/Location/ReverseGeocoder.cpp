#include "Location/ReverseGeocoder.h"

ReverseGeocoder::~ReverseGeocoder() = default;
