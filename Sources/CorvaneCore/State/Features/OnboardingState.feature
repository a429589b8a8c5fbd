@doc The welcome view shown at first start: whether it shows, what this computer offers the
@doc notch (keyring, location service, a media player, a tray host, an X11 session), and the
@doc view's actions (the current location in use is the location feature's).

showOnboarding
mediaPlayerSeen
geoClueAvailable
keyringAvailable
trayProtocol
x11Session

@action completeOnboarding()
@action setOnboardingVisible(bool visible)
@action checkReadiness()
