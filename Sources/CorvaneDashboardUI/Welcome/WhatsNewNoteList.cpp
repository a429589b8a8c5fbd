/*
 * Replaces the notes and signals only when content or order differs.
 */
#include "WhatsNewNoteList.h"

void WhatsNewNoteList::setNotes(const QList<WhatsNewNote> &notes)
{
    if (m_notes == notes)
        return;
    m_notes = notes;
    Q_EMIT notesChanged();
}

#include "moc_WhatsNewNoteList.cpp"
