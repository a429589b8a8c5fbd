/*
 * Sends requests to web services and turns what comes back into a result or a NetError. jsonBody()
 * adds the JSON headers and calls send(), which checks the address, lets prepared() build the Qt
 * request and awaits NetShared::send(). An HTTP answer passes send() whatever its status;
 * jsonBody() then applies the request's accepted statuses. endpoint() builds addresses under the
 * same dot segment test that send() repeats.
 */
#include "WebClient.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtNetwork/QNetworkRequest>

#include <algorithm>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcWebClient, "WebClient")

namespace WebClient {

namespace {

// Names compare without regard to case, so a caller's "user-agent" keeps the default User-Agent
// from being added.
bool hasHeader(const QList<std::pair<QByteArray, QByteArray>> &headers, QByteArrayView name)
{
    return std::any_of(headers.cbegin(), headers.cend(),
                       [name](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QNetworkRequest prepared(const WebRequest &request)
{
    QNetworkRequest prepared(request.url);
    // Qt's default policy (never from https to http) unless a secret travels with the request.
    prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          request.carriesCredentials() ? QNetworkRequest::SameOriginRedirectPolicy
                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    // Answers come from the network rather than a cache, and Manual means that cookies are neither
    // attached from a cookie jar nor saved to one.
    prepared.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    prepared.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    prepared.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!hasHeader(request.headers, "User-Agent"))
        prepared.setRawHeader("User-Agent", QByteArray(AppVersion::userAgent.data(), AppVersion::userAgent.size()));
    for (const auto &[name, value] : request.headers)
        prepared.setRawHeader(name, value);
    // Written last: setRawHeader() replaces an earlier value of the same name, so a credential
    // wins over a plain header.
    for (const auto &[name, value] : request.credentials)
        prepared.setRawHeader(name, value);
    return prepared;
}

/// Whether a segment of `url`'s path is "." or "..", in any spelling ("%2e%2E" too): such a
/// path names another resource than the one it spells out, so an identifier from a list could
/// walk the request elsewhere on the host. An encoded "/" stays inside its segment.
bool hasDotSegment(const QUrl &url)
{
    // Split while still encoded and decoded afterwards: the other order would turn an escaped
    // slash into a separator.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
    return std::any_of(segments.cbegin(), segments.cend(), [](const QString &segment) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toLatin1());
        return decoded == "."_L1 || decoded == ".."_L1;
    });
}

NetError::Kind kindOf(NetResponse::Error error)
{
    switch (error) {
    case NetResponse::Error::timedOut:
        return NetError::Kind::timedOut;
    case NetResponse::Error::tooLarge:
        return NetError::Kind::tooLarge;
    case NetResponse::Error::cancelled:
        return NetError::Kind::cancelled;
    case NetResponse::Error::none:
    case NetResponse::Error::network:
        break;
    }
    return NetError::Kind::transport;
}

bool accepts(WebRequest::AcceptedStatus accepted, int status)
{
    switch (accepted) {
    case WebRequest::AcceptedStatus::exactly200:
        return status == 200;
    case WebRequest::AcceptedStatus::any2xx:
        return status >= 200 && status <= 299;
    }
    return false;
}

} // namespace

// Puts `path` below the path of `base` with exactly one slash between them: "/api/" and "/items"
// give "/api/items". The query and fragment of `base` are dropped. A base without a host, or a
// result with a dot segment, gives an empty address, which send() refuses.
QUrl endpoint(const QUrl &base, QStringView path)
{
    if (!base.isValid() || base.isRelative() || base.host().isEmpty())
        return {};
    QString joined = base.path(QUrl::FullyEncoded);
    while (joined.endsWith(u'/'))
        joined.chop(1);
    while (path.startsWith(u'/'))
        path = path.mid(1);
    QUrl url = base;
    url.setQuery(QString());
    url.setFragment(QString());
    // TolerantMode reads the "%" written by pathSegment() as the start of an escape; DecodedMode
    // would encode it again as "%25".
    url.setPath(joined + u'/' + path.toString(), QUrl::TolerantMode);
    return url.isValid() && !hasDotSegment(url) ? url : QUrl();
}

QString pathSegment(QStringView text)
{
    // Percent-encoding leaves dots alone, and "%2E" reads as "." again: the two dot names are
    // written encoded and the address that holds them is refused by endpoint() and send().
    if (text == "."_L1 || text == ".."_L1)
        return text.size() == 1 ? u"%2E"_s : u"%2E%2E"_s;
    return QString::fromLatin1(QUrl::toPercentEncoding(text.toString()));
}

// Addresses logged in this namespace go through here, which keeps user name, password, query and
// fragment out of the log; host and path remain.
QString loggable(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QCoro::Task<NetResult<NetResponse>> send(WebRequest request, QByteArray verb, QByteArray body)
{
    // Checked here as well because an address need not come from endpoint(). The request ends
    // before any network use.
    if (!request.url.isValid() || request.url.isRelative() || hasDotSegment(request.url)) {
        const NetError invalid{NetError::Kind::transport, 0, u"no valid address"_s};
        co_return invalid;
    }
    const QNetworkRequest network = prepared(request);
    NetResponse response = co_await NetShared::send(network, std::move(verb), std::move(body), request.limits,
                                                    request.token);
    if (response.error != NetResponse::Error::none) {
        const NetError failed{kindOf(response.error), 0, response.errorText};
        co_return failed;
    }
    // A transfer can succeed without being HTTP, and then there is no status for a caller to
    // judge.
    if (!response.isHttp) {
        const NetError notHttp{NetError::Kind::transport, 0, u"not an HTTP answer"_s};
        co_return notHttp;
    }
    co_return response;
}

QCoro::Task<NetResult<QByteArray>> jsonBody(WebRequest request, QByteArray verb, QByteArray body)
{
    if (!hasHeader(request.headers, "Accept"))
        request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    // A body counts as JSON unless the caller names its type; without a body no type is added.
    if (!body.isEmpty() && !hasHeader(request.headers, "Content-Type"))
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // Kept aside because `request` is moved into send() below.
    const QUrl url = request.url;
    const WebRequest::AcceptedStatus accepted = request.accepted;
    NetResult<NetResponse> response = co_await send(std::move(request), std::move(verb), std::move(body));
    if (!response)
        co_return response.error();
    // A 204 passes under any2xx, even with an empty body, and is refused under exactly200.
    if (!accepts(accepted, response->statusCode)) {
        qCDebug(lcWebClient) << "refused status" << response->statusCode << "from" << loggable(url);
        const NetError refused{NetError::Kind::httpStatus, response->statusCode,
                               u"HTTP status %1"_s.arg(response->statusCode)};
        co_return refused;
    }
    co_return std::move(response->body);
}

namespace Detail {

// An empty address only skips the log line; the error is made either way.
NetError undecodable(const QUrl &url, const Json::DecodeError &error)
{
    if (!url.isEmpty())
        qCDebug(lcWebClient) << "undecodable body from" << loggable(url) << error.codingPath << error.description;
    return NetError{NetError::Kind::undecodable, 0, error.codingPath + u": "_s + error.description};
}

NetError unencodable(const QUrl &url)
{
    qCWarning(lcWebClient) << "request body cannot be written as JSON for" << loggable(url);
    // The kind is the same as for an unreadable reply, so only the text tells the two apart.
    return NetError{NetError::Kind::undecodable, 0, u"request body cannot be written as JSON"_s};
}

} // namespace Detail

} // namespace WebClient
