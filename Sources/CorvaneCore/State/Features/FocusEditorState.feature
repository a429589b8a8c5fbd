@doc The focus section of the module editor: the period's length and end, whether it ends at
@doc the next prayer, the prayer schedule and clock that name that prayer, and the timer's
@doc actions.

focusDuration
focusEnd
focusEndsAtPrayer
prayer
prayerUses24Hour

@action toggleFocus()
@action setFocusLength(double minutes)
