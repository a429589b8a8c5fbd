@doc The colour picker, quick toggles and system monitor cards: the picked colours, the four
@doc switches, the recent system samples, and the actions the cards call (the keep-awake card
@doc reads the keep-awake feature).

pickedColors
quickToggles
systemSamples

@action pickColor()
@action loadPickedColorsIfNeeded()
@action copyColor(const QString &code)
@action refreshQuickToggles()
@action toggleDarkMode()
@action toggleDesktopIcons()
@action toggleMicrophoneMute()
@action openBatterySettings()
