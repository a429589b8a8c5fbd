#pragma once

#include <QtCore/QString>

/// How a confirmed change of a live release ended. Every change first reads the release again
/// and is refused, with nothing sent, when the release is no longer what the user confirmed.
struct ReleaseChange {
    enum class Outcome {
        applied,
        releaseChanged, ///< refused: the release differs from the one confirmed
        failed,         ///< the store could not be read or did not take the change
    };

    Outcome outcome = Outcome::failed;
    QString store; ///< "App Store" or "Google Play"

    [[nodiscard]] bool applied() const { return outcome == Outcome::applied; }
    /// What the release card says; empty once applied.
    [[nodiscard]] QString sentence() const;

    friend bool operator==(const ReleaseChange &, const ReleaseChange &) = default;
};
