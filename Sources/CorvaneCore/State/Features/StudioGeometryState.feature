@doc The Studio's layout sub-page: the notch's footprint, corners and shoulders, the screen that
@doc shows it, and what the live preview draws of the open panel (the modules in use, the deck's
@doc rows; the player is the media feature's, the saved links it counts are the link shortcuts' own). Every control
@doc writes through the model's setter, which limits the value, stores it and lays the live panel
@doc out again; "Restore defaults" is the model's workspace reset.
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
