@doc The Qibla section of the module editor: the stored location the direction and distance
@doc are worked out from, its place name, whether the current location is followed, the
@doc location request's sentence, and turning the current location on or off.

currentLatitude
currentLongitude
locationPlaceName
useCurrentLocation
locationStatus

@action switchCurrentLocation(bool on)
@action requestCurrentLocation()
