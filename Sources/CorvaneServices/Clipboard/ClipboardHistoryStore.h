#pragma once

#include "CorvaneModels/Clipboard/ClipboardClip.h"

#include <QtCore/QList>
#include <QtCore/QString>

/// Keeps the clipboard history across launches: the whole list, newest first, as one JSON
/// file readable by its owner only (mode 0600, in a folder of mode 0700 when this store makes
/// it). The list is stored exactly as given; the limits and the do-not-record rules apply
/// when a clip is added (ClipboardClip::adding, ClipboardClip::shouldRecord).
/// Failures reach the log only, and never with a clip's text.
class ClipboardHistoryStore
{
public:
    ClipboardHistoryStore() = delete;

    /// $XDG_DATA_HOME/com.corvane.native/clipboard-history.json
    [[nodiscard]] static QString defaultFilePath();

    /// The stored list; an empty one when there is no file, or it cannot be read, or it is
    /// damaged or of another shape (the next save replaces it). Never a partial list.
    [[nodiscard]] static QList<ClipboardClip> load(const QString &filePath = defaultFilePath());
    /// Replaces the stored list atomically; false when it could not be written, the stored
    /// list then being left as it was.
    static bool save(const QList<ClipboardClip> &clips, const QString &filePath = defaultFilePath());
    /// Deletes the stored list; a missing file is no failure.
    static void clear(const QString &filePath = defaultFilePath());
};
