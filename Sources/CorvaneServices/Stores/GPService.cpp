/*
 * Sends token-bearing requests to the Google Play publisher API and lends short-lived edits to
 * jobs. A path given to request() is joined to the configured host and checked, while send() takes
 * a whole address; both end in gpSend. An address that is refused travels on as an empty QUrl,
 * which gpSend answers with none before anything is sent. editing() opens an edit, runs the job
 * and deletes the edit as one operation of PlayEditQueue.
 */
#include "GPService.h"

#include "TokenAddress.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Has no trailing slash, because the paths joined to it begin with one.
const QString applicationsPath = u"/androidpublisher/v3/applications"_s;

struct GPEditResponse {
    QString id;

    static constexpr auto jsonFields() { return std::tuple{Json::field("id", &GPEditResponse::id)}; }
};

/// The address of `path` under the applications; invalid when it cannot carry the token or
/// leaves the applications once its dot segments are resolved (as they are before sending).
QUrl gpApplicationsURL(const QUrl &host, const QString &path)
{
    // The path is appended as plain text, so without its leading slash it would run into the last
    // word of the prefix.
    if (!path.startsWith(u'/') || !TokenAddress::isAcceptable(host))
        return {};
    // Keeps only scheme, host and port, so a path or query in the configured host cannot end up in
    // the result.
    const QString origin = host.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                         | QUrl::RemoveFragment)
                               .toString(QUrl::FullyEncoded);
    QUrl url(origin + applicationsPath + path, QUrl::StrictMode);
    // "/../x" would resolve to "/androidpublisher/v3/x", outside the prefix, and is refused. The
    // slash added to the prefix also keeps out a longer name that merely begins with
    // "applications".
    if (!url.isValid() || url.isRelative()
        || !url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded).startsWith(applicationsPath + u'/'))
        return {};
    return url;
}

// Free coroutines take everything by value, so a call outlives the service value it came from.
QCoro::Task<std::optional<GPService::Answer>> gpSend(QUrl url, QByteArray method, std::optional<QByteArray> body,
                                                   QString token)
{
    // Refused addresses arrive here as an invalid URL, so the token is not sent.
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest request;
    request.url = std::move(url);
    request.credentials.append({QByteArrayLiteral("Authorization"), "Bearer "_ba + token.toUtf8()});
    // Requests without a body, such as a DELETE, carry no content type.
    if (body)
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // No user agent of the application's: the one Qt sends when a request names none.
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/5.0")});
    request.limits.request = GPService::requestTimeout;
    request.limits.resource = GPService::requestTimeout;
    const NetResult<NetResponse> response =
        co_await WebClient::send(std::move(request), std::move(method), body.value_or(QByteArray()));
    if (!response)
        co_return std::nullopt;
    // A reply that is not HTTP gets -1, which fails every caller's comparison with 200.
    co_return GPService::Answer{response->isHttp ? response->statusCode : -1, response->body};
}

// True means that the edit was opened and the job ran to its end; the job returns no value, so its
// own success has to be reported another way.
QCoro::Task<bool> gpOpenRunDelete(QUrl host, QString package, QString token, std::function<QCoro::Task<>(QString)> job)
{
    const QString edits = u"/"_s + package + u"/edits"_s;
    const std::optional<GPService::Answer> opened =
        co_await gpSend(gpApplicationsURL(host, edits), QByteArrayLiteral("POST"), std::nullopt, token);
    if (!opened || opened->status != 200)
        co_return false;
    Json::Result<GPEditResponse> edit = ReplyJson::decodeBytes<GPEditResponse>(opened->body);
    if (!edit)
        co_return false;
    const QString id = edit->id;
    // The job receives the identifier as the reply gave it, not encoded for a path.
    co_await job(id);
    // The edit only read: it is dropped, never committed. Its outcome changes nothing.
    const std::optional<QString> segment = GPService::packageSegment(id);
    if (segment)
        co_await gpSend(gpApplicationsURL(host, edits + u'/' + *segment), QByteArrayLiteral("DELETE"), std::nullopt,
                      token);
    co_return true;
}

// editing() is not a coroutine, so a refusal also has to be handed back as a task.
QCoro::Task<bool> gpRefused()
{
    co_return false;
}

} // namespace

GPService::GPService(QUrl host, QUrl reportingHost)
    : m_host(std::move(host))
    , m_reportingHost(std::move(reportingHost))
{
}

QUrl GPService::defaultReportingHost()
{
    return QUrl(u"https://playdeveloperreporting.googleapis.com"_s);
}

QString GPService::publisherScope()
{
    return u"https://www.googleapis.com/auth/androidpublisher"_s;
}

QString GPService::reportingScope()
{
    return u"https://www.googleapis.com/auth/playdeveloperreporting"_s;
}

QUrl GPService::defaultHost()
{
    return QUrl(u"https://androidpublisher.googleapis.com"_s);
}

// Dots survive percent-encoding, so "." and ".." would still act as path steps and lead to another
// resource; they are refused along with an empty name.
std::optional<QString> GPService::packageSegment(const QString &packageName)
{
    if (packageName.isEmpty() || packageName == "."_L1 || packageName == ".."_L1)
        return std::nullopt;
    return WebClient::pathSegment(packageName);
}

QCoro::Task<std::optional<GPService::Answer>> GPService::request(const QString &path, const QByteArray &method,
                                                                 const std::optional<QByteArray> &body,
                                                                 const QString &token) const
{
    return gpSend(gpApplicationsURL(m_host, path), method, body, token);
}

// Unlike request(), this does not hold the address to the applications path; only TokenAddress
// decides whether it may carry the token.
QCoro::Task<std::optional<GPService::Answer>> GPService::send(const QUrl &url, const QByteArray &method,
                                                              const std::optional<QByteArray> &body, const QString &token)
{
    return gpSend(TokenAddress::isAcceptable(url) ? url : QUrl(), method, body, token);
}

// The job runs inside its queue turn, so it must not wait for another operation of the same queue.
QCoro::Task<bool> GPService::editing(const QString &packageName, const QString &token,
                                     std::function<QCoro::Task<>(QString)> job) const
{
    const std::optional<QString> package = packageSegment(packageName);
    if (!package)
        return gpRefused();
    // Captures a copy of the host instead of `this`, so an operation still waiting in the queue
    // does not need the service to exist.
    std::function<QCoro::Task<bool>()> operation = [host = m_host, package = *package, token,
                                                    job = std::move(job)]() -> QCoro::Task<bool> {
        return gpOpenRunDelete(host, package, token, job);
    };
    return PlayEditQueue::shared().run(std::move(operation));
}
