#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

/// What pre-release testers sent since a moment, from TestFlight or Firebase App Distribution.
struct BetaFeedback {
    qint64 crashes = 0;
    qint64 notes = 0; ///< other feedback: screenshot submissions, feedback reports
    std::optional<QString> latestComment; ///< the newest non-empty comment
    std::optional<QDateTime> latestDate;  ///< when the newest item was sent

    [[nodiscard]] qint64 total() const { return crashes + notes; }

    friend bool operator==(const BetaFeedback &, const BetaFeedback &) = default;
};
