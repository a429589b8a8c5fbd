@doc The focus timer: the period's length and end, whether a new period ends at the next
@doc prayer, and the timer's actions.

focusDuration
focusEnd
focusEndsAtPrayer

@action toggleFocus()
@action adjustFocus(double minutes)
@action startFocus(double minutes)
@action openDashboardPage(const QString &section)
