@doc The quick toggles and system monitor cards: the four switches, the recent system samples,
@doc and the actions the cards call (the keep-awake and colour picker cards read their features).

quickToggles
systemSamples

@action refreshQuickToggles()
@action toggleDarkMode()
@action toggleDesktopIcons()
@action toggleMicrophoneMute()
@action openBatterySettings()
