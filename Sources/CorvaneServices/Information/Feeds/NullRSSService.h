#pragma once

#include "RSSService.h"

/// Stands in for the feed reader where no feed may be fetched: every feed is unreadable.
class NullRSSService final : public RSSService
{
public:
    NullRSSService() : RSSService(static_cast<QObject *>(nullptr)) {}

    QCoro::Task<std::optional<FeedSnapshot>> fetch(QUrl) override { co_return std::nullopt; }
};
