#include "FrontmostAppTracker.h"

FrontmostAppTracker::~FrontmostAppTracker() = default;
