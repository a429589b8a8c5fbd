#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// One entry of the followed news feed. QML passes it whole to the helpers that shape its rows.
struct FeedItem {
    Q_GADGET
    QML_VALUE_TYPE(feedItem)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)

public:
    /// The link's absolute text, or the title when the item has no valid link; never empty.
    QString id;
    QString title; ///< "Untitled" when the feed gives none
    std::optional<QUrl> link;
    std::optional<QDateTime> date; ///< publication or update time, UTC

    friend bool operator==(const FeedItem &, const FeedItem &) = default;
};
