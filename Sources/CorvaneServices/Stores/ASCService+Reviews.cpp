// App Store Connect writes, customer reviews and responses, and the phased release.
#include "ASCService.h"

#include "OffThreadParse.h"
#include "RFC3339.h"
#include "StorePath.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QJsonDocument>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct ASCLinkage {
    QString id;
    static constexpr auto jsonFields() { return std::tuple{Json::field("id", &ASCLinkage::id)}; }
};

struct ASCRelationship {
    std::optional<ASCLinkage> data;
    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &ASCRelationship::data)}; }
};

struct ASCReviewRelationships {
    std::optional<ASCRelationship> response;
    static constexpr auto jsonFields() { return std::tuple{Json::field("response", &ASCReviewRelationships::response)}; }
};

struct ASCReviewAttributes {
    qint64 rating = 0;
    std::optional<QString> title;
    std::optional<QString> body;
    std::optional<QString> reviewerNickname;
    QString createdDate;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("rating", &ASCReviewAttributes::rating),
                          Json::field("title", &ASCReviewAttributes::title),
                          Json::field("body", &ASCReviewAttributes::body),
                          Json::field("reviewerNickname", &ASCReviewAttributes::reviewerNickname),
                          Json::field("createdDate", &ASCReviewAttributes::createdDate)};
    }
};

struct ASCReviewResource {
    QString id;
    ASCReviewAttributes attributes;
    std::optional<ASCReviewRelationships> relationships;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &ASCReviewResource::id),
                          Json::field("attributes", &ASCReviewResource::attributes),
                          Json::field("relationships", &ASCReviewResource::relationships)};
    }
};

struct ASCReviewList {
    QList<ASCReviewResource> data;
    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &ASCReviewList::data)}; }
};

struct ASCVersionAttributes {
    QString versionString;
    static constexpr auto jsonFields() { return std::tuple{Json::field("versionString", &ASCVersionAttributes::versionString)}; }
};

struct ASCVersionRelationships {
    std::optional<ASCRelationship> appStoreVersionPhasedRelease;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appStoreVersionPhasedRelease", &ASCVersionRelationships::appStoreVersionPhasedRelease)};
    }
};

struct ASCVersion {
    ASCVersionAttributes attributes;
    std::optional<ASCVersionRelationships> relationships;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("attributes", &ASCVersion::attributes),
                          Json::field("relationships", &ASCVersion::relationships)};
    }
};

struct ASCPhasedAttributes {
    std::optional<QString> phasedReleaseState;
    std::optional<qint64> currentDayNumber;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("phasedReleaseState", &ASCPhasedAttributes::phasedReleaseState),
                          Json::field("currentDayNumber", &ASCPhasedAttributes::currentDayNumber)};
    }
};

struct ASCIncluded {
    QString type;
    QString id;
    std::optional<ASCPhasedAttributes> attributes;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("type", &ASCIncluded::type), Json::field("id", &ASCIncluded::id),
                          Json::field("attributes", &ASCIncluded::attributes)};
    }
};

struct ASCVersionList {
    QList<ASCVersion> data;
    std::optional<QList<ASCIncluded>> included;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("data", &ASCVersionList::data), Json::field("included", &ASCVersionList::included)};
    }
};

// Free coroutines take everything by value, so a call outlives the service value it came from.
QCoro::Task<std::optional<int>> ascSend(QUrl url, QByteArray method, QByteArray body, QString jwt)
{
    if (!url.isValid() || body.isEmpty())
        co_return std::nullopt;
    WebRequest request;
    request.url = std::move(url);
    request.credentials.append({QByteArrayLiteral("Authorization"), "Bearer "_ba + jwt.toUtf8()});
    request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // No user agent of the application's: the one Qt sends when a request names none.
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/5.0")});
    request.limits.request = ASCService::requestTimeout;
    request.limits.resource = ASCService::requestTimeout;
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request), std::move(method), std::move(body));
    if (!response || !response->isHttp)
        co_return std::nullopt;
    co_return response->statusCode;
}

QCoro::Task<std::optional<QList<StoreReview>>> ascReviews(QCoro::Task<std::optional<QByteArray>> get, QString appID,
                                                         QString appName)
{
    const std::optional<QByteArray> body = co_await std::move(get);
    if (!body)
        co_return std::nullopt;
    auto reading = parsedOffThread(*body, [appID, appName](QByteArrayView bytes) {
        return ASCService::parseCustomerReviews(bytes, appID, appName);
    });
    co_return co_await std::move(reading);
}

QCoro::Task<ReleaseRead<ASCPhasedRelease>> ascPhasedRelease(QCoro::Task<std::optional<QByteArray>> get)
{
    const std::optional<QByteArray> body = co_await std::move(get);
    if (!body)
        co_return ReleaseRead<ASCPhasedRelease>::failure();
    co_return ASCService::parsePhasedRelease(*body);
}

QCoro::Task<bool> ascStatusIs(QCoro::Task<std::optional<int>> send, int wanted)
{
    const std::optional<int> status = co_await std::move(send);
    co_return status == wanted;
}

QCoro::Task<ReleaseChange> ascGuardedChange(ASCService service, QString appID, ASCPhasedRelease confirmed,
                                            ASCPhasedReleaseState state, QString jwt)
{
    const QString store = u"App Store"_s;
    const ReleaseRead<ASCPhasedRelease> now = co_await service.phasedRelease(appID, jwt);
    if (now.failed)
        co_return ReleaseChange{ReleaseChange::Outcome::failed, store};
    if (now.found != confirmed)
        co_return ReleaseChange{ReleaseChange::Outcome::releaseChanged, store};
    const bool updated = co_await service.updatePhasedRelease(confirmed.id, state, jwt);
    co_return ReleaseChange{updated ? ReleaseChange::Outcome::applied : ReleaseChange::Outcome::failed, store};
}

template<typename T>
QCoro::Task<T> ascAtOnce(T value)
{
    co_return value;
}

} // namespace

QCoro::Task<std::optional<int>> ASCService::authorizedSend(const QByteArray &method, const QString &path,
                                                           const QJsonObject &body, const QString &jwt) const
{
    return ascSend(apiAddress(path), method, QJsonDocument(body).toJson(QJsonDocument::Compact), jwt);
}

QCoro::Task<std::optional<QList<StoreReview>>> ASCService::customerReviews(const QString &appID, const QString &appName,
                                                                           const QString &jwt) const
{
    const std::optional<QString> app = StorePath::segment(appID);
    const QString path =
        app ? u"/v1/apps/"_s + *app + u"/customerReviews?limit=20&sort=-createdDate&include=response"_s : QString();
    return ascReviews(authorizedGET(path, jwt), appID, appName);
}

QCoro::Task<bool> ASCService::replyToReview(const QString &reviewID, const QString &text, const QString &jwt) const
{
    const QJsonObject review{{u"data"_s, QJsonObject{{u"type"_s, u"customerReviews"_s}, {u"id"_s, reviewID}}}};
    const QJsonObject data{{u"type"_s, u"customerReviewResponses"_s},
                           {u"attributes"_s, QJsonObject{{u"responseBody"_s, text}}},
                           {u"relationships"_s, QJsonObject{{u"review"_s, review}}}};
    return ascStatusIs(authorizedSend("POST"_ba, u"/v1/customerReviewResponses"_s, QJsonObject{{u"data"_s, data}}, jwt),
                       201);
}

QCoro::Task<ReleaseRead<ASCPhasedRelease>> ASCService::phasedRelease(const QString &appID, const QString &jwt) const
{
    const std::optional<QString> app = StorePath::segment(appID);
    const QString path = app ? u"/v1/apps/"_s + *app
                                   + u"/appStoreVersions?filter[appStoreState]=READY_FOR_SALE&limit=5"
                                     "&include=appStoreVersionPhasedRelease"_s
                             : QString();
    return ascPhasedRelease(authorizedGET(path, jwt));
}

QCoro::Task<bool> ASCService::updatePhasedRelease(const QString &id, ASCPhasedReleaseState state, const QString &jwt) const
{
    const std::optional<QString> release = StorePath::segment(id);
    if (!release)
        return ascAtOnce(false);
    const QJsonObject data{{u"type"_s, u"appStoreVersionPhasedReleases"_s},
                           {u"id"_s, id},
                           {u"attributes"_s, QJsonObject{{u"phasedReleaseState"_s, toRaw(state)}}}};
    return ascStatusIs(authorizedSend("PATCH"_ba, u"/v1/appStoreVersionPhasedReleases/"_s + *release,
                                      QJsonObject{{u"data"_s, data}}, jwt),
                       200);
}

QCoro::Task<ReleaseChange> ASCService::changePhasedRelease(const QString &appID, const ASCPhasedRelease &confirmed,
                                                           ASCPhasedReleaseState state, const QString &jwt) const
{
    return ascGuardedChange(*this, appID, confirmed, state, jwt);
}

std::optional<QList<StoreReview>> ASCService::parseCustomerReviews(QByteArrayView body, const QString &appID,
                                                                   const QString &appName)
{
    Json::Result<ASCReviewList> list = ReplyJson::decodeBytes<ASCReviewList>(body);
    if (!list)
        return std::nullopt;
    QList<StoreReview> reviews;
    reviews.reserve(list->data.size());
    for (const ASCReviewResource &resource : list->data) {
        StoreReview review;
        review.store = StoreKind::appStore;
        review.reviewID = resource.id;
        review.appID = appID;
        review.appName = appName;
        review.rating = resource.attributes.rating;
        review.title = resource.attributes.title;
        review.body = resource.attributes.body.value_or(QString());
        review.author = resource.attributes.reviewerNickname;
        review.date = RFC3339::read(resource.attributes.createdDate).value_or(StoreReview::farPast());
        review.hasReply = resource.relationships && resource.relationships->response
                          && resource.relationships->response->data;
        reviews.append(std::move(review));
    }
    return reviews;
}

ReleaseRead<ASCPhasedRelease> ASCService::parsePhasedRelease(QByteArrayView body)
{
    const Json::Result<ASCVersionList> list = ReplyJson::decodeBytes<ASCVersionList>(body);
    if (!list)
        return ReleaseRead<ASCPhasedRelease>::failure();
    for (const ASCVersion &version : list->data) {
        if (!version.relationships || !version.relationships->appStoreVersionPhasedRelease
            || !version.relationships->appStoreVersionPhasedRelease->data || !list->included
            || list->included->isEmpty())
            continue;
        const QString linkage = version.relationships->appStoreVersionPhasedRelease->data->id;
        const auto element = std::find_if(list->included->cbegin(), list->included->cend(), [&](const ASCIncluded &e) {
            return e.type == "appStoreVersionPhasedReleases"_L1 && e.id == linkage;
        });
        if (element == list->included->cend() || !element->attributes || !element->attributes->phasedReleaseState)
            continue;
        const std::optional<ASCPhasedReleaseState> state =
            fromRaw<ASCPhasedReleaseState>(*element->attributes->phasedReleaseState);
        if (state != ASCPhasedReleaseState::active && state != ASCPhasedReleaseState::paused)
            continue;
        return ReleaseRead<ASCPhasedRelease>::of(
            ASCPhasedRelease{linkage, version.attributes.versionString, *state, element->attributes->currentDayNumber});
    }
    return ReleaseRead<ASCPhasedRelease>::none();
}
