#pragma once

#include "LyricsService.h"

/// Stands in for the lyrics service until the real one is built: it does nothing.
class NullLyricsService final : public LyricsService
{
};
