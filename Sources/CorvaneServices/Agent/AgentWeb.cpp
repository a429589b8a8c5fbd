#include "AgentWeb.h"

#include "CorvaneServices/Networking/WebClient.h"

#include <chrono>

namespace AgentWeb {

QCoro::Task<Expected<NetResponse, AgentError>> post(QUrl url, std::pair<QByteArray, QByteArray> credential,
                                                    QByteArray body, int seconds, CancellationToken token)
{
    WebRequest request{.url = std::move(url)};
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
    request.credentials = {std::move(credential)};
    request.accepted = WebRequest::AcceptedStatus::any2xx;
    request.limits.request = std::chrono::seconds(seconds);
    request.limits.resource = std::chrono::seconds(seconds);
    request.token = token;
    const NetResult<NetResponse> answer = co_await WebClient::send(std::move(request), QByteArrayLiteral("POST"),
                                                                   std::move(body));
    // A stop wins over whatever the service said, even a complete answer.
    if (token.isCancelled() || (!answer && answer.error().kind == NetError::Kind::cancelled))
        co_return AgentError::cancelled();
    if (!answer)
        co_return AgentError::other(answer.error().detail);
    co_return *answer;
}

} // namespace AgentWeb
