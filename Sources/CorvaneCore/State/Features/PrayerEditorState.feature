@doc The prayer section's share of the model: the clock form and the links it opens (the place
@doc is the location feature's; the calculation, the schedule and the adhan the prayer feature's).

prayerUses24Hour

@action openPrivacySettings(const QString &anchor)
@action openWebPage(const QString &text)
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
