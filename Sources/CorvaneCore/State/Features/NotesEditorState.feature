@doc The notes section of the module editor: the notes, newest first, and their actions.

notes

@action addNote(const QString &text)
@action copyNote(const QString &text)
@action removeNote(const QString &text)
@action clearNotes()
