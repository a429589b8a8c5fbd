@doc The clock card: the clock's three settings, its time and date lines as the model writes
@doc them, and the model's time.
@include CorvaneModels/Calendar/ClockFace.h

clockUsesUTC
clockShowsSeconds
clockUses24Hour

# Bound to no model, the same lines from the feature's own settings.
@query QString clockText(const QDateTime &date) = ClockFace::timeText(date, clockUsesUTC(), clockUses24Hour(), clockShowsSeconds())
@query QString clockDateText(const QDateTime &date) = ClockFace::dateText(date, clockUsesUTC())
@query QDateTime now() = QDateTime::currentDateTimeUtc()
