#include "ScreenTime/FrontmostAppTracker.h"

FrontmostAppTracker::~FrontmostAppTracker() = default;
