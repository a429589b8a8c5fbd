#pragma once

#include "CorvanePlatform/Json/Json.h"
#include "NetResponse.h"
#include "NetResult.h"
#include "ReplyJson.h"
#include "WebRequest.h"

#include <QCoro/QCoroTask>

/// The one way outside web services are called: addresses joined one way, one user agent,
/// bodies encoded and decoded through the JSON codec, failures as a NetError, addresses logged
/// without their query (which may carry a key).
///
///     const QUrl url = WebClient::endpoint(options.baseAddress, u"/v1/items");
///     const NetResult<ItemsReply> reply = co_await WebClient::getJson<ItemsReply>(WebRequest{.url = url});
///     if (!reply)
///         co_return ItemsError::from(reply.error()); // the integration's own sentences
///
/// Clients that read bytes themselves or judge the status their own way use send().
namespace WebClient {

/// `base` (a configured address) with `path` after its own path, joined by exactly one "/";
/// the base's query and fragment are dropped. `path` is taken as encoded: put text from
/// outside through pathSegment() first. Invalid when `base` is not an absolute address or
/// the path holds a "." or ".." segment, however encoded.
[[nodiscard]] QUrl endpoint(const QUrl &base, QStringView path);
/// `text` percent-encoded as one path segment ("/" and "?" included). "." and ".." name
/// another resource as a segment: they come out encoded, and endpoint() and send() refuse an
/// address that holds them.
[[nodiscard]] QString pathSegment(QStringView text);
/// `url` as logs show it: no user name, password, query or fragment.
[[nodiscard]] QString loggable(const QUrl &url);

/// Sends `request` and gives whatever HTTP answer came, with any status and its body read
/// under the request's cap; an error only when there was no complete answer (transport,
/// time-out, too large, cancelled) or the address is refused unsent (not absolute, or a "."
/// or ".." path segment).
QCoro::Task<NetResult<NetResponse>> send(WebRequest request, QByteArray verb = QByteArrayLiteral("GET"),
                                         QByteArray body = {});

/// Sends `request` asking for JSON (with `body` as JSON when not empty) and gives the body of
/// an accepted answer.
QCoro::Task<NetResult<QByteArray>> jsonBody(WebRequest request, QByteArray verb, QByteArray body);

namespace Detail {
[[nodiscard]] NetError undecodable(const QUrl &url, const Json::DecodeError &error);
[[nodiscard]] NetError unencodable(const QUrl &url);

template<typename T>
QCoro::Task<NetResult<T>> jsonReply(WebRequest request, QByteArray verb, QByteArray body)
{
    const QUrl url = request.url;
    const NetResult<QByteArray> bytes = co_await jsonBody(std::move(request), std::move(verb), std::move(body));
    if (!bytes)
        co_return bytes.error();
    Json::Result<T> decoded = ReplyJson::decodeBytes<T>(*bytes);
    if (!decoded)
        co_return undecodable(url, decoded.error());
    co_return std::move(decoded).value();
}
} // namespace Detail

/// The body of an HTTP answer read as a T, or why it does not read as one.
template<typename T>
[[nodiscard]] NetResult<T> decodeBody(QByteArrayView bytes)
{
    Json::Result<T> decoded = ReplyJson::decodeBytes<T>(bytes);
    if (!decoded)
        return Detail::undecodable(QUrl(), decoded.error());
    return std::move(decoded).value();
}

/// GETs `request` and decodes the accepted answer's body as a T.
template<typename T>
QCoro::Task<NetResult<T>> getJson(WebRequest request)
{
    return Detail::jsonReply<T>(std::move(request), QByteArrayLiteral("GET"), QByteArray());
}

/// POSTs `body` encoded as JSON and decodes the accepted answer's body as a T.
template<typename T, typename Body>
QCoro::Task<NetResult<T>> postJson(WebRequest request, const Body &body)
{
    QByteArray encoded = Json::encodeBytes(body);
    if (encoded.isEmpty()) {
        const NetError error = Detail::unencodable(request.url);
        return [](NetError error) -> QCoro::Task<NetResult<T>> { co_return error; }(error);
    }
    return Detail::jsonReply<T>(std::move(request), QByteArrayLiteral("POST"), std::move(encoded));
}

} // namespace WebClient
