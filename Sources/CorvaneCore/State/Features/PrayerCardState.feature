@doc The prayer card's share of the model: the place the schedule is for (or whether the
@doc current location is followed), the clock form, and the time the countdown counts from (the
@doc schedule and the adhan's prayers are the prayer feature's).

city
useCurrentLocation
prayerUses24Hour

# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
