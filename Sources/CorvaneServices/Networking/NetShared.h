#pragma once

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "NetResponse.h"

#include <QCoro/QCoroTask>
#include <QtNetwork/QNetworkRequest>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

/// Networking shared by the clients of public web services: one session with fixed time-outs,
/// the success test for their replies, and a time limit for any asynchronous operation.
namespace NetShared {

using namespace std::chrono_literals;

/// A request fails when it waits longer than this for more data.
inline constexpr std::chrono::milliseconds requestTimeout = 12s;
/// A request fails when it takes longer than this in all.
inline constexpr std::chrono::milliseconds resourceTimeout = 12s;
/// Bodies are cut off past this size, checked while they arrive.
inline constexpr qint64 defaultMaxBodyBytes = 32 * 1024 * 1024;

/// Limits of one request; the defaults are the session's.
struct Limits {
    std::chrono::milliseconds request = requestTimeout;
    std::chrono::milliseconds resource = resourceTimeout;
    qint64 maxBodyBytes = defaultMaxBodyBytes;
    /// Past `maxBodyBytes`, stop the transfer and keep the first `maxBodyBytes` as the answer's
    /// body instead of failing: for readers that only ever look at the start of a document.
    bool keepFirstBytes = false;
};

/// The shared session of the calling thread (network managers belong to one thread), made on
/// first use and kept until the thread ends (the main thread's until the application starts
/// being destroyed). It sets no headers: clients set their own.
[[nodiscard]] QNetworkAccessManager &session();

/// True only for an HTTP response whose status is exactly 200.
[[nodiscard]] bool ok(const QNetworkReply *reply);
/// True only for a complete HTTP response whose status is exactly 200.
[[nodiscard]] bool ok(const NetResponse &response);

/// Sends `request` through the session with `verb` and `body`, reads the whole reply under
/// `limits` and gives what came back; failures are in NetResponse::error, never thrown.
QCoro::Task<NetResponse> send(QNetworkRequest request, QByteArray verb = QByteArrayLiteral("GET"),
                              QByteArray body = {}, Limits limits = {}, CancellationToken token = {});

/// The operation's result, or nothing when `seconds` pass first (see Async::withTimeout).
template<Async::TimeoutOperation Operation>
auto withTimeout(double seconds, Operation operation, CancellationToken token = {})
{
    return Async::withTimeout(seconds, std::move(operation), std::move(token));
}

} // namespace NetShared
