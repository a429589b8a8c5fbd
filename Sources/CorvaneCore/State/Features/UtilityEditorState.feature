@doc The utility sections of the module editor: the picked colours, with their actions (the
@doc calendar, clipboard-history and keep-awake sections read their features).

pickedColors

@action pickColor()
@action loadPickedColorsIfNeeded()
@action clearPickedColors()
@action openPrivacySettings(const QString &anchor)
