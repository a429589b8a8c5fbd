#pragma once

#include "CorvaneModels/Widget/WidgetSnapshot.h"

#include <QtCore/QString>

#include <optional>

/// One read of the widget snapshot: the snapshot, or why there is none.
struct SnapshotReading {
    enum class Outcome {
        Read,
        /// No folder or no file: the application has published nothing yet.
        Missing,
        /// The file could not be read, or is not a regular file, or is too large.
        Unreadable,
        /// The bytes are not a snapshot.
        Corrupt,
        /// The folder or the file belongs to someone else or others may write it: whatever it
        /// holds may not come from the application, so it is not read.
        Refused,
    };

    std::optional<WidgetSnapshot> snapshot;
    Outcome outcome = Outcome::Missing;
    /// For the user, set only when the outcome is Refused: says why nothing is shown.
    QString problem;

    /// Reads the snapshot file of `directory` afresh. Checks the folder and the open file (not
    /// the name, which may be replaced in between) before reading a byte.
    [[nodiscard]] static SnapshotReading read(const QString &directory);
};
