@doc The settings and state the panel's root view shows as the model holds them: the deck's
@doc edit mode and the platform icon (the chassis's look is the notch appearance feature's).

layoutEditing
showMediaPlatformIcon
