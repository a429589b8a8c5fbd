@doc The clipboard history card: the recorded clips, newest first, and the actions the card
@doc calls on them.

clipboardClips

@action loadClipboardHistoryIfNeeded()
@action copyClip(const ClipboardClip &clip)
@action deleteClip(const ClipboardClip &clip)
@action clearClipboardHistory()
@action openWebPage(const QString &text)
