#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// One entry of the followed news feed.
struct FeedItem {
    /// The link's absolute text, or the title when the item has no valid link; never empty.
    QString id;
    QString title; ///< "Untitled" when the feed gives none
    std::optional<QUrl> link;
    std::optional<QDateTime> date; ///< publication or update time, UTC

    friend bool operator==(const FeedItem &, const FeedItem &) = default;
};
