#pragma once

// The link preview client lives with its head readers in Previews/.
#include "Previews/LinkPreviewService.h"
