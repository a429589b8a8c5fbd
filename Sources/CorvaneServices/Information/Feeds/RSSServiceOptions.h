#pragma once

#include <QtCore/QUrl>

/// What the news feed reader is configured with.
struct RSSServiceOptions {
    /// The feed read when the user has set none: a public broadcaster's world news.
    QUrl defaultFeed = QUrl(QStringLiteral("https://feeds.bbci.co.uk/news/world/rss.xml"));
};
