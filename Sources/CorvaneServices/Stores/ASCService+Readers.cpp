/*
 * Turns App Store Connect reply bodies into the service's own values, without sending anything.
 * Each parser names its attribute type to rows(), which decodes the JSON and gives the resources
 * in document order, or nullopt when decoding fails. parseApps() converts the whole list, the
 * build and version parsers take the first row, and parseReviewsSummary() averages the rows and
 * quotes the first. These last three also give nullopt for an empty list.
 */
#include "ASCService.h"

#include "RFC3339.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The JSON:API documents as far as the readers look: unknown keys are ignored, null is missing,
// and a resource without a required attribute spoils its whole list.

template<typename Attributes>
struct ASCResource {
    // The envelope shared by the resources read here; the template argument supplies the part that
    // differs.
    QString id;
    Attributes attributes;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &ASCResource::id), Json::field("attributes", &ASCResource::attributes)};
    }
};

template<typename Attributes>
struct ASCListResponse {
    QList<ASCResource<Attributes>> data;

    static constexpr auto jsonFields() { return std::tuple{Json::field("data", &ASCListResponse::data)}; }
};

struct AppAttributes {
    QString name;
    QString bundleId;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &AppAttributes::name), Json::field("bundleId", &AppAttributes::bundleId)};
    }
};

struct IconAssetToken {
    QString templateUrl;
    qint64 width = 0;
    qint64 height = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("templateUrl", &IconAssetToken::templateUrl),
                          Json::field("width", &IconAssetToken::width),
                          Json::field("height", &IconAssetToken::height)};
    }
};

struct BuildAttributes {
    QString version;
    QString processingState;
    QString uploadedDate;
    bool expired = false;
    // Optional, so a build without an icon is still read and merely has no icon URL.
    std::optional<IconAssetToken> iconAssetToken;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("version", &BuildAttributes::version),
                          Json::field("processingState", &BuildAttributes::processingState),
                          Json::field("uploadedDate", &BuildAttributes::uploadedDate),
                          Json::field("expired", &BuildAttributes::expired),
                          Json::field("iconAssetToken", &BuildAttributes::iconAssetToken)};
    }
};

struct VersionAttributes {
    QString versionString;
    QString appStoreState;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("versionString", &VersionAttributes::versionString),
                          Json::field("appStoreState", &VersionAttributes::appStoreState)};
    }
};

struct ReviewAttributes {
    qint64 rating = 0;
    // Title and body may be missing; they are passed on as they are, so a review with just a
    // rating still counts towards the average.
    std::optional<QString> title;
    std::optional<QString> body;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("rating", &ReviewAttributes::rating),
                          Json::field("title", &ReviewAttributes::title),
                          Json::field("body", &ReviewAttributes::body)};
    }
};

/// The resources of a list document in document order; none when it is not one.
template<typename Attributes>
std::optional<QList<ASCResource<Attributes>>> rows(QByteArrayView body)
{
    // Not const, so that the rows can be moved out below instead of copied.
    Json::Result<ASCListResponse<Attributes>> list = ReplyJson::decodeBytes<ASCListResponse<Attributes>>(body);
    if (!list)
        return std::nullopt;
    return std::move(list->data);
}

// Fills the template's placeholders to ask for a 64 by 64 PNG: "icon/{w}x{h}.{f}" becomes
// "icon/64x64.png". A missing token, an empty template or text that strict parsing rejects gives
// no URL.
std::optional<QUrl> iconURL(const std::optional<IconAssetToken> &token)
{
    if (!token)
        return std::nullopt;
    QString text = token->templateUrl;
    text.replace(u"{w}"_s, u"64"_s).replace(u"{h}"_s, u"64"_s).replace(u"{f}"_s, u"png"_s);
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

} // namespace

// An account without apps gives an empty list, which callers can tell from the nullopt of an
// unreadable body.
std::optional<QList<ASCApp>> ASCService::parseApps(QByteArrayView body)
{
    const std::optional<QList<ASCResource<AppAttributes>>> resources = rows<AppAttributes>(body);
    if (!resources)
        return std::nullopt;
    QList<ASCApp> apps;
    apps.reserve(resources->size());
    for (const ASCResource<AppAttributes> &resource : *resources)
        apps.append(ASCApp{resource.id, resource.attributes.name, resource.attributes.bundleId});
    return apps;
}

// The first row is taken as the latest without comparing dates, so the body must list the newest
// build first.
std::optional<ASCBuild> ASCService::parseLatestBuild(QByteArrayView body, const QDateTime &now)
{
    const std::optional<QList<ASCResource<BuildAttributes>>> resources = rows<BuildAttributes>(body);
    if (!resources || resources->isEmpty())
        return std::nullopt;
    const BuildAttributes &first = resources->constFirst().attributes;
    ASCBuild build;
    build.version = first.version;
    build.expired = first.expired;
    // A state with no matching enumerator reads as still processing instead of failing the whole
    // build.
    build.processingState = fromRaw<ASCBuildProcessingState>(first.processingState)
                                .value_or(ASCBuildProcessingState::processing);
    // An unreadable upload date becomes `now`, which the caller passes in, so the result doesn't
    // depend on the clock here.
    build.uploadedDate = RFC3339::read(first.uploadedDate).value_or(now);
    build.iconURL = iconURL(first.iconAssetToken);
    return build;
}

// Like the build, this trusts the order of the document. The state stays the server's text, so an
// unfamiliar one is passed through unchanged.
std::optional<ASCAppVersion> ASCService::parseLatestVersion(QByteArrayView body)
{
    const std::optional<QList<ASCResource<VersionAttributes>>> resources = rows<VersionAttributes>(body);
    if (!resources || resources->isEmpty())
        return std::nullopt;
    const VersionAttributes &first = resources->constFirst().attributes;
    return ASCAppVersion{first.versionString, first.appStoreState};
}

std::optional<ASCReviewsSummary> ASCService::parseReviewsSummary(QByteArrayView body)
{
    const std::optional<QList<ASCResource<ReviewAttributes>>> resources = rows<ReviewAttributes>(body);
    if (!resources || resources->isEmpty())
        return std::nullopt;
    // Summed as double so the average keeps its fraction: ratings 5, 4 and 4 give 13 / 3, about
    // 4.33. The empty list has already returned, so the division below never has a zero count.
    double sum = 0;
    for (const ASCResource<ReviewAttributes> &resource : *resources)
        sum += double(resource.attributes.rating);
    const ReviewAttributes &newest = resources->constFirst().attributes;
    // The count is the number of reviews in this body, and the quoted title and text come from its
    // first row, which must therefore be the newest.
    return ASCReviewsSummary{sum / double(resources->size()), resources->size(), newest.title, newest.body};
}
