@doc The keep-awake, colour picker, quick toggles and system monitor cards: the keep-awake
@doc period, the picked colours, the four switches, the recent system samples, and the actions
@doc the cards call.

keepAwakeUntil
pickedColors
quickToggles
systemSamples

@action startKeepAwake(const QVariant &seconds)
@action stopKeepAwake()
@action pickColor()
@action loadPickedColorsIfNeeded()
@action copyColor(const QString &code)
@action refreshQuickToggles()
@action toggleDarkMode()
@action toggleDesktopIcons()
@action toggleMicrophoneMute()
@action openBatterySettings()
