#pragma once

// FeatureStates lives with the features now (CorvaneFeatures/FeatureStates.h, generated from
// the registration list); this path stays for the files that still include it here.
#include "CorvaneFeatures/FeatureStates.h"
