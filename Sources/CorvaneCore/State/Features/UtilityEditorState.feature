@doc The utility and calendar sections of the module editor: the clipboard history, keep
@doc awake, the picked colours, the big calendar, the calendars read and what the reader could
@doc not read, with their actions.

clipboardClips
keepAwakeUntil
pickedColors
calendar
bigCalendarEvents
calendarSources
calendarProblems

@action loadClipboardHistoryIfNeeded()
@action clearClipboardHistory()
@action startKeepAwake(const QVariant &seconds)
@action stopKeepAwake()
@action pickColor()
@action loadPickedColorsIfNeeded()
@action clearPickedColors()
@action loadBigCalendar()
@action addCalendarSource(const QString &text)
@action chooseCalendarFile()
@action removeCalendarSource(const QString &source)
@action openPrivacySettings(const QString &anchor)
