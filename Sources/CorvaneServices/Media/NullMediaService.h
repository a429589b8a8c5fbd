#pragma once

#include "MediaService.h"

/// Stands in for the now-playing reader until the real one is built: nothing plays.
class NullMediaService final : public MediaService
{
public:
    void invalidateBrowserCache() override { }
};
