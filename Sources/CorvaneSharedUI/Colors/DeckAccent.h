#pragma once

#include "SystemColor.h"

#include <QtGui/QColor>

/// The deck's accent: a cyan-blue, bright on the dark panel and deeper on light backgrounds.
/// It follows the scheme of the view that draws it.
[[nodiscard]] QColor deckAccent(ColorScheme scheme);
