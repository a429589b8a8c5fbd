#pragma once

#include "FrontmostApp.h"

#include <optional>

/// Tells which application is in front. Used on the GUI thread; answers must be quick.
class FrontmostAppTracker
{
public:
    virtual ~FrontmostAppTracker();

    /// Whether this session can tell the frontmost application at all (not on Wayland).
    [[nodiscard]] virtual bool isAvailable() const = 0;
    /// The application in front now; none when no window is active or it cannot be told.
    [[nodiscard]] virtual std::optional<FrontmostApp> frontmostApp() = 0;
};
