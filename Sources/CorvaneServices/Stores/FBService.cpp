/*
 * Asks Firebase for a project's apps, an app's newest release and its testers' feedback. The
 * public methods check and encode the IDs, build the addresses and hand over to coroutines in the
 * unnamed namespace, which take everything by value. Each request goes through fbFetch, which
 * reduces its outcome to a body or none, and the static parse methods turn bodies into models. The
 * caller gets a token first and passes it to each call; no state changes between calls.
 */
#include "FBService.h"

#include "FeedbackSummary.h"
#include "OffThreadParse.h"
#include "RFC3339.h"
#include "TokenAddress.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One app of either platform's list. packageName is read for Android and bundleId for iOS, each
// only as a stand-by for a missing displayName.
struct FBAppEntry {
    QString appId;
    std::optional<QString> displayName;
    std::optional<QString> packageName;
    std::optional<QString> bundleId;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appId", &FBAppEntry::appId), Json::field("displayName", &FBAppEntry::displayName),
                          Json::field("packageName", &FBAppEntry::packageName),
                          Json::field("bundleId", &FBAppEntry::bundleId)};
    }
};

// parseApps takes an absent list as an empty one, so a project without apps is not a failure.
struct FBAppList {
    std::optional<QList<FBAppEntry>> apps;
    static constexpr auto jsonFields() { return std::tuple{Json::field("apps", &FBAppList::apps)}; }
};

// createTime stays text here, so that a time that cannot be read costs only the date and not the
// whole release.
struct FBReleaseEntry {
    QString displayVersion;
    QString buildVersion;
    QString createTime;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("displayVersion", &FBReleaseEntry::displayVersion),
                          Json::field("buildVersion", &FBReleaseEntry::buildVersion),
                          Json::field("createTime", &FBReleaseEntry::createTime)};
    }
};

struct FBReleaseList {
    std::optional<QList<FBReleaseEntry>> releases;
    static constexpr auto jsonFields() { return std::tuple{Json::field("releases", &FBReleaseList::releases)}; }
};

/// `text` percent-encoded as one path segment, ":" kept (app IDs are written with it); none
/// for "." and "..", which would name another resource.
std::optional<QString> fbSegment(const QString &text)
{
    // Empty text is refused as well: it would leave a gap in the path, as in
    // "/projects//androidApps".
    if (text.isEmpty() || text == "."_L1 || text == ".."_L1)
        return std::nullopt;
    // A slash inside the text is encoded, so "a/b" becomes "a%2Fb" and stays one segment, while
    // "1:23" is unchanged.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, ":"));
}

// Keeps only the scheme, host and port of `host`. `path` may carry a query and has to be encoded
// already: strict parsing makes a malformed address invalid, and fbFetch then gives none.
QUrl fbOnHost(const QUrl &host, const QString &path)
{
    const QString origin = host.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                         | QUrl::RemoveFragment)
                               .toString(QUrl::FullyEncoded);
    return QUrl(origin + path, QUrl::StrictMode);
}

// The parameters are values because the coroutine's frame has to own them while it is suspended;
// references could outlive what they refer to.
QCoro::Task<std::optional<QByteArray>> fbFetch(QUrl url, QString token)
{
    // The address is checked before the token is put into a request, so a refused address never
    // gets it.
    if (!url.isValid() || !TokenAddress::isAcceptable(url))
        co_return std::nullopt;
    WebRequest request;
    request.url = std::move(url);
    request.credentials.append({QByteArrayLiteral("Authorization"), "Bearer "_ba + token.toUtf8()});
    // No user agent of the application's: the one Qt sends when a request names none.
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/5.0")});
    request.limits.request = FBService::requestTimeout;
    request.limits.resource = FBService::requestTimeout;
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!response || !response->isHttp || response->statusCode != 200)
        co_return std::nullopt;
    co_return response->body;
}

QCoro::Task<std::optional<QList<FBApp>>> fbApps(QUrl android, QUrl ios, QString token)
{
    // Both lists are asked for before either answer is awaited.
    QCoro::Task<std::optional<QByteArray>> androidList = fbFetch(std::move(android), token);
    // A QCoro task starts running when it is called, so this fetch is under way while the first is
    // still waiting.
    QCoro::Task<std::optional<QByteArray>> iosList = fbFetch(std::move(ios), token);
    const std::optional<QByteArray> androidBody = co_await std::move(androidList);
    const std::optional<QByteArray> iosBody = co_await std::move(iosList);
    // One answer is enough: when the iOS list fails, the Android apps are returned alone.
    if (!androidBody && !iosBody)
        co_return std::nullopt;
    QList<FBApp> apps;
    if (androidBody) {
        const std::optional<QList<FBApp>> read = co_await parsedOffThread(
            *androidBody, [](QByteArrayView body) { return FBService::parseApps(body, u"Android"_s); });
        // A body that arrived but does not parse adds no apps and leaves those of the other list
        // in place.
        apps += read.value_or(QList<FBApp>());
    }
    if (iosBody) {
        const std::optional<QList<FBApp>> read = co_await parsedOffThread(
            *iosBody, [](QByteArrayView body) { return FBService::parseApps(body, u"iOS"_s); });
        apps += read.value_or(QList<FBApp>());
    }
    co_return apps;
}

QCoro::Task<std::optional<FBRelease>> fbRelease(QUrl url, QString token)
{
    const std::optional<QByteArray> body = co_await fbFetch(std::move(url), std::move(token));
    if (!body)
        co_return std::nullopt;
    // `now` is left to its default, so a release whose time cannot be read is dated at the moment
    // of parsing.
    co_return co_await parsedOffThread(*body, [](QByteArrayView bytes) { return FBService::parseLatestRelease(bytes); });
}

struct FBFeedbackReport {
    std::optional<QString> text;
    QString createTime;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("text", &FBFeedbackReport::text),
                          Json::field("createTime", &FBFeedbackReport::createTime)};
    }
};

struct FBFeedbackList {
    std::optional<QList<FBFeedbackReport>> feedbackReports;
    static constexpr auto jsonFields() { return std::tuple{Json::field("feedbackReports", &FBFeedbackList::feedbackReports)}; }
};

// The same kind of answer FBReleaseEntry is read from, decoded here only for the resource name
// that the feedback fallback needs.
struct FBReleaseName {
    QString name;
    static constexpr auto jsonFields() { return std::tuple{Json::field("name", &FBReleaseName::name)}; }
};

struct FBReleaseNames {
    std::optional<QList<FBReleaseName>> releases;
    static constexpr auto jsonFields() { return std::tuple{Json::field("releases", &FBReleaseNames::releases)}; }
};

/// A release's resource name as a path, each segment encoded; none when a segment is empty or
/// a dot segment, which would lead elsewhere.
std::optional<QString> fbResourcePath(const QString &name)
{
    // Each part gets a slash in front, so "projects/12/apps/x" becomes "/projects/12/apps/x". A
    // leading, trailing or doubled slash in the name yields an empty part and so none.
    QString path;
    for (const QString &part : name.split(u'/')) {
        const std::optional<QString> segment = fbSegment(part);
        if (!segment)
            return std::nullopt;
        path += u'/' + *segment;
    }
    return path;
}

// Asks with "-" in the place of a release ID, which covers all releases. Only if that fails does
// it look up the first listed release and ask for that one's reports, so a call makes one to three
// requests, one after the other.
QCoro::Task<std::optional<BetaFeedback>> fbFeedback(QUrl host, QString releases, QString token, QDateTime since)
{
    const auto parse = [since](QByteArrayView body) { return FBService::parseFeedback(body, since); };
    const std::optional<QByteArray> all =
        co_await fbFetch(fbOnHost(host, releases + u"/-/feedbackReports?pageSize=100"_s), token);
    // Only a failed fetch leads to the fallback. An answer that arrived but does not parse ends
    // the call with none.
    if (all)
        co_return parse(*all);
    const std::optional<QByteArray> list = co_await fbFetch(fbOnHost(host, releases + u"?pageSize=1"_s), token);
    // A missing body is turned into a decode error, so the one test below covers a failed fetch, a
    // bad answer and an empty list.
    const Json::Result<FBReleaseNames> names =
        list ? ReplyJson::decodeBytes<FBReleaseNames>(*list) : Json::Result<FBReleaseNames>(Json::DecodeError{});
    if (!names || !names->releases || names->releases->isEmpty())
        co_return std::nullopt;
    const std::optional<QString> release = fbResourcePath(names->releases->constFirst().name);
    if (!release)
        co_return std::nullopt;
    // The resource name comes without the API version, which is why "/v1" is added here, while
    // `releases` already begins with it.
    const std::optional<QByteArray> one =
        co_await fbFetch(fbOnHost(host, u"/v1"_s + *release + u"/feedbackReports?pageSize=100"_s), token);
    if (!one)
        co_return std::nullopt;
    co_return parse(*one);
}

// A finished task holding none. The public methods are plain functions and not coroutines, so they
// need a task to return when they refuse an ID before any request.
template<typename T>
QCoro::Task<std::optional<T>> fbNone()
{
    co_return std::nullopt;
}

} // namespace

FBService::FBService(QUrl managementHost, QUrl distributionHost, GoogleServiceAccountAuth auth)
    : m_managementHost(std::move(managementHost))
    , m_distributionHost(std::move(distributionHost))
    , m_auth(std::move(auth))
{
}

QUrl FBService::defaultManagementHost()
{
    return QUrl(u"https://firebase.googleapis.com"_s);
}

QUrl FBService::defaultDistributionHost()
{
    return QUrl(u"https://firebaseappdistribution.googleapis.com"_s);
}

QString FBService::cloudPlatformScope()
{
    return u"https://www.googleapis.com/auth/cloud-platform"_s;
}

QCoro::Task<std::optional<QString>> FBService::accessToken(const GoogleServiceAccountAuth::ServiceAccount &account) const
{
    return m_auth.accessToken(account, cloudPlatformScope());
}

QCoro::Task<std::optional<QByteArray>> FBService::get(const QUrl &url, const QString &token)
{
    return fbFetch(url, token);
}

// The addresses and the token are copied into fbApps, so the returned task refers neither to this
// object nor to the arguments.
QCoro::Task<std::optional<QList<FBApp>>> FBService::apps(const QString &projectID, const QString &token) const
{
    const std::optional<QString> project = fbSegment(projectID);
    if (!project)
        return fbNone<QList<FBApp>>();
    const QString base = u"/v1beta1/projects/"_s + *project;
    return fbApps(fbOnHost(m_managementHost, base + u"/androidApps"_s), fbOnHost(m_managementHost, base + u"/iosApps"_s),
                  token);
}

QCoro::Task<std::optional<FBRelease>> FBService::latestRelease(const QString &appID, const QString &token) const
{
    // "1:1234:ios:ab" splits into "1", "1234", "ios" and "ab", which makes "1234" the project
    // number. The path needs both that number and the whole ID.
    const QStringList pieces = appID.split(u':', Qt::SkipEmptyParts);
    const std::optional<QString> number = pieces.size() >= 2 ? fbSegment(pieces[1]) : std::nullopt;
    const std::optional<QString> app = fbSegment(appID);
    if (!number || !app)
        return fbNone<FBRelease>();
    return fbRelease(fbOnHost(m_distributionHost,
                              u"/v1/projects/"_s + *number + u"/apps/"_s + *app + u"/releases?pageSize=1"_s),
                     token);
}

std::optional<QList<FBApp>> FBService::parseApps(QByteArrayView body, const QString &platform)
{
    const Json::Result<FBAppList> decoded = ReplyJson::decodeBytes<FBAppList>(body);
    if (!decoded)
        return std::nullopt;
    QList<FBApp> apps;
    for (const FBAppEntry &entry : decoded->apps.value_or(QList<FBAppEntry>())) {
        // The comparison is exact: any platform text other than "iOS" is treated as Android.
        const std::optional<QString> &platformID = platform == "iOS"_L1 ? entry.bundleId : entry.packageName;
        // An iOS app without a displayName but with the bundle ID "com.example.app" is named by
        // that ID. A displayName that is present but empty is kept as it is.
        apps.append({entry.appId, entry.displayName.value_or(platformID.value_or(entry.appId)), platform});
    }
    return apps;
}

std::optional<FBRelease> FBService::parseLatestRelease(QByteArrayView body, const QDateTime &now)
{
    const Json::Result<FBReleaseList> decoded = ReplyJson::decodeBytes<FBReleaseList>(body);
    if (!decoded || !decoded->releases || decoded->releases->isEmpty())
        return std::nullopt;
    // The first entry is taken as the newest because of the list's order; the times are not
    // compared.
    const FBReleaseEntry &first = decoded->releases->constFirst();
    return FBRelease{first.displayVersion, first.buildVersion, RFC3339::read(first.createTime).value_or(now)};
}

QCoro::Task<std::optional<BetaFeedback>> FBService::feedback(const QString &appID, const QDateTime &since,
                                                             const QString &token) const
{
    const QStringList pieces = appID.split(u':', Qt::SkipEmptyParts);
    const std::optional<QString> number = pieces.size() >= 2 ? fbSegment(pieces[1]) : std::nullopt;
    const std::optional<QString> app = fbSegment(appID);
    if (!number || !app)
        return fbNone<BetaFeedback>();
    // The path is passed without a query, since fbFeedback continues it in two ways, with
    // "/-/feedbackReports" or with "?pageSize=1".
    return fbFeedback(m_distributionHost, u"/v1/projects/"_s + *number + u"/apps/"_s + *app + u"/releases"_s, token,
                      since);
}

std::optional<BetaFeedback> FBService::parseFeedback(QByteArrayView body, const QDateTime &since)
{
    const Json::Result<FBFeedbackList> list = ReplyJson::decodeBytes<FBFeedbackList>(body);
    if (!list)
        return std::nullopt;
    QList<FeedbackSummary::Entry> entries;
    for (const FBFeedbackReport &report : list->feedbackReports.value_or(QList<FBFeedbackReport>())) {
        // A report whose time cannot be read is left out of the count too, as it cannot be
        // compared with `since`.
        if (const std::optional<QDateTime> created = RFC3339::read(report.createTime))
            entries.append({*created, report.text});
    }
    const FeedbackSummary summary = FeedbackSummary::of(std::move(entries), since);
    return BetaFeedback{0, summary.count, summary.comment, summary.date};
}
