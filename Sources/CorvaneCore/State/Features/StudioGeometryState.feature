@doc The Studio's layout sub-page: the notch's footprint, corners and shoulders, the screen that
@doc shows it, and what the live preview draws of the open panel (the modules in use, the
@doc player, the saved links). Every control writes through the model's setter, which limits
@doc the value, stores it and lays the live panel out again; "Restore defaults" is the
@doc model's workspace reset.
@include CorvaneCore/State/ExpandedCorner.h

compactWidth
expandedWidth
expandedHeightPadding
cornerRadius
expandedTopLeadingRadius
expandedTopTrailingRadius
expandedBottomLeadingRadius
expandedBottomTrailingRadius
shoulderWidth
shoulderHeight
shoulderRadius
shoulderInset
selectedDisplay
connectedDisplays
moduleOrder
enabledModules
media
artwork
shortcuts

@action updateCompactWidth(double width)
@action updateWidth(double width)
@action updateHeightPadding(double padding)
@action updateCornerRadius(double radius)
@action updateExpandedCornerRadius(double radius, ExpandedCorner corner)
@action updateShoulderWidth(double width)
@action updateShoulderHeight(double height)
@action updateShoulderRadius(double radius)
@action updateShoulderInset(double inset)
@action updateDisplay(qint64 index)
@action resetWorkspace()
