#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

/// The notes card's list of text notes, newest first, stored under "notes".
namespace NotesStore {

/// The trimmed note first, then the notes of `notes` not equal to it, cut to `limit`; the
/// list unchanged when the note is only white space.
[[nodiscard]] QList<QString> adding(const QString &note, const QList<QString> &notes, qsizetype limit = 50);

} // namespace NotesStore
