/*
 * Checks what the user typed as a host, workspace or repository, sends authenticated requests to
 * GitHub, GitLab and Jira, and turns the replies into counts or credential verdicts. Counts pass
 * through fetch, which keeps the body of a 200 reply and drops the rest; credential checks pass
 * through profileValid, which keeps refused and unreachable apart. The destructor ends the shared
 * m_liveness and m_stop, so a coroutine tests its liveness token after an await before it uses the
 * service again. A count that cannot be completed is given as no value, never as a partial number.
 */
#include "DeliveryService.h"

#include "CredentialReply.h"
#include "DeliveryReplies.h"

#include "CorvaneServices/Networking/QueryEncoding.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

using namespace Qt::StringLiterals;

namespace {

/// How a search answer carries its number of matches.
struct SearchTotal {
    qint64 total_count = 0;

    static constexpr auto jsonFields() { return std::tuple{Json::field("total_count", &SearchTotal::total_count)}; }
};

/// One page of a Jira issue search that is only counted.
struct JiraCountPage {
    // Elements are decoded to an empty placeholder, because just the length of the list is used.
    QList<DeliveryReplies::AnyValue> issues;
    bool isLast = false;
    // Names the following page; jiraIssueCount sends it back with its next request.
    std::optional<QString> nextPageToken;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("issues", &JiraCountPage::issues), Json::field("isLast", &JiraCountPage::isLast),
                          Json::field("nextPageToken", &JiraCountPage::nextPageToken)};
    }
};

// Bounds the paging loops against a server that never ends its list. With pages of 100, arrayCount
// can report 1999 at most: a twentieth page that is still full yields no value.
constexpr int maxPages = 20;

QByteArray latin1(QLatin1StringView text)
{
    // Copies by length, so the view needs no terminating null and the bytes do not depend on its
    // lifetime.
    return QByteArray(text.data(), text.size());
}

} // namespace

DeliveryService::DeliveryService(QObject *parent)
    : DeliveryService(Hosts(), parent)
{
}

DeliveryService::DeliveryService(Hosts hosts, QObject *parent)
    : QObject(parent)
    , m_hosts(std::move(hosts))
{
}

// Ends the calls still in flight. Their coroutines may outlive this object, which is why they hold
// tokens of their own.
DeliveryService::~DeliveryService()
{
    // Comes before the cancellation, so that a coroutine resumed by it already finds its liveness
    // token ended and does not touch the service.
    m_liveness.end();
    m_stop.cancel();
}

QString DeliveryService::rawValue(Service service)
{
    // Has no default branch, so compilers can warn when a new service lacks a case. The empty text
    // after the switch is reached just for a value outside the enum.
    switch (service) {
    case Service::github:
        return u"github"_s;
    case Service::gitlab:
        return u"gitlab"_s;
    case Service::jira:
        return u"jira"_s;
    }
    return {};
}

// The comparison is exact, so "GitHub" finds nothing while "github" does. The search runs over
// allCases, so a service left out there cannot be read back.
std::optional<DeliveryService::Service> DeliveryService::fromRawValue(QStringView raw)
{
    for (const Service service : allCases()) {
        if (raw == rawValue(service))
            return service;
    }
    return std::nullopt;
}

QString DeliveryService::title(Service service)
{
    // Upper-cases the first letter of the raw value and lower-cases the rest: "jira" becomes
    // "Jira" and "github" becomes "Github".
    const QString raw = rawValue(service);
    return raw.left(1).toUpper() + raw.mid(1).toLower();
}

QList<DeliveryService::Service> DeliveryService::allCases()
{
    return {Service::github, Service::gitlab, Service::jira};
}

// Accepts an https address of a host below `domain`, with nothing after the host but an optional
// slash. Credentials are sent to the result, so anything else gives no value.
std::optional<QUrl> DeliveryService::jiraBaseURL(QStringView text, QStringView domain)
{
    const QString trimmed = text.trimmed().toString();
    // The scheme exactly as typed: QUrl lower-cases it while parsing.
    if (!trimmed.startsWith("https:"_L1))
        return std::nullopt;
    // Strict mode rejects malformed text instead of repairing it as QUrl's default tolerant mode
    // does.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.scheme() != "https"_L1)
        return std::nullopt;
    const QString host = url.host().toLower();
    // The leading dot makes the match fall on a whole label: for the domain "example.net",
    // "team.example.net" passes but "myexample.net" does not. The size test also refuses a host
    // that is nothing but the suffix.
    const QString suffix = u'.' + domain.toString().toLower();
    if (domain.isEmpty() || host.size() <= suffix.size() || !host.endsWith(suffix))
        return std::nullopt;
    // port() is -1 when none was typed, so an explicit port is refused, even 443.
    if (!url.userName().isEmpty() || !url.password().isEmpty() || url.port() != -1 || url.hasQuery()
        || url.hasFragment())
        return std::nullopt;
    const QString path = url.path();
    if (!path.isEmpty() && path != "/"_L1)
        return std::nullopt;
    return url;
}

// Differs from jiraBaseURL in that the server can be self-hosted: the host may be any name, a port
// is kept and the scheme may be left out.
std::optional<QUrl> DeliveryService::gitlabBaseURL(QStringView text)
{
    QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (!trimmed.contains("://"_L1))
        trimmed.prepend("https://"_L1);
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != "https"_L1)
        return std::nullopt;
    const QString host = url.host();
    if (host.isEmpty() || std::any_of(host.cbegin(), host.cend(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    if (!url.userName().isEmpty() || !url.password().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const QString path = url.path();
    if (!path.isEmpty() && path != "/"_L1)
        return std::nullopt;
    QUrl base;
    base.setScheme(u"https"_s);
    base.setHost(host.toLower());
    base.setPort(url.port());
    return base.isValid() ? std::optional<QUrl>(base) : std::nullopt;
}

std::optional<QString> DeliveryService::githubRepository(QStringView text)
{
    static constexpr QLatin1StringView allowed{"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_."};
    const QString trimmed = text.trimmed().toString();
    // Empty parts are kept so that stray slashes show up: "owner/name/" splits into three pieces
    // and fails the count, and "/name" has an empty first piece.
    const QStringList pieces = trimmed.split(u'/', Qt::KeepEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    for (const QString &piece : pieces) {
        // Dots are allowed characters, so the two path steps made of dots alone have to be refused
        // by name; they would otherwise change which endpoint the path leads to.
        if (piece.isEmpty() || piece == "."_L1 || piece == ".."_L1)
            return std::nullopt;
        for (const QChar c : piece) {
            if (!allowed.contains(c))
                return std::nullopt;
        }
    }
    return trimmed;
}

QUrl DeliveryService::githubSearchURL(const QString &query, const QUrl &api)
{
    const QUrl url = WebClient::endpoint(api, u"search/issues");
    // One result per page is enough, since the number of matches is read from total_count and the
    // items are ignored.
    return QueryEncoding::withQuery(url, {{u"q"_s, query}, {u"per_page"_s, u"1"_s}});
}

std::optional<qint64> DeliveryService::parseSearchTotal(QByteArrayView body)
{
    const Json::Result<SearchTotal> reply = ReplyJson::decodeBytes<SearchTotal>(body);
    return reply ? std::optional<qint64>(reply->total_count) : std::nullopt;
}

// Counts the elements of a top-level JSON array whatever their type; an empty array gives 0, while
// a body that does not read as an array gives no value.
std::optional<qint64> DeliveryService::parseCount(QByteArrayView body)
{
    const Json::Result<QList<DeliveryReplies::AnyValue>> reply = ReplyJson::decodeBytes<QList<DeliveryReplies::AnyValue>>(body);
    return reply ? std::optional<qint64>(reply->size()) : std::nullopt;
}

QByteArray DeliveryService::jiraAuthorization(const QString &email, const QString &token)
{
    // The Basic scheme's form, base64 of the UTF-8 text "user:password", with the token as
    // password: "a" and "b" give "Basic YTpi".
    return "Basic " + (email + u':' + token).toUtf8().toBase64();
}

DeliveryService::CallToken DeliveryService::callToken(const CancellationToken &caller) const
{
    // A child of m_stop, so the call stops when the service goes; the callback passes the caller's
    // cancellation on to the same token. The caller has to keep the returned value until its last
    // await.
    const CancellationToken token = m_stop.child();
    return CallToken{token, caller.onCancelled([token] { token.cancel(); })};
}

QUrl DeliveryService::rerouted(const QUrl &url) const
{
    // Looked up by host alone. A match replaces scheme, host and port and keeps path and query; a
    // target without a port clears the one in the address.
    const auto target = m_hosts.reroutes.constFind(url.host());
    if (target == m_hosts.reroutes.cend())
        return url;
    QUrl sent = url;
    sent.setScheme(target->scheme());
    sent.setHost(target->host());
    sent.setPort(target->port());
    return sent;
}

// The common way out for the requests that want a body. Cancellation, an invalid address, a failed
// send and a status other than 200 all come back as no value, so callers cannot tell them apart.
QCoro::Task<std::optional<QByteArray>> DeliveryService::fetch(WebRequest request)
{
    if (request.token.isCancelled() || !request.url.isValid())
        co_return std::nullopt;
    request.url = rerouted(request.url);
    // Taken before the request is moved away, because the token is needed again after the reply.
    const CancellationToken cancel = request.token;
    const NetResult<NetResponse> reply = co_await WebClient::send(std::move(request));
    // A reply that comes after the caller gave up is dropped as well.
    if (cancel.isCancelled() || !reply || reply->statusCode != 200)
        co_return std::nullopt;
    co_return reply->body;
}

// Not a coroutine itself: it fills the request and hands it by value to fetch, so the returned
// task refers to none of these parameters.
QCoro::Task<std::optional<QByteArray>> DeliveryService::request(QUrl url, QByteArray header, QByteArray secret,
                                                                CancellationToken cancel)
{
    WebRequest web;
    web.url = std::move(url);
    web.headers = {{"Accept", "application/json"}, {"User-Agent", latin1(userAgent)}};
    // A credential header keeps redirects on the provider's own origin.
    web.credentials = {{std::move(header), std::move(secret)}};
    web.token = std::move(cancel);
    return fetch(std::move(web));
}

QCoro::Task<std::optional<QByteArray>> DeliveryService::gitlabGet(QString host, QString token, QString path,
                                                                  QList<std::pair<QString, QString>> query,
                                                                  CancellationToken cancel)
{
    // The host is checked anew on each call, so a caller can pass the text as typed; a bad one
    // gives an empty result without sending the token.
    const std::optional<QUrl> base = gitlabBaseURL(host);
    if (!base)
        return DeliveryReplies::nothing<QByteArray>();
    QUrl url = WebClient::endpoint(*base, QString(u"api/v4/"_s + path));
    if (!query.isEmpty())
        url = QueryEncoding::withQuery(url, query);
    if (!url.isValid())
        return DeliveryReplies::nothing<QByteArray>();
    return request(url, "PRIVATE-TOKEN", token.toUtf8(), std::move(cancel));
}

// `base` must already hold a query, because the page number is appended with "&". `pageSize` must
// equal the per_page in it: a larger value would make a full first page look like the last.
QCoro::Task<std::optional<qint64>> DeliveryService::arrayCount(QString base, QByteArray header, QByteArray secret,
                                                               qint64 pageSize, CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    qint64 total = 0;
    for (int page = 1; page <= maxPages; ++page) {
        const QUrl url(base + "&page="_L1 + QString::number(page), QUrl::StrictMode);
        if (!url.isValid())
            co_return std::nullopt;
        const std::optional<QByteArray> body = co_await request(url, header, secret, cancel);
        // The next round calls request on this object, so the liveness test has to come before the
        // loop goes on.
        if (!alive || !body)
            co_return std::nullopt;
        const std::optional<qint64> count = parseCount(*body);
        if (!count)
            co_return std::nullopt;
        total += *count;
        // A short page is the last one: 100, 100 and 37 add up to 237 in three requests. A list of
        // exactly 200 takes a third request, which returns an empty page.
        if (*count < pageSize)
            co_return total;
    }
    // A list still full on its last page is not counted, rather than counted short.
    co_return std::nullopt;
}

QCoro::Task<std::optional<qint64>> DeliveryService::githubSearch(QString token, QString query, CancellationToken cancel)
{
    WebRequest web;
    web.url = githubSearchURL(query, m_hosts.gitHubAPI);
    web.headers = {{"User-Agent", latin1(userAgent)}};
    web.credentials = {{"Authorization", "Bearer " + token.toUtf8()}};
    web.token = std::move(cancel);
    const std::optional<QByteArray> body = co_await fetch(std::move(web));
    co_return body ? parseSearchTotal(*body) : std::nullopt;
}

// The three counts run one after another, and the result is given just when all of them succeeded.
// A failed search does not stop the later ones; the failure shows in the check at the end.
QCoro::Task<std::optional<DeliveryService::GitHubCounts>> DeliveryService::githubCounts(QString token,
                                                                                       CancellationToken cancel)
{
    const CallToken call = callToken(cancel);
    const LivenessToken alive = m_liveness.token();
    const std::optional<qint64> prs = co_await githubSearch(token, u"is:open is:pr author:@me"_s, call.token);
    if (!alive)
        co_return std::nullopt;
    const std::optional<qint64> issues = co_await githubSearch(token, u"is:open is:issue assignee:@me"_s, call.token);
    if (!alive)
        co_return std::nullopt;
    const QString notificationsBase =
        WebClient::endpoint(m_hosts.gitHubAPI, u"notifications").toString(QUrl::FullyEncoded) + "?per_page=50"_L1;
    const std::optional<qint64> notifications =
        co_await arrayCount(notificationsBase, "Authorization", "Bearer " + token.toUtf8(), 50, call.token);
    if (!prs || !issues || !notifications)
        co_return std::nullopt;
    co_return GitHubCounts{*prs, *issues, *notifications};
}

// `resource` and `scope` go into the address without escaping, so they must be plain words such as
// the literals passed by the callers here.
QCoro::Task<std::optional<qint64>> DeliveryService::gitlabScopedCount(QString token, QString host, QString resource,
                                                                      QString scope, CancellationToken cancel)
{
    const std::optional<QUrl> base = gitlabBaseURL(host);
    if (!base)
        return DeliveryReplies::nothing<qint64>();
    const QString address = WebClient::endpoint(*base, QString(u"api/v4/"_s + resource)).toString(QUrl::FullyEncoded)
        + "?state=opened&scope="_L1 + scope + "&per_page=100"_L1;
    return arrayCount(address, "PRIVATE-TOKEN", token.toUtf8(), 100, std::move(cancel));
}

// A coroutine, unlike gitlabScopedCount, so that `call` lives until the count is done; returning
// the inner task directly would destroy it at once.
QCoro::Task<std::optional<qint64>> DeliveryService::gitlabMRCount(QString token, QString host, CancellationToken cancel)
{
    const CallToken call = callToken(cancel);
    co_return co_await gitlabScopedCount(token, host, u"merge_requests"_s, u"assigned_to_me"_s, call.token);
}

QCoro::Task<DeliveryService::GitLabActivity> DeliveryService::gitlabActivity(QString token, QString host,
                                                                            CancellationToken cancel)
{
    const CallToken call = callToken(cancel);
    // All four start before the first is awaited, so they run side by side.
    QCoro::Task<std::optional<qint64>> assigned = gitlabMRCount(token, host, call.token);
    QCoro::Task<std::optional<qint64>> reviews =
        gitlabScopedCount(token, host, u"merge_requests"_s, u"reviews_for_me"_s, call.token);
    QCoro::Task<std::optional<qint64>> authored =
        gitlabScopedCount(token, host, u"merge_requests"_s, u"created_by_me"_s, call.token);
    QCoro::Task<std::optional<qint64>> issues =
        gitlabScopedCount(token, host, u"issues"_s, u"assigned_to_me"_s, call.token);
    // The four results are independent: one that failed stays without a value and the others keep
    // theirs.
    GitLabActivity activity;
    activity.assigned = co_await std::move(assigned);
    activity.reviews = co_await std::move(reviews);
    activity.authored = co_await std::move(authored);
    activity.issues = co_await std::move(issues);
    co_return activity;
}

QCoro::Task<std::optional<qint64>> DeliveryService::jiraIssueCount(QString email, QString token, QString workspace,
                                                                   CancellationToken cancel)
{
    if (email.isEmpty())
        co_return std::nullopt;
    const std::optional<QUrl> base = jiraBaseURL(workspace, m_hosts.jiraCloudDomain);
    if (!base)
        co_return std::nullopt;
    const CallToken call = callToken(cancel);
    const LivenessToken alive = m_liveness.token();
    const QByteArray authorization = jiraAuthorization(email, token);
    const QUrl search = WebClient::endpoint(*base, u"rest/api/3/search/jql");
    qint64 total = 0;
    // Empty for the first request, then the page token last sent, which the loop also compares
    // with the new one to notice a list that does not move.
    std::optional<QString> sentToken;
    for (int requestNumber = 1; requestNumber <= maxPages; ++requestNumber) {
        QueryEncoding::Items items{{u"jql"_s, u"assignee = currentUser() AND statusCategory != Done"_s},
                                   {u"maxResults"_s, u"100"_s},
                                   {u"fields"_s, u"id"_s}};
        if (sentToken)
            items.append({u"nextPageToken"_s, *sentToken});
        const QUrl url = QueryEncoding::withQuery(search, items);
        const std::optional<QByteArray> body = co_await request(url, "Authorization", authorization, call.token);
        if (!alive || !body)
            co_return std::nullopt;
        const Json::Result<JiraCountPage> page = ReplyJson::decodeBytes<JiraCountPage>(*body);
        if (!page)
            co_return std::nullopt;
        // Pages are added up until the reply says it is the last: 100, 100 and 30 give 230. The
        // length of a page does not end this loop, so a short page in the middle is harmless.
        total += page->issues.size();
        if (page->isLast)
            co_return total;
        // A reply that neither ends the list nor moves it on would repeat the same page.
        if (!page->nextPageToken || page->nextPageToken == sentToken)
            co_return std::nullopt;
        sentToken = page->nextPageToken;
    }
    // Twenty replies came and none was marked as the last, so the sum would be too low.
    co_return std::nullopt;
}

QCoro::Task<CredentialCheck> DeliveryService::profileValid(QUrl url, QList<std::pair<QByteArray, QByteArray>> headers,
                                                           std::pair<QByteArray, QByteArray> secret)
{
    WebRequest web;
    web.url = rerouted(url);
    web.headers = std::move(headers);
    web.credentials = {std::move(secret)};
    // These checks take no token from a caller; the end of the service is what cancels them.
    web.token = m_stop;
    if (!url.isValid() || web.token.isCancelled())
        co_return CredentialCheck::refused;
    // Sent directly rather than through fetch, which would turn a refusal and a lost connection
    // into the same empty result. Nothing of the service is used after this await, so no liveness
    // test is needed.
    const NetResult<NetResponse> reply = co_await WebClient::send(std::move(web));
    co_return CredentialReply::checkOf(reply);
}

QCoro::Task<CredentialCheck> DeliveryService::githubProfileValid(QString token)
{
    const QUrl url = WebClient::endpoint(m_hosts.gitHubAPI, u"user");
    return profileValid(url, {{"Accept", "application/vnd.github+json"}, {"User-Agent", latin1(userAgent)}},
                        {"Authorization", "Bearer " + token.toUtf8()});
}

// A host that does not pass gitlabBaseURL counts as refused rather than unreachable, and the token
// is not sent.
QCoro::Task<CredentialCheck> DeliveryService::gitlabProfileValid(QString token, QString host)
{
    const std::optional<QUrl> base = gitlabBaseURL(host);
    if (!base)
        return DeliveryReplies::refused();
    return profileValid(WebClient::endpoint(*base, u"api/v4/user"), {}, {"PRIVATE-TOKEN", token.toUtf8()});
}

QCoro::Task<CredentialCheck> DeliveryService::jiraProfileValid(QString email, QString token, QString workspace)
{
    const std::optional<QUrl> base = jiraBaseURL(workspace, m_hosts.jiraCloudDomain);
    if (!base)
        return DeliveryReplies::refused();
    return profileValid(WebClient::endpoint(*base, u"rest/api/3/myself"), {},
                        {"Authorization", jiraAuthorization(email, token)});
}

#include "moc_DeliveryService.cpp"
