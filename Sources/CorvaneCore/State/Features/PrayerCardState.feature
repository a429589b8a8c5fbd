@doc The prayer card: the day's schedule, the place it is for (or whether the current location
@doc is followed), the clock form, the prayers whose adhan is on, and the model's time the
@doc countdown counts from.

prayer
city
useCurrentLocation
prayerUses24Hour
adhanPrayerNames

# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
