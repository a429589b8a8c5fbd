#include "FrontmostAppTracker.h"

FrontmostAppTracker::~FrontmostAppTracker() = default;

#include "moc_FrontmostAppTracker.cpp"
