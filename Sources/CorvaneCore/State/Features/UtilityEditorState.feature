@doc The utility sections of the module editor: the clipboard history and the picked colours,
@doc with their actions (the calendar and keep-awake sections read their features).

clipboardClips
pickedColors

@action loadClipboardHistoryIfNeeded()
@action clearClipboardHistory()
@action pickColor()
@action loadPickedColorsIfNeeded()
@action clearPickedColors()
@action openPrivacySettings(const QString &anchor)
