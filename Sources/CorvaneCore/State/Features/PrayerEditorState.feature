@doc The prayer section's share of the model: the place prayer times are for (typed or
@doc located) and the location request's sentence, and the clock form (the calculation, the
@doc schedule and the adhan are the prayer feature's).

useCurrentLocation
locationPlaceName
locationStatus
city
country
prayerUses24Hour

@action switchCurrentLocation(bool on)
@action openPrivacySettings(const QString &anchor)
@action openWebPage(const QString &text)
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
# Bound to no model, a refusal is told by the status's own words.
@query bool locationAccessDenied() = locationStatus().value_or(QString()).contains(QStringLiteral("denied"))
