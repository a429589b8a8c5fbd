@doc The notes card: the quick notes, newest first, and the card's actions on them.

notes

@action addNote(const QString &text)
@action copyNote(const QString &text)
@action removeNote(const QString &text)
@action clearNotes()
