/*
 * Sends one request and reduces its outcome to a body or nothing, with a debug line for each
 * failure.
 */
#include "FeedFetch.h"

#include "CorvaneServices/Networking/WebClient.h"

namespace FeedFetch {

QCoro::Task<std::optional<QByteArray>> body(WebRequest request, Category category)
{
    // Taken first, because the request is moved into send and both failure messages need the
    // address.
    const QString address = WebClient::loggable(request.url);
    NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!response) {
        qCDebug(category) << "request failed:" << address << response.error().detail;
        co_return std::nullopt;
    }
    if (!NetShared::ok(*response)) {
        qCDebug(category) << "refused status" << response->statusCode << "from" << address;
        co_return std::nullopt;
    }
    co_return std::move(response->body);
}

} // namespace FeedFetch
