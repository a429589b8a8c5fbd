#pragma once

#include "FootballService.h"

/// Stands in for the football client until the real one is built: it does nothing.
class NullFootballService final : public FootballService
{
};
