/*
 * Each public call builds an address and any JSON body, then hands them to a file-local coroutine
 * that sends the request and reads the answer. Those coroutines take their arguments by value and
 * never touch the service, so a call in flight needs neither the service nor the caller's strings.
 * A caller first gets a token from accessToken() and passes it, with the client ID, to the other
 * calls. A host that may not carry a credential turns into an invalid address, which each sending
 * coroutine checks before it sends anything.
 */
#include "HWService.h"

#include "OffThreadParse.h"
#include "TokenAddress.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUuid>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct HWTokenResponse {
    QString accessToken;
    static constexpr auto jsonFields() { return std::tuple{Json::field("access_token", &HWTokenResponse::accessToken)}; }
};

struct HWAppInfo {
    std::optional<QString> versionNumber;
    std::optional<QString> onShelfVersionNumber;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("versionNumber", &HWAppInfo::versionNumber),
                          Json::field("onShelfVersionNumber", &HWAppInfo::onShelfVersionNumber)};
    }
};

struct HWLanguage {
    std::optional<QString> appName;
    std::optional<QString> icon;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appName", &HWLanguage::appName), Json::field("icon", &HWLanguage::icon)};
    }
};

// Either half may be missing: parseApp() reads each one on its own and still gives an app.
struct HWAppResponse {
    std::optional<HWAppInfo> appInfo;
    std::optional<QList<HWLanguage>> languages;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appInfo", &HWAppResponse::appInfo),
                          Json::field("languages", &HWAppResponse::languages)};
    }
};

/// `path` on the host; invalid when the host may not carry a credential.
QUrl hwOnHost(const QUrl &host, const QString &path)
{
    // A default QUrl is invalid, and that is the signal the coroutines test with isValid() to give
    // up without sending.
    if (!TokenAddress::isAcceptable(host))
        return {};
    const QString origin = host.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                         | QUrl::RemoveFragment)
                               .toString(QUrl::FullyEncoded);
    // Joined as text because `path` may carry a query, whose "?" QUrl::setPath() would take as
    // part of the path. Callers must have percent-encoded their values already: strict parsing
    // makes a malformed address invalid instead of repairing it.
    return QUrl(origin + path, QUrl::StrictMode);
}

WebRequest hwRequest(QUrl url)
{
    WebRequest request;
    request.url = std::move(url);
    // No user agent of the application's: the one Qt sends when a request names none.
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/5.0")});
    // Both limits get the same 60 seconds, here for every request of the service.
    request.limits.request = HWService::requestTimeout;
    request.limits.resource = HWService::requestTimeout;
    return request;
}

// `url` and `body` are values because the coroutine outlives the call that made them: references
// would dangle once accessToken() returned at the first suspension.
QCoro::Task<std::optional<QString>> hwExchange(QUrl url, QByteArray body)
{
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest token = hwRequest(std::move(url));
    token.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // The body carries the client secret: a redirect may not take it to another origin.
    token.addressCarriesCredentials = true;
    const NetResult<NetResponse> response =
        co_await WebClient::send(std::move(token), QByteArrayLiteral("POST"), std::move(body));
    // `response` is tested first because the other two checks read through it.
    if (!response || !response->isHttp || response->statusCode != 200)
        co_return std::nullopt;
    Json::Result<HWTokenResponse> decoded = ReplyJson::decodeBytes<HWTokenResponse>(response->body);
    if (!decoded)
        co_return std::nullopt;
    co_return std::move(decoded).value().accessToken;
}

// `appID` is already part of `url`; it is passed again only because parseApp() puts it into the
// result.
QCoro::Task<std::optional<HWApp>> hwFetchApp(QUrl url, QString appID, QString clientID, QString token)
{
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest get = hwRequest(std::move(url));
    get.credentials.append({QByteArrayLiteral("Authorization"), "Bearer "_ba + token.toUtf8()});
    get.headers.append({QByteArrayLiteral("client_id"), clientID.toUtf8()});
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(get));
    if (!response || !response->isHttp || response->statusCode != 200)
        co_return std::nullopt;
    // The lambda holds its own copy of the ID, and the body stays alive in this coroutine's frame
    // while the parse is awaited.
    co_return co_await parsedOffThread(response->body,
                                       [appID](QByteArrayView body) { return HWService::parseApp(body, appID); });
}

// The answer's own result code, sent inside the JSON. Both parseReviews() and hwSendReply() take 0
// as success and any other value as failure.
struct HWRet {
    qint64 rtnCode = 0;
    static constexpr auto jsonFields() { return std::tuple{Json::field("rtnCode", &HWRet::rtnCode)}; }
};

struct HWReview {
    QString reviewId;
    std::optional<QString> content;
    qint64 rating = 0;
    double dateline = 0; ///< milliseconds since 1970
    std::optional<QString> devReplyContent;
    std::optional<QString> countryCode;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("reviewId", &HWReview::reviewId), Json::field("content", &HWReview::content),
                          Json::field("rating", &HWReview::rating), Json::field("dateline", &HWReview::dateline),
                          Json::field("devReplyContent", &HWReview::devReplyContent),
                          Json::field("countryCode", &HWReview::countryCode)};
    }
};

// A missing list is not an error: parseReviews() reads it as no reviews.
struct HWReviewPayload {
    std::optional<QList<HWReview>> reviewList;
    static constexpr auto jsonFields() { return std::tuple{Json::field("reviewList", &HWReviewPayload::reviewList)}; }
};

struct HWReviewsResponse {
    HWRet ret;
    std::optional<HWReviewPayload> data;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("ret", &HWReviewsResponse::ret), Json::field("data", &HWReviewsResponse::data)};
    }
};

struct HWReplyResponse {
    HWRet ret;
    static constexpr auto jsonFields() { return std::tuple{Json::field("ret", &HWReplyResponse::ret)}; }
};

// Shared by two operations: a GET with a query lists reviews, a POST with a JSON body replies to
// one.
const QString hwReviewsPath = u"/api/reviews/v1/manage/dev/reviews"_s;

// The common request plus the two values that identify the caller, the bearer token and the client
// ID; used for reading reviews and for replying.
WebRequest hwAuthorized(QUrl url, const QString &clientID, const QString &token)
{
    WebRequest request = hwRequest(std::move(url));
    request.credentials.append({QByteArrayLiteral("Authorization"), "Bearer "_ba + token.toUtf8()});
    request.headers.append({QByteArrayLiteral("client_id"), clientID.toUtf8()});
    return request;
}

QCoro::Task<std::optional<QList<StoreReview>>> hwFetchReviews(QUrl url, QString appID, QString appName,
                                                             QString clientID, QString token)
{
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest get = hwAuthorized(std::move(url), clientID, token);
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(get));
    if (!response || !response->isHttp || response->statusCode != 200)
        co_return std::nullopt;
    co_return co_await parsedOffThread(response->body, [appID, appName](QByteArrayView body) {
        return HWService::parseReviews(body, appID, appName);
    });
}

QCoro::Task<bool> hwSendReply(QUrl url, QByteArray body, QString clientID, QString token)
{
    if (!url.isValid())
        co_return false;
    WebRequest post = hwAuthorized(std::move(url), clientID, token);
    post.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // A fresh identifier for every reply, upper-case as AppGallery writes them.
    post.headers.append({QByteArrayLiteral("requestId"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1()});
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(post), QByteArrayLiteral("POST"), std::move(body));
    // AppGallery's answer code decides, not the HTTP status.
    if (!response || !response->isHttp)
        co_return false;
    // A status 500 whose body holds rtnCode 0 counts as sent, while a status 200 with another
    // code, or a body that does not decode, gives false.
    const Json::Result<HWReplyResponse> answer = ReplyJson::decodeBytes<HWReplyResponse>(response->body);
    co_return answer && answer->ret.rtnCode == 0;
}

// Wraps a value known without any request in a finished task, so that a plain function such as
// replyToReview() can return early without being a coroutine itself.
template<typename T>
QCoro::Task<T> hwAtOnce(T value)
{
    co_return value;
}

} // namespace

HWService::HWService(QUrl host)
    : m_host(std::move(host))
{
}

QUrl HWService::defaultHost()
{
    return QUrl(u"https://connect-api.cloud.huawei.com"_s);
}

QCoro::Task<std::optional<QString>> HWService::accessToken(const QString &clientID, const QString &clientSecret) const
{
    // Going through QJsonObject escapes quotes and backslashes, so an ID or secret holding them
    // still arrives as the same text.
    const QJsonObject grant{{u"grant_type"_s, u"client_credentials"_s},
                            {u"client_id"_s, clientID},
                            {u"client_secret"_s, clientSecret}};
    return hwExchange(hwOnHost(m_host, u"/api/oauth2/v1/token"_s), QJsonDocument(grant).toJson(QJsonDocument::Compact));
}

QCoro::Task<std::optional<HWApp>> HWService::app(const QString &appID, const QString &clientID,
                                                 const QString &token) const
{
    // The app ID is the user's text: encoded, it stays one query value whatever it holds.
    const QString path = u"/api/publish/v2/app-info?appId="_s + QString::fromLatin1(QUrl::toPercentEncoding(appID));
    return hwFetchApp(hwOnHost(m_host, path), appID, clientID, token);
}

// Fails only when the body does not decode. Missing parts leave their fields at the defaults.
std::optional<HWApp> HWService::parseApp(QByteArrayView body, const QString &appID)
{
    const Json::Result<HWAppResponse> decoded = ReplyJson::decodeBytes<HWAppResponse>(body);
    if (!decoded)
        return std::nullopt;
    // The second `appID` is the name, standing until the first language supplies one.
    HWApp app{appID, appID};
    if (decoded->languages && !decoded->languages->isEmpty()) {
        const HWLanguage &first = decoded->languages->constFirst();
        if (first.appName)
            app.name = *first.appName;
        if (first.icon) {
            // Only an absolute address is kept: "icons/a.png" parses as a URL but has no scheme,
            // so the app stays without an icon.
            const QUrl icon(*first.icon, QUrl::StrictMode);
            if (icon.isValid() && !icon.isRelative())
                app.iconURL = icon;
        }
    }
    if (decoded->appInfo) {
        app.versionNumber = decoded->appInfo->versionNumber;
        app.liveVersionNumber = decoded->appInfo->onShelfVersionNumber;
    }
    return app;
}

QCoro::Task<std::optional<QList<StoreReview>>> HWService::reviews(const QString &appID, const QString &appName,
                                                                  const QString &countries, const QString &clientID,
                                                                  const QString &token, const QDateTime &now) const
{
    // `now` is read once, so the window is exactly 30 days long: an end of 1700000000000 gives a
    // beginning of 1697408000000, both in milliseconds.
    const qint64 end = now.toMSecsSinceEpoch();
    const qint64 begin = end - 2'592'000'000; // 30 days
    // Each value encoded, the list's commas kept: the countries go out as one value.
    const auto value = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text, ",")); };
    // An app ID of "a&b" goes out as "a%26b" and cannot start another parameter, while "MY,SG"
    // stays as it is. The two times are plain digits and need no encoding.
    const QString path = hwReviewsPath + u"?appId="_s + value(appID) + u"&beginTime="_s + QString::number(begin)
                         + u"&endTime="_s + QString::number(end) + u"&countries="_s + value(countries)
                         + u"&limit=50"_s;
    return hwFetchReviews(hwOnHost(m_host, path), appID, appName, clientID, token);
}

QCoro::Task<bool> HWService::replyToReview(const StoreReview &review, const QString &text, const QString &clientID,
                                           const QString &token) const
{
    // The country is a required part of the reply and is dereferenced below, so this check has to
    // come first.
    if (!review.territory)
        return hwAtOnce(false);
    // The identifiers and the country come from the review itself, as parseReviews() filled them
    // in, so a review that was read can be handed back unchanged.
    const QJsonObject reply{{u"lang"_s, u"en_US"_s},
                            {u"appId"_s, review.appID},
                            {u"reviewId"_s, review.reviewID},
                            {u"devReplyContent"_s, text},
                            {u"countryCode"_s, *review.territory}};
    return hwSendReply(hwOnHost(m_host, hwReviewsPath), QJsonDocument(reply).toJson(QJsonDocument::Compact), clientID,
                       token);
}

// None means the answer could not be read or reported a failure; an empty list means it succeeded
// and held no reviews. Callers can tell the two apart.
std::optional<QList<StoreReview>> HWService::parseReviews(QByteArrayView body, const QString &appID,
                                                          const QString &appName)
{
    const Json::Result<HWReviewsResponse> answer = ReplyJson::decodeBytes<HWReviewsResponse>(body);
    if (!answer || answer->ret.rtnCode != 0)
        return std::nullopt;
    QList<StoreReview> reviews;
    // Two levels may be missing, `data` and the list inside it; both end in an empty list, so the
    // loop needs no further checks.
    const QList<HWReview> list = answer->data ? answer->data->reviewList.value_or(QList<HWReview>()) : QList<HWReview>();
    for (const HWReview &entry : list) {
        StoreReview review;
        review.store = StoreKind::appGallery;
        review.reviewID = entry.reviewId;
        review.appID = appID;
        review.appName = appName;
        review.rating = entry.rating;
        // A review with a rating but no text is kept, with an empty body.
        review.body = entry.content.value_or(QString());
        review.date = StoreReview::dateFromMSecs(entry.dateline);
        // An empty reply text counts as no reply, just like a missing one.
        review.hasReply = entry.devReplyContent && !entry.devReplyContent->isEmpty();
        // Left unset when the answer names no country; replyToReview() then refuses this review.
        review.territory = entry.countryCode;
        reviews.append(std::move(review));
    }
    return reviews;
}
