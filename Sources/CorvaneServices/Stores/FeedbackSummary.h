#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <utility>

/// Testers' feedback items of one kind since a moment: how many, the newest one's time and the
/// newest non-empty comment.
struct FeedbackSummary {
    /// One item: when it was sent and its comment, if any.
    using Entry = std::pair<QDateTime, std::optional<QString>>;

    qint64 count = 0;
    std::optional<QString> comment;
    std::optional<QDateTime> date;

    /// The entries at or after `since`, newest first (equal times keep their order).
    [[nodiscard]] static FeedbackSummary of(QList<Entry> entries, const QDateTime &since);

    friend bool operator==(const FeedbackSummary &, const FeedbackSummary &) = default;
};
