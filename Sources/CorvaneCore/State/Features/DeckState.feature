@doc The deck around the cards: whether its layout is being edited, the camera preview laid
@doc over it, and the cards' own actions (the Quran reader laid over
@doc it is the Quran feature's, the feed card's refresh the news feed feature's).

layoutEditing
cameraPreviewExpanded

@action openDashboardPage(const QString &section)
@action openBatterySettings()
@action openStorage()
