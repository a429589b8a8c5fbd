@doc The focus section of the module editor: the period's length and end, whether it ends at
@doc the next prayer, the clock that names that prayer (its schedule is the prayer feature's), and the timer's
@doc actions.

focusDuration
focusEnd
focusEndsAtPrayer
prayerUses24Hour

@action toggleFocus()
@action setFocusLength(double minutes)
