#pragma once

#include "ClickUpService.h"

/// Stands in for the ClickUp client until the real one is built: it does nothing.
class NullClickUpService final : public ClickUpService
{
};
