@doc The settings and state the panel's root view shows as the model holds them: the
@doc chassis's corners and shoulders, the expand animation, the hover beam, the deck's edit
@doc mode and the platform icon.

cornerRadius
expandedTopLeadingRadius
expandedTopTrailingRadius
expandedBottomLeadingRadius
expandedBottomTrailingRadius
shoulderWidth
notchAnimationStyle
hoverBeamEnabled
hoverBeamInCompact
hoverBeamInExpanded
hoverBeamGradient
hoverBeamAnimation
hoverBeamWidth
hoverBeamSpeed
hoverBeamSpread
hoverBeamBrightness
layoutEditing
showMediaPlatformIcon
