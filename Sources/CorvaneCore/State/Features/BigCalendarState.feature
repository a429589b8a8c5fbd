@doc The big calendar band: the month shown, the selected day, the events of the month's six
@doc weeks and the calendar's state, the band's paging, selection and access actions, and the
@doc model's time.

bigCalendarMonth
bigCalendarSelectedDay
bigCalendarEvents
calendar

@action shiftBigCalendarMonth(int months)
@action showBigCalendarToday()
@action selectBigCalendarDay(const QDateTime &day)
@action loadBigCalendar()
@action connectCalendar()
@action openPrivacySettings(const QString &anchor)
@action openWebPage(const QString &text)
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
