@doc The weather section of the module editor: the place mode and the located place, the
@doc location request's status, the unit, the typed place, and the last forecast or failure.

useCurrentLocation
locationPlaceName
locationStatus
weatherUsesFahrenheit
weatherCity
weatherCountry
weather
weatherError

@action switchCurrentLocation(bool on)
@action requestCurrentLocation()
@action openPrivacySettings(const QString &anchor)
@action changeWeatherUnits(bool fahrenheit)
@action saveWeatherLocation(const QString &city, const QString &country)
# Bound to no model, a refusal is told by the status's own words.
@query bool locationAccessDenied() = locationStatus().value_or(QString()).contains(QStringLiteral("denied"))
