@doc The deck around the cards: whether its layout is being edited, the Quran reader and the
@doc camera preview laid over it, the lyrics band's focus, and the cards' own actions.

layoutEditing
quranExpanded
cameraPreviewExpanded
showsLyricsFocus

@action openDashboardPage(const QString &section)
@action openBatterySettings()
@action openStorage()
@action toggleKeyboardLock()
@action refreshRSS()
