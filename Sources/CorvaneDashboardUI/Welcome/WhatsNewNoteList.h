#pragma once

#include "WhatsNewNote.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The notes a What's New sheet shows, in order: the running version's (WhatsNewTexts.notes)
/// or a test's own.
class WhatsNewNoteList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<WhatsNewNote> notes READ notes WRITE setNotes NOTIFY notesChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<WhatsNewNote> notes() const { return m_notes; }
    /// Stores `notes`; equal notes change nothing.
    void setNotes(const QList<WhatsNewNote> &notes);

Q_SIGNALS:
    void notesChanged();

private:
    QList<WhatsNewNote> m_notes;
};
