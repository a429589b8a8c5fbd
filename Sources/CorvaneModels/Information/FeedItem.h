#pragma once

/// One entry of the followed news feed.
/// Its members come with the feature that fills it; until then it carries none.
struct FeedItem {
    friend bool operator==(const FeedItem &, const FeedItem &) = default;
};
