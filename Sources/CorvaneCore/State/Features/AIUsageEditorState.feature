@doc The AI usage section of the module editor: the meters of the coding assistants, the
@doc history behind the 24-hour figure, and a refresh.

aiUsage
aiUsageHistory

@action refreshAIUsageNow()
