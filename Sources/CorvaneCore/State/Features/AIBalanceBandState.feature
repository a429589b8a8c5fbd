@doc The AI balance band of the deck: the assistants' meters, the history behind the hero's
@doc forecast and sparkline, whether a refresh runs, the refresh, and the model's time.

aiUsage
aiUsageHistory
aiUsageRefreshing

@action refreshAIUsageNow()
# Bound to no model, the wall clock.
@query QDateTime now() = QDateTime::currentDateTimeUtc()
