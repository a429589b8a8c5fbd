@doc The AirDrop band: the staged files, the model's sentence and the count of files sent,
@doc and the band's queue and send actions.

airDropPending
airDropStatus
airDropCount

@action addAirDropPending(const QList<QUrl> &urls)
@action openAirDropPicker()
@action clearAirDropPending()
@action removeAirDropPending(const QUrl &url)
@action sendAirDropPending()
