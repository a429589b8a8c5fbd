@doc The Qibla card: the stored location the direction and distance are worked out from, whether
@doc the current location is followed, the location request's sentence and the request itself.

currentLatitude
currentLongitude
useCurrentLocation
locationStatus

@action requestCurrentLocation()
