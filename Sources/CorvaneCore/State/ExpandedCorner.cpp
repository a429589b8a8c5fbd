/*
 * Maps each corner to the fixed text key that names its radius, without allocating a string.
 */
#include "ExpandedCorner.h"

QLatin1StringView defaultsKey(ExpandedCorner corner)
{
    switch (corner) {
    case ExpandedCorner::topLeading:
        return QLatin1StringView("expandedTopLeadingRadius");
    case ExpandedCorner::topTrailing:
        return QLatin1StringView("expandedTopTrailingRadius");
    case ExpandedCorner::bottomLeading:
        return QLatin1StringView("expandedBottomLeadingRadius");
    case ExpandedCorner::bottomTrailing:
        return QLatin1StringView("expandedBottomTrailingRadius");
    }
    // A value outside the four corners is undefined behaviour here, not a fallback.
    Q_UNREACHABLE();
    return {};
}
