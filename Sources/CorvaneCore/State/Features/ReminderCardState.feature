@doc The reminder card: the armed reminder's date and title, arming and cancelling, and the
@doc model's time its countdown counts from.

reminderDate
reminderTitle

@action armReminder(double minutes)
@action cancelReminder()
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
