@doc The prayer card's share of the model: the clock form and the time the countdown counts
@doc from (the place is the location feature's; the schedule and the adhan's prayers the prayer
@doc feature's).

prayerUses24Hour

# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
