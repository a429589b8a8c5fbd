@doc The settings and state the panel's root view shows as the model holds them: the platform
@doc icon (the chassis's look is the notch appearance feature's, the deck's edit mode the deck layout
@doc feature's).

showMediaPlatformIcon
