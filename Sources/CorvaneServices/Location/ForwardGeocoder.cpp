#include "ForwardGeocoder.h"

ForwardGeocoder::~ForwardGeocoder() = default;
