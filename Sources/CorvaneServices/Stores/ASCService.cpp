#include "ASCService.h"

#include "CorvaneServices/Networking/WebClient.h"
#include "OffThreadParse.h"
#include "StorePath.h"

#include <QCoro/QCoroFuture>
#include <QtNetwork/QHostAddress>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Free coroutines take everything by value, so a call outlives the service value it came from.
QCoro::Task<std::optional<QByteArray>> fetch(QUrl url, QString jwt)
{
    WebRequest request;
    request.url = std::move(url);
    request.credentials.append({QByteArrayLiteral("Authorization"), "Bearer "_ba + jwt.toUtf8()});
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    // No user agent of the application's: the one Qt sends when a request names none.
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/5.0")});
    request.limits.request = ASCService::requestTimeout;
    request.limits.resource = ASCService::requestTimeout;
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!response)
        co_return std::nullopt;
    co_return response->body;
}

QCoro::Task<std::optional<QByteArray>> nothing()
{
    co_return std::nullopt;
}

/// The document `get` gives, read by `parse` on a worker thread; the caller resumes where it was.
template<typename Parse>
auto parsed(QCoro::Task<std::optional<QByteArray>> get, Parse parse)
    -> QCoro::Task<decltype(parse(QByteArrayView()))>
{
    std::optional<QByteArray> body = co_await std::move(get);
    if (!body)
        co_return std::nullopt;
    auto reading = parsedOffThread(std::move(*body), parse);
    co_return co_await std::move(reading);
}

} // namespace

ASCService::ASCService(QUrl baseAddress)
    : m_baseAddress(std::move(baseAddress))
{
}

QUrl ASCService::defaultBaseAddress()
{
    return QUrl(u"https://api.appstoreconnect.apple.com"_s);
}

bool ASCService::isAcceptableBaseAddress(const QUrl &baseAddress)
{
    if (!baseAddress.isValid() || baseAddress.host().isEmpty())
        return false;
    if (baseAddress.scheme() == "https"_L1)
        return true;
    return baseAddress.scheme() == "http"_L1 && QHostAddress(baseAddress.host()).isLoopback();
}

QUrl ASCService::apiAddress(const QString &path) const
{
    QUrl url;
    if (path.startsWith("/v1/"_L1) && isAcceptableBaseAddress(m_baseAddress)) {
        const QString origin = m_baseAddress.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                                      | QUrl::RemoveFragment)
                                   .toString(QUrl::FullyEncoded);
        url = QUrl(origin + path);
    }
    // Dot segments are resolved before sending: the resolved path has to stay in the API too.
    if (!url.isValid() || url.isRelative()
        || !url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded).startsWith("/v1/"_L1))
        return {};
    return url;
}

QCoro::Task<std::optional<QByteArray>> ASCService::authorizedGET(const QString &path, const QString &jwt) const
{
    QUrl url = apiAddress(path);
    if (!url.isValid())
        return nothing();
    return fetch(std::move(url), jwt);
}

QCoro::Task<std::optional<QList<ASCApp>>> ASCService::apps(const QString &jwt) const
{
    return parsed(authorizedGET(u"/v1/apps?limit=50&fields[apps]=name,bundleId"_s, jwt),
                  [](QByteArrayView body) { return parseApps(body); });
}

QCoro::Task<std::optional<ASCBuild>> ASCService::latestBuild(const QString &appID, const QString &jwt) const
{
    const QString path = u"/v1/builds?filter[app]="_s + StorePath::queryValue(appID) + u"&limit=1&sort=-uploadedDate"_s;
    return parsed(authorizedGET(path, jwt), [](QByteArrayView body) { return parseLatestBuild(body); });
}

QCoro::Task<std::optional<ASCAppVersion>> ASCService::latestVersion(const QString &appID, const QString &jwt) const
{
    // A refused identifier leaves no path, and nothing is sent.
    const std::optional<QString> app = StorePath::segment(appID);
    const QString path = app ? u"/v1/apps/"_s + *app + u"/appStoreVersions?limit=1"_s : QString();
    return parsed(authorizedGET(path, jwt), [](QByteArrayView body) { return parseLatestVersion(body); });
}

QCoro::Task<std::optional<ASCReviewsSummary>> ASCService::reviewsSummary(const QString &appID, const QString &jwt) const
{
    const std::optional<QString> app = StorePath::segment(appID);
    const QString path = app ? u"/v1/apps/"_s + *app + u"/customerReviews?limit=20&sort=-createdDate"_s : QString();
    return parsed(authorizedGET(path, jwt), [](QByteArrayView body) { return parseReviewsSummary(body); });
}
