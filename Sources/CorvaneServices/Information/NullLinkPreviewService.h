#pragma once

#include "LinkPreviewService.h"

/// Stands in for the link preview client until the real one is built: it does nothing.
class NullLinkPreviewService final : public LinkPreviewService
{
};
