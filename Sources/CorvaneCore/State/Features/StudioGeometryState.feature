@doc The Studio's layout sub-page: the notch's footprint, corners and shoulders, the screen that
@doc shows it, and what the live preview draws of the open panel (the modules in use and the
@doc deck's rows, the player, the saved links). Every control writes through the model's
@doc setter, which limits the value, stores it and lays the live panel out again; "Restore
@doc defaults" is the model's workspace reset.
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
notchLayout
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
