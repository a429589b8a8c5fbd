@doc The welcome view shown at first start: whether it shows, what this computer offers the
@doc notch (keyring, location service, a media player, a tray host, an X11 session), the current
@doc location in use, and the view's actions.

showOnboarding
mediaPlayerSeen
geoClueAvailable
keyringAvailable
trayProtocol
x11Session
useCurrentLocation
currentLatitude
locationPlaceName

@action completeOnboarding()
@action setOnboardingVisible(bool visible)
@action switchCurrentLocation(bool on)
@action checkReadiness()
