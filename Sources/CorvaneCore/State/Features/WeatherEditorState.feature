@doc The weather section's share of the place mode, which stays with prayer times and the
@doc Qibla: the place mode and the located place and the location request's status. The typed
@doc place, the unit and the forecast are the weather feature's.

useCurrentLocation
locationPlaceName
locationStatus

@action switchCurrentLocation(bool on)
@action requestCurrentLocation()
@action openPrivacySettings(const QString &anchor)
# Bound to no model, a refusal is told by the status's own words.
@query bool locationAccessDenied() = locationStatus().value_or(QString()).contains(QStringLiteral("denied"))
