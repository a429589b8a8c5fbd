@doc The feedback form on the Settings page: the submission in flight and the outcome of the
@doc last one, sending and forgetting that outcome.

feedbackSending
feedbackResult
feedbackResultOK

@action sendFeedback(const QString &message, const QString &email)
@action clearFeedbackResult()
