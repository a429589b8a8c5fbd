/*
 * Reads an app's title and current release, and the average rating of its latest reviews, from
 * Google Play. The title and release can only be read inside an edit, so appDetails gives withEdit
 * a callback that receives the edit's ID and runs gpDetailsInEdit; reviewsSummary needs no edit
 * and makes a single request. Both read through gpReadOK, which gives none for a failed request
 * and otherwise lets a static parse method work on the body.
 */
#include "GPService.h"

#include "OffThreadParse.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct GPListing {
    QString title;
    static constexpr auto jsonFields() { return std::tuple{Json::field("title", &GPListing::title)}; }
};

struct GPListingsResponse {
    QList<GPListing> listings;
    static constexpr auto jsonFields() { return std::tuple{Json::field("listings", &GPListingsResponse::listings)}; }
};

// versionCodes is optional because a release may come without any; parseTrackRelease then gives
// none.
struct GPTrackRelease {
    std::optional<QList<QString>> versionCodes;
    QString status;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("versionCodes", &GPTrackRelease::versionCodes),
                          Json::field("status", &GPTrackRelease::status)};
    }
};

struct GPTrackResponse {
    std::optional<QList<GPTrackRelease>> releases;
    static constexpr auto jsonFields() { return std::tuple{Json::field("releases", &GPTrackResponse::releases)}; }
};

struct GPUserComment {
    qint64 starRating = 0;
    static constexpr auto jsonFields() { return std::tuple{Json::field("starRating", &GPUserComment::starRating)}; }
};

// userComment is absent when the entry is the developer's reply, and such an entry has no rating
// to count.
struct GPComment {
    std::optional<GPUserComment> userComment;
    static constexpr auto jsonFields() { return std::tuple{Json::field("userComment", &GPComment::userComment)}; }
};

struct GPReview {
    std::optional<QList<GPComment>> comments;
    static constexpr auto jsonFields() { return std::tuple{Json::field("comments", &GPReview::comments)}; }
};

struct GPReviewsResponse {
    std::optional<QList<GPReview>> reviews;
    static constexpr auto jsonFields() { return std::tuple{Json::field("reviews", &GPReviewsResponse::reviews)}; }
};

/// The tracks a release is looked for on, in this order.
constexpr std::array<QLatin1StringView, 4> releaseTracks{"production"_L1, "beta"_L1, "alpha"_L1, "internal"_L1};

/// The body of a 200 answer to a GET of `path`, read by `parse` on a worker thread; none for
/// any other outcome. Everything is taken by value: a call may outlive the service value.
template<typename Parse>
auto gpReadOK(GPService service, QString path, QString token, Parse parse)
    -> QCoro::Task<decltype(parse(QByteArrayView()))>
{
    const std::optional<GPService::Answer> answer =
        co_await service.request(path, QByteArrayLiteral("GET"), std::nullopt, token);
    // Returning none here means that `parse` has to return an optional, whose type becomes the
    // task's.
    if (!answer || answer->status != 200)
        co_return std::nullopt;
    co_return co_await parsedOffThread(answer->body, parse);
}

// Gives details even when nothing could be read: a failed listings request only leaves the title
// empty, and a failed track only moves the search on.
QCoro::Task<std::optional<GPService::AppDetails>> gpDetailsInEdit(GPService service, QString package, QString edit,
                                                                QString token)
{
    // Dereferencing the segment relies on appDetails having tested `edit` with packageSegment
    // first. `package` arrives encoded and is not encoded again.
    const QString editPath = u"/"_s + package + u"/edits/"_s + *GPService::packageSegment(edit);
    GPService::AppDetails details;
    details.title = co_await gpReadOK(service, editPath + u"/listings"_s, token,
                                    [](QByteArrayView body) { return GPService::parseTitle(body); });
    // The tracks are asked one at a time so that the first usable release ends the search: with
    // nothing on production and a release on beta, alpha and internal are never requested.
    for (const QLatin1StringView track : releaseTracks) {
        const QString name = track;
        details.release = co_await gpReadOK(service, editPath + u"/tracks/"_s + name, token,
                                          [name](QByteArrayView body) { return GPService::parseTrackRelease(body, name); });
        if (details.release)
            break;
    }
    co_return details;
}

// A finished task holding none, for the places that refuse an ID without being coroutines
// themselves.
template<typename T>
QCoro::Task<std::optional<T>> gpNone()
{
    co_return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<GPService::AppDetails>> GPService::appDetails(const QString &packageName,
                                                                        const QString &token) const
{
    // Tested before the edit is asked for, so a name that cannot be a path segment costs no
    // request.
    const std::optional<QString> package = packageSegment(packageName);
    if (!package)
        return gpNone<AppDetails>();
    // An edit id that would not stay one path segment leaves the edit unread; it is dropped still.
    std::function<QCoro::Task<std::optional<AppDetails>>(QString)> body =
        [service = *this, package = *package, token](QString edit) -> QCoro::Task<std::optional<AppDetails>> {
        if (!packageSegment(edit))
            return gpNone<AppDetails>();
        // The lambda is not a coroutine; it copies its captures into gpDetailsInEdit's frame. The
        // task therefore does not depend on the std::function staying alive.
        return gpDetailsInEdit(service, package, std::move(edit), token);
    };
    // withEdit gets the name as the caller gave it, while the callback uses the encoded segment.
    return withEdit<AppDetails>(packageName, token, std::move(body));
}

QCoro::Task<std::optional<GPReviewsSummary>> GPService::reviewsSummary(const QString &packageName,
                                                                       const QString &token) const
{
    const std::optional<QString> package = packageSegment(packageName);
    if (!package)
        return gpNone<GPReviewsSummary>();
    // Only this one page is requested, so the average covers at most 20 reviews.
    return gpReadOK(*this, u"/"_s + *package + u"/reviews?maxResults=20"_s, token,
                  [](QByteArrayView body) { return parseReviewsSummary(body); });
}

std::optional<QString> GPService::parseTitle(QByteArrayView body)
{
    const Json::Result<GPListingsResponse> decoded = ReplyJson::decodeBytes<GPListingsResponse>(body);
    if (!decoded || decoded->listings.isEmpty())
        return std::nullopt;
    // The first listing supplies the title; further listings are not looked at.
    return decoded->listings.constFirst().title;
}

std::optional<GPRelease> GPService::parseTrackRelease(QByteArrayView body, const QString &track)
{
    const Json::Result<GPTrackResponse> decoded = ReplyJson::decodeBytes<GPTrackResponse>(body);
    if (!decoded || !decoded->releases || decoded->releases->isEmpty())
        return std::nullopt;
    // Only the first release counts; a later one of the same track is never looked at.
    const GPTrackRelease &first = decoded->releases->constFirst();
    // None here makes gpDetailsInEdit go on to the next track.
    if (!first.versionCodes || first.versionCodes->isEmpty())
        return std::nullopt;
    // A status that gpReleaseStatus does not recognise is shown as a draft, so the release itself
    // is not lost.
    return GPRelease{first.versionCodes->constFirst(), gpReleaseStatus(first.status).value_or(GPReleaseStatus::draft),
                     track};
}

std::optional<GPReviewsSummary> GPService::parseReviewsSummary(QByteArrayView body)
{
    const Json::Result<GPReviewsResponse> decoded = ReplyJson::decodeBytes<GPReviewsResponse>(body);
    if (!decoded || !decoded->reviews)
        return std::nullopt;
    qint64 sum = 0;
    qint64 count = 0;
    for (const GPReview &review : *decoded->reviews) {
        // The first comment only, and only when it is the user's (a reply may be listed first).
        if (!review.comments || review.comments->isEmpty() || !review.comments->constFirst().userComment)
            continue;
        // Ratings of 5 and 4, plus a review that is skipped, give sum 9 and count 2, hence an
        // average of 4.5.
        sum += review.comments->constFirst().userComment->starRating;
        ++count;
    }
    // Without a counted rating there is no average, and the division below would be by zero.
    if (count == 0)
        return std::nullopt;
    return GPReviewsSummary{double(sum) / double(count), count};
}
