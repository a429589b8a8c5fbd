/*
 * Maps each corner of the expanded panel to the settings row of its radius.
 */
#include "CorvaneFeatures/NotchAppearance/ExpandedCorner.h"

#include "CorvaneModels/Settings/SettingKeys.h"

const NumberSetting &defaultsKey(ExpandedCorner corner)
{
    // There is no default case, so the compiler can warn about a corner added without its row.
    switch (corner) {
    case ExpandedCorner::topLeading:
        return SettingKeys::expandedTopLeadingRadius;
    case ExpandedCorner::topTrailing:
        return SettingKeys::expandedTopTrailingRadius;
    case ExpandedCorner::bottomLeading:
        return SettingKeys::expandedBottomLeadingRadius;
    case ExpandedCorner::bottomTrailing:
        return SettingKeys::expandedBottomTrailingRadius;
    }
    Q_UNREACHABLE();
    return SettingKeys::expandedTopLeadingRadius;
}
