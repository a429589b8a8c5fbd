// Feed documents and web pages: any bytes give a snapshot of at most twelve named items, and a
// page head whose title, when there is one, is trimmed and not empty.

#include "CorvaneServices/Information/Feeds/RSSService.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);
    const FeedSnapshot snapshot = RSSService::parse(bytes);
    FuzzTarget::check(!snapshot.title.isEmpty(), "a feed without a title");
    FuzzTarget::check(snapshot.items.size() <= RSSService::maxItems, "more items than the cap");
    for (const FeedItem &item : snapshot.items) {
        FuzzTarget::check(!item.id.isEmpty() && !item.title.isEmpty(), "an item without id or title");
        if (item.date)
            FuzzTarget::check(item.date->isValid() && item.date->timeSpec() == Qt::UTC, "a date not in UTC");
    }

    const QString text = QString::fromUtf8(bytes);
    const LinkPreviewService::Head head = LinkPreviewService::parseHead(text);
    if (head.title)
        FuzzTarget::check(!head.title->isEmpty() && *head.title == head.title->trimmed(), "an untrimmed title");
    if (const std::optional<QDateTime> date = RSSService::parseDate(text))
        FuzzTarget::check(date->isValid(), "an invalid date");
    return 0;
}
