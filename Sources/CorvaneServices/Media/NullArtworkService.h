#pragma once

#include "ArtworkService.h"

/// Stands in for the artwork service until the real one is built: it does nothing.
class NullArtworkService final : public ArtworkService
{
};
