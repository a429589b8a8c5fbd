@doc The utility sections of the module editor: the clipboard history, keep awake and the
@doc picked colours, with their actions (the calendar sections read the calendar feature).

clipboardClips
keepAwakeUntil
pickedColors

@action loadClipboardHistoryIfNeeded()
@action clearClipboardHistory()
@action startKeepAwake(const QVariant &seconds)
@action stopKeepAwake()
@action pickColor()
@action loadPickedColorsIfNeeded()
@action clearPickedColors()
@action openPrivacySettings(const QString &anchor)
