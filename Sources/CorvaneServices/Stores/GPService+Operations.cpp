// Google Play reviews and replies, the developer account's users, and the Play vitals.
#include "GPService.h"

#include "OffThreadParse.h"
#include "StorePath.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Text/CNumber.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The seconds arrive as text, the way Google's JSON writes 64-bit integers; parseReviews converts
// them.
struct GPOpsTimestamp {
    QString seconds;
    static constexpr auto jsonFields() { return std::tuple{Json::field("seconds", &GPOpsTimestamp::seconds)}; }
};

// Text and time may both be missing: the review then has an empty body or a date in the far past,
// but is still listed.
struct GPOpsUserComment {
    std::optional<QString> text;
    qint64 starRating = 0;
    std::optional<GPOpsTimestamp> lastModified;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("text", &GPOpsUserComment::text),
                          Json::field("starRating", &GPOpsUserComment::starRating),
                          Json::field("lastModified", &GPOpsUserComment::lastModified)};
    }
};

struct GPOpsDeveloperComment {
    std::optional<QString> text;
    static constexpr auto jsonFields() { return std::tuple{Json::field("text", &GPOpsDeveloperComment::text)}; }
};

// One entry of a review's thread, holding the user's words or the developer's answer. parseReviews
// searches for each kind separately, so their order does not matter.
struct GPOpsComment {
    std::optional<GPOpsUserComment> userComment;
    std::optional<GPOpsDeveloperComment> developerComment;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("userComment", &GPOpsComment::userComment),
                          Json::field("developerComment", &GPOpsComment::developerComment)};
    }
};

struct GPOpsReview {
    QString reviewId;
    std::optional<QString> authorName;
    std::optional<QList<GPOpsComment>> comments;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("reviewId", &GPOpsReview::reviewId),
                          Json::field("authorName", &GPOpsReview::authorName),
                          Json::field("comments", &GPOpsReview::comments)};
    }
};

struct GPOpsReviews {
    std::optional<QList<GPOpsReview>> reviews;
    static constexpr auto jsonFields() { return std::tuple{Json::field("reviews", &GPOpsReviews::reviews)}; }
};

// Each field may be missing. Only a missing email keeps a user off the roster; missing permissions
// mean no roles.
struct GPOpsUser {
    std::optional<QString> email;
    std::optional<QString> accessState;
    std::optional<QStringList> developerAccountPermissions;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("email", &GPOpsUser::email), Json::field("accessState", &GPOpsUser::accessState),
                          Json::field("developerAccountPermissions", &GPOpsUser::developerAccountPermissions)};
    }
};

// nextPageToken links the pages of the roster: gpRoster goes on asking for as long as parseUsers
// passes one on.
struct GPOpsUsers {
    std::optional<QList<GPOpsUser>> users;
    std::optional<QString> nextPageToken;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("users", &GPOpsUsers::users), Json::field("nextPageToken", &GPOpsUsers::nextPageToken)};
    }
};

// A year, month or day of 0 makes an invalid QDate, which parseFreshness answers with none.
struct GPOpsReportingDate {
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("year", &GPOpsReportingDate::year), Json::field("month", &GPOpsReportingDate::month),
                          Json::field("day", &GPOpsReportingDate::day)};
    }
};

// Says up to when data exists for one aggregation period. A metric set can list several periods,
// of which parseFreshness uses the daily one.
struct GPOpsFreshness {
    QString aggregationPeriod;
    GPOpsReportingDate latestEndTime;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("aggregationPeriod", &GPOpsFreshness::aggregationPeriod),
                          Json::field("latestEndTime", &GPOpsFreshness::latestEndTime)};
    }
};

struct GPOpsFreshnessInfo {
    QList<GPOpsFreshness> freshnesses;
    static constexpr auto jsonFields() { return std::tuple{Json::field("freshnesses", &GPOpsFreshnessInfo::freshnesses)}; }
};

struct GPOpsMetricSet {
    GPOpsFreshnessInfo freshnessInfo;
    static constexpr auto jsonFields() { return std::tuple{Json::field("freshnessInfo", &GPOpsMetricSet::freshnessInfo)}; }
};

// The number is carried as decimal text and is converted only in parseMetric.
struct GPOpsDecimal {
    QString value;
    static constexpr auto jsonFields() { return std::tuple{Json::field("value", &GPOpsDecimal::value)}; }
};

struct GPOpsMetricValue {
    QString metric;
    std::optional<GPOpsDecimal> decimalValue;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("metric", &GPOpsMetricValue::metric),
                          Json::field("decimalValue", &GPOpsMetricValue::decimalValue)};
    }
};

struct GPOpsRow {
    QList<GPOpsMetricValue> metrics;
    static constexpr auto jsonFields() { return std::tuple{Json::field("metrics", &GPOpsRow::metrics)}; }
};

// Absent rows and an empty list mean the same to parseMetric: no rate for the day asked about.
struct GPOpsQueryAnswer {
    std::optional<QList<GPOpsRow>> rows;
    static constexpr auto jsonFields() { return std::tuple{Json::field("rows", &GPOpsQueryAnswer::rows)}; }
};

/// One rate of the vitals: its value and the local midnight of the day it is for.
struct GPOpsRate {
    double value = 0;
    std::optional<QDateTime> day;
};

/// `path` on `host`; invalid when the host may not carry the token.
QUrl gpOnHost(const QUrl &host, const QString &path)
{
    const QString origin =
        host.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
            .toString(QUrl::FullyEncoded);
    return QUrl(origin + path, QUrl::StrictMode);
}

/// The body of a 200 answer, else none.
QCoro::Task<std::optional<QByteArray>> gpBodyOK(QCoro::Task<std::optional<GPService::Answer>> send)
{
    // The request was started by the caller that made the task; this only waits for its answer.
    const std::optional<GPService::Answer> answer = co_await std::move(send);
    if (!answer || answer->status != 200)
        co_return std::nullopt;
    co_return answer->body;
}

QCoro::Task<std::optional<QList<StoreReview>>> gpReviews(QCoro::Task<std::optional<GPService::Answer>> send,
                                                        QString packageName, QString appName)
{
    const std::optional<QByteArray> body = co_await gpBodyOK(std::move(send));
    if (!body)
        co_return std::nullopt;
    // The names are copied into the lambda, which therefore does not depend on this coroutine's
    // variables while it parses.
    auto reading = parsedOffThread(*body, [packageName, appName](QByteArrayView bytes) {
        return GPService::parseReviews(bytes, packageName, appName);
    });
    co_return co_await std::move(reading);
}

QCoro::Task<bool> gpStatusOK(QCoro::Task<std::optional<GPService::Answer>> send)
{
    const std::optional<GPService::Answer> answer = co_await std::move(send);
    // No answer and any status but 200 look the same to the caller: the reply is not confirmed.
    co_return answer && answer->status == 200;
}

// Collects the members page by page, each request carrying the token from the page before. A
// single page that cannot be fetched or parsed discards what was collected, so a roster that is
// returned is either whole or marked as cut.
QCoro::Task<std::optional<TeamRoster>> gpRoster(QUrl host, QString developer, QString token)
{
    QList<TeamMember> members;
    std::optional<QString> pageToken;
    for (int page = 1;; ++page) {
        QString path = u"/androidpublisher/v3/developers/"_s + developer + u"/users?pageSize=100"_s;
        // The token is opaque text and may hold characters that mean something in a query, so it
        // is encoded. The first page is asked for without one.
        if (pageToken)
            path += u"&pageToken="_s + StorePath::queryValue(*pageToken);
        const std::optional<QByteArray> body =
            co_await gpBodyOK(GPService::send(gpOnHost(host, path), "GET"_ba, std::nullopt, token));
        std::optional<GPService::UsersPage> read = body ? GPService::parseUsers(*body) : std::nullopt;
        if (!read)
            co_return std::nullopt;
        members += std::move(read->members);
        // Tested before the page limit, so a roster that ends exactly on the last permitted page
        // still counts as whole.
        if (!read->nextPage)
            co_return TeamRoster(std::move(members));
        // More people than the pages read: the roster says it is cut, so its counts are not taken as whole.
        if (page == GPService::rosterPageLimit)
            co_return TeamRoster(std::move(members), true);
        pageToken = read->nextPage;
    }
}

// Builds the date object of a query: a day without a time of day, in a named time zone. The zone
// is fixed here because parseFreshness takes only year, month and day from the answer.
QJsonObject gpReportingDateTime(QDate date)
{
    return QJsonObject{{u"year"_s, date.year()},
                       {u"month"_s, date.month()},
                       {u"day"_s, date.day()},
                       {u"timeZone"_s, QJsonObject{{u"id"_s, u"America/Los_Angeles"_s}}}};
}

// Makes two requests in a fixed order. The GET tells up to which day daily data exists, and the
// POST then asks for `metric` over the day before that end. The second cannot be built without the
// first, and a failure in either gives none.
QCoro::Task<std::optional<GPOpsRate>> gpMetric(QUrl base, QString metric, QString token)
{
    const std::optional<QByteArray> freshness = co_await gpBodyOK(GPService::send(base, "GET"_ba, std::nullopt, token));
    const std::optional<QDate> end = freshness ? GPService::parseFreshness(*freshness) : std::nullopt;
    // The reported end is exclusive: the last complete day begins one day earlier, and that day is
    // the one the rate is for.
    const std::optional<QDate> start = end ? GPService::dayBefore(*end) : std::nullopt;
    if (!start)
        co_return std::nullopt;
    // From start to end is exactly one day, so a daily query has one period to report on.
    const QJsonObject timeline{{u"aggregationPeriod"_s, u"DAILY"_s},
                               {u"startTime"_s, gpReportingDateTime(*start)},
                               {u"endTime"_s, gpReportingDateTime(*end)}};
    const QJsonObject query{{u"timelineSpec"_s, timeline}, {u"metrics"_s, QJsonArray{metric}}};
    const std::optional<QByteArray> body(QJsonDocument(query).toJson(QJsonDocument::Compact));
    // The verb is appended to the encoded path, turning ".../crashRateMetricSet" into
    // ".../crashRateMetricSet:query". Taking the path decoded could change what it addresses.
    const QUrl queryURL = gpOnHost(base, base.path(QUrl::FullyEncoded) + u":query"_s);
    const std::optional<QByteArray> answer = co_await gpBodyOK(GPService::send(queryURL, "POST"_ba, body, token));
    const std::optional<double> value = answer ? GPService::parseMetric(*answer, metric) : std::nullopt;
    if (!value)
        co_return std::nullopt;
    // The day the rates are for, as this computer's calendar shows it.
    const QDateTime day(*start, QTime(0, 0), Qt::LocalTime);
    // Should midnight not be a valid local time on that date, the rate is still returned, only
    // without a day.
    co_return GPOpsRate{*value, day.isValid() ? std::optional<QDateTime>(day) : std::nullopt};
}

// Waits for two lookups that are already running, so the order of the awaits does not add their
// times together. One rate is enough for a result; the other then stays unset.
QCoro::Task<std::optional<PlayVitals>> gpVitals(QCoro::Task<std::optional<GPOpsRate>> crashes,
                                                QCoro::Task<std::optional<GPOpsRate>> anrs)
{
    const std::optional<GPOpsRate> crash = co_await std::move(crashes);
    const std::optional<GPOpsRate> anr = co_await std::move(anrs);
    if (!crash && !anr)
        co_return std::nullopt;
    PlayVitals vitals;
    if (crash)
        vitals.userPerceivedCrashRate = crash->value;
    if (anr)
        vitals.userPerceivedANRRate = anr->value;
    // The crash rate's day goes first, and the ANR rate's day fills in when the crash rate or its
    // day is missing. Each lookup finds its own latest day, so the two could differ, and only one
    // is shown.
    vitals.day = crash && crash->day ? crash->day : (anr ? anr->day : std::nullopt);
    co_return vitals;
}

// A finished task holding `value`. The public methods are not coroutines and use it to refuse an
// ID without sending anything; T differs, as one of them answers with a bool.
template<typename T>
QCoro::Task<T> gpAtOnce(T value)
{
    co_return value;
}

} // namespace

QCoro::Task<std::optional<QList<StoreReview>>> GPService::reviews(const QString &packageName, const QString &appName,
                                                                  const QString &token) const
{
    const std::optional<QString> package = packageSegment(packageName);
    if (!package)
        return gpAtOnce(std::optional<QList<StoreReview>>());
    // The path gets the encoded segment, while the reviews get the package name as given, since it
    // becomes their appID.
    return gpReviews(request(u"/"_s + *package + u"/reviews?maxResults=50"_s, "GET"_ba, std::nullopt, token),
                     packageName, appName);
}

QCoro::Task<bool> GPService::replyToReview(const QString &packageName, const QString &reviewID, const QString &text,
                                           const QString &token) const
{
    const std::optional<QString> package = packageSegment(packageName);
    const std::optional<QString> review = StorePath::segment(reviewID);
    // Both IDs become path segments, so an unusable one gives false before any request is made.
    if (!package || !review)
        return gpAtOnce(false);
    // The text goes through QJsonDocument, which escapes quotes and line breaks, so any reply
    // keeps the body valid JSON.
    const std::optional<QByteArray> body(QJsonDocument(QJsonObject{{u"replyText"_s, text}}).toJson(QJsonDocument::Compact));
    // ":reply" is added after the review ID was encoded, so that its colon stays the separator of
    // the verb and is not taken as part of the ID.
    return gpStatusOK(request(u"/"_s + *package + u"/reviews/"_s + *review + u":reply"_s, "POST"_ba, body, token));
}

QCoro::Task<std::optional<PlayVitals>> GPService::vitals(const QString &packageName, const QString &token) const
{
    const std::optional<QString> package = packageSegment(packageName);
    if (!package)
        return gpAtOnce(std::optional<PlayVitals>());
    // Capturing by reference holds here because the lambda is called only before this method
    // returns; gpMetric takes the resulting address by value.
    const auto base = [&](const QString &set) {
        return gpOnHost(m_reportingHost, u"/v1beta1/apps/"_s + *package + u'/' + set);
    };
    // Both lookups start here and run at once.
    QCoro::Task<std::optional<GPOpsRate>> crashes =
        gpMetric(base(u"crashRateMetricSet"_s), u"userPerceivedCrashRate28dUserWeighted"_s, token);
    QCoro::Task<std::optional<GPOpsRate>> anrs =
        gpMetric(base(u"anrRateMetricSet"_s), u"userPerceivedAnrRate28dUserWeighted"_s, token);
    return gpVitals(std::move(crashes), std::move(anrs));
}

QCoro::Task<std::optional<TeamRoster>> GPService::roster(const QString &developerID, const QString &token) const
{
    const std::optional<QString> developer = StorePath::segment(developerID);
    if (!developer)
        return gpAtOnce(std::optional<TeamRoster>());
    // The developer ID is encoded once here, and gpRoster puts it unchanged into the path of every
    // page.
    return gpRoster(m_host, *developer, token);
}

// None means that the body could not be decoded. An answer without reviews gives an empty list, so
// a caller can tell the two apart.
std::optional<QList<StoreReview>> GPService::parseReviews(QByteArrayView body, const QString &packageName,
                                                          const QString &appName)
{
    const Json::Result<GPOpsReviews> answer = ReplyJson::decodeBytes<GPOpsReviews>(body);
    if (!answer)
        return std::nullopt;
    QList<StoreReview> reviews;
    for (const GPOpsReview &entry : answer->reviews.value_or(QList<GPOpsReview>())) {
        const QList<GPOpsComment> comments = entry.comments.value_or(QList<GPOpsComment>());
        // The user's comment may stand anywhere in the thread. A review without one has no rating
        // or text to show and is left out.
        const auto user = std::find_if(comments.cbegin(), comments.cend(),
                                       [](const GPOpsComment &c) { return c.userComment.has_value(); });
        if (user == comments.cend())
            continue;
        const GPOpsUserComment &comment = *user->userComment;
        StoreReview review;
        review.store = StoreKind::googlePlay;
        review.reviewID = entry.reviewId;
        review.appID = packageName;
        review.appName = appName;
        review.rating = comment.starRating;
        // The store keeps a title as the text before the first tab.
        const QString text = comment.text.value_or(QString()).trimmed();
        // "Great\tWorks well" gives the title "Great" and the body "Works well". Because the text
        // was trimmed first, a leading tab is already gone, and such a text becomes a body without
        // a title.
        const qsizetype tab = text.indexOf(u'\t');
        if (tab >= 0) {
            review.title = text.left(tab);
            review.body = text.mid(tab + 1);
        } else {
            review.body = text;
        }
        review.author = entry.authorName;
        const std::optional<double> seconds =
            comment.lastModified ? CNumber::finite(comment.lastModified->seconds) : std::nullopt;
        // The stored time is in seconds and the model wants milliseconds: 1700000000 becomes
        // 1700000000000. Without a readable time the review is kept and dated in the far past.
        review.date = seconds ? StoreReview::dateFromMSecs(*seconds * 1000) : StoreReview::farPast();
        // The whole thread is searched, so an answer counts wherever it stands relative to the
        // user's comment.
        review.hasReply = std::any_of(comments.cbegin(), comments.cend(),
                                      [](const GPOpsComment &c) { return c.developerComment.has_value(); });
        reviews.append(std::move(review));
    }
    return reviews;
}

std::optional<QDate> GPService::parseFreshness(QByteArrayView body)
{
    const Json::Result<GPOpsMetricSet> set = ReplyJson::decodeBytes<GPOpsMetricSet>(body);
    if (!set)
        return std::nullopt;
    // The first daily entry decides. If its date is invalid the result is none, and no later entry
    // is tried.
    for (const GPOpsFreshness &entry : set->freshnessInfo.freshnesses) {
        if (entry.aggregationPeriod != "DAILY"_L1)
            continue;
        const QDate date(int(entry.latestEndTime.year), int(entry.latestEndTime.month), int(entry.latestEndTime.day));
        if (!date.isValid())
            return std::nullopt;
        return date;
    }
    return std::nullopt;
}

// Crosses month ends by the calendar: 1 March gives 28 February, or 29 February in a leap year.
// Both days are tested, since an invalid date has no day before it and the earliest date QDate can
// hold has none either.
std::optional<QDate> GPService::dayBefore(QDate date)
{
    const QDate before = date.addDays(-1);
    if (!date.isValid() || !before.isValid())
        return std::nullopt;
    return before;
}

std::optional<double> GPService::parseMetric(QByteArrayView body, const QString &metric)
{
    const Json::Result<GPOpsQueryAnswer> answer = ReplyJson::decodeBytes<GPOpsQueryAnswer>(body);
    if (!answer || !answer->rows || answer->rows->isEmpty())
        return std::nullopt;
    // Only the last row is read. gpMetric's query spans a single day, so this is the row for that
    // day.
    for (const GPOpsMetricValue &value : answer->rows->constLast().metrics) {
        if (value.metric != metric)
            continue;
        // A metric that is listed without a value gives none and not 0, which would read as a day
        // free of crashes.
        if (!value.decimalValue)
            return std::nullopt;
        return CNumber::read(value.decimalValue->value);
    }
    return std::nullopt;
}

std::optional<GPService::UsersPage> GPService::parseUsers(QByteArrayView body)
{
    const Json::Result<GPOpsUsers> answer = ReplyJson::decodeBytes<GPOpsUsers>(body);
    if (!answer)
        return std::nullopt;
    UsersPage page;
    for (const GPOpsUser &user : answer->users.value_or(QList<GPOpsUser>())) {
        // Users whose access or invitation has expired are not part of the team any more. A
        // missing accessState matches none of these texts, so such a user is kept, and is not
        // marked as pending below.
        if (!user.email || user.accessState == "ACCESS_EXPIRED"_L1 || user.accessState == "INVITATION_EXPIRED"_L1)
            continue;
        TeamMember member;
        // The decoded entry has no name of its own, so the email serves as both.
        member.name = *user.email;
        member.email = *user.email;
        member.roles = user.developerAccountPermissions.value_or(QStringList());
        // Only this one permission makes an admin; the other permissions are listed as roles and
        // change nothing here.
        member.isAdmin = member.roles.contains(u"CAN_MANAGE_PERMISSIONS_GLOBAL"_s);
        member.isPending = user.accessState == "INVITED"_L1;
        page.members.append(std::move(member));
    }
    // An empty token counts as the last page; passing it on would make gpRoster ask for another
    // page with an empty pageToken.
    if (answer->nextPageToken && !answer->nextPageToken->isEmpty())
        page.nextPage = answer->nextPageToken;
    return page;
}
