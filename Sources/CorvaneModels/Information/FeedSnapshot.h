#pragma once

#include "FeedItem.h"

#include <QtCore/QList>
#include <QtCore/QString>

/// What one reading of a news feed gives: its title and its first items.
struct FeedSnapshot {
    QString title; ///< "Feed" when the feed names none
    QList<FeedItem> items; ///< in document order, at most twelve

    friend bool operator==(const FeedSnapshot &, const FeedSnapshot &) = default;
};
