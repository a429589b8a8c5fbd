#include "NotesStore.h"

namespace NotesStore {

QList<QString> adding(const QString &note, const QList<QString> &notes, qsizetype limit)
{
    const QString trimmed = note.trimmed();
    if (trimmed.isEmpty())
        return notes;
    QList<QString> result;
    if (limit <= 0)
        return result;
    result.reserve(qMin(notes.size() + 1, limit));
    result.append(trimmed);
    for (const QString &kept : notes) {
        if (result.size() >= limit)
            break;
        if (kept != trimmed)
            result.append(kept);
    }
    return result;
}

} // namespace NotesStore
