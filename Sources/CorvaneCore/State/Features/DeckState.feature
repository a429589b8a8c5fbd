@doc The deck around the cards: whether its layout is being edited, the camera preview laid
@doc over it, and the cards' own actions (the Quran reader laid over
@doc it is the Quran feature's).

layoutEditing
cameraPreviewExpanded

@action openDashboardPage(const QString &section)
@action openBatterySettings()
@action openStorage()
@action toggleKeyboardLock()
@action refreshRSS()
