@doc The screen-time section of the module editor: today's foreground time and its apps, and
@doc starting the day's count over.

screenTime

@action resetScreenTime()
