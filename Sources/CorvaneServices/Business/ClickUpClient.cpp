/*
 * Reads tasks, workspaces and view names from ClickUp over HTTP and turns the JSON replies into
 * the app's own models. A public method builds a URL with clickUpURL, clickUpGet fetches it,
 * clickUpRead decodes the body into a ClickUpWire shape, and the result is copied into ClickUpTask
 * or ClickUpWorkspace. The two task listings fetch page after page in sequence, drop repeated ids
 * through one shared set and sort only once everything is in. They are all or nothing: one failed
 * page or an exceeded limit discards what was gathered, so a caller is not handed a partial list
 * as if it were whole.
 */
#include "ClickUpClient.h"

#include "CredentialReply.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "CorvaneServices/Networking/WebRequest.h"

#include <QtCore/QSet>
#include <QtCore/QTimeZone>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// More workspaces than this make the whole listing fail instead of being cut short. Together with
// the page limit it bounds one assigned-task listing to 20 * 20 = 400 task requests.
constexpr int clickUpMaxWorkspaces = 20;
constexpr int clickUpMaxPages = 20;
// A page with fewer tasks than this is taken as the last one of a workspace, so the number has to
// match the page size the service really uses. Set too high, it would end the listing after the
// first page.
constexpr qsizetype clickUpFullPage = 100;

/// A GET of `url` with the token, asking for JSON.
WebRequest clickUpRequest(QUrl url, const QString &token, const CancellationToken &cancel)
{
    WebRequest request;
    request.url = std::move(url);
    request.headers = {{"Accept", "application/json"}, {"User-Agent", QByteArray(AppVersion::userAgent.data())}};
    // A credential header: redirects stay on the service's own origin.
    request.credentials = {{"Authorization", token.toUtf8()}};
    request.token = cancel;
    return request;
}

// The arguments are taken by value because the coroutine may outlive its caller's variables while
// the request is in flight. An invalid URL or a cancelled token ends it before anything is sent.
QCoro::Task<std::optional<QByteArray>> clickUpGet(QUrl url, QString token, CancellationToken cancel)
{
    if (cancel.isCancelled() || !url.isValid())
        co_return std::nullopt;
    const NetResult<NetResponse> reply = co_await WebClient::send(clickUpRequest(std::move(url), token, cancel));
    // The token is checked again because it may have been cancelled during the wait; a reply that
    // arrives after that is dropped even when it is a 200.
    if (cancel.isCancelled() || !reply || reply->statusCode != 200)
        co_return std::nullopt;
    co_return reply->body;
}

QUrl clickUpURL(const QUrl &api, const QString &path, const QList<std::pair<QString, QString>> &query = {})
{
    QUrl url = WebClient::endpoint(api, path);
    if (!query.isEmpty()) {
        QStringList items;
        // Names and values are encoded one by one, before joining, so an '&' or '=' inside a value
        // cannot split the query. The name "assignees[]" with the value 7 becomes
        // "assignees%5B%5D=7".
        for (const auto &[name, value] : query)
            items.append(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)));
        url.setQuery(items.join(u'&'), QUrl::StrictMode);
    }
    return url;
}

namespace ClickUpWire {

// A task must carry every required member with its type; optional ones may be missing or null.

struct Status {
    QString status;

    static constexpr auto jsonFields() { return std::tuple{Json::field("status", &Status::status)}; }
};

struct Priority {
    QString priority;

    static constexpr auto jsonFields() { return std::tuple{Json::field("priority", &Priority::priority)}; }
};

// Serves wherever only the name of an object matters: a task's list, its tags and a saved view.
struct Named {
    QString name;

    static constexpr auto jsonFields() { return std::tuple{Json::field("name", &Named::name)}; }
};

struct Task {
    QString id;
    QString name;
    QString url;
    Status status;
    // ClickUp tasks without a priority, list, estimate or tags are ordinary, so these members are
    // optional and their absence does not make the row unreadable.
    std::optional<Priority> priority;
    std::optional<Named> list;
    std::optional<double> timeEstimate;
    std::optional<double> timeSpent;
    /// Milliseconds since the Unix epoch, as text.
    std::optional<QString> dueDate;
    std::optional<QList<Named>> tags;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &Task::id),
                          Json::field("name", &Task::name),
                          Json::field("url", &Task::url),
                          Json::field("status", &Task::status),
                          Json::field("priority", &Task::priority),
                          Json::field("list", &Task::list),
                          Json::field("time_estimate", &Task::timeEstimate),
                          Json::field("time_spent", &Task::timeSpent),
                          Json::field("due_date", &Task::dueDate),
                          Json::field("tags", &Task::tags)};
    }
};

/// One bad task spoils the page.
struct TaskPage {
    QList<Task> tasks;

    static constexpr auto jsonFields() { return std::tuple{Json::field("tasks", &TaskPage::tasks)}; }
};

// Read from the same body as TaskPage. The flag is not optional: a view page without it does not
// read, and viewTasks then fails instead of guessing whether more pages follow.
struct ViewPage {
    bool lastPage = false;

    static constexpr auto jsonFields() { return std::tuple{Json::field("last_page", &ViewPage::lastPage)}; }
};

// The id is text here, unlike the numeric id of User, which is why clickUpAssignedTasks checks its
// characters before it goes into a path.
struct Team {
    QString id;
    QString name;

    static constexpr auto jsonFields() { return std::tuple{Json::field("id", &Team::id), Json::field("name", &Team::name)}; }
};

struct Teams {
    QList<Team> teams;

    static constexpr auto jsonFields() { return std::tuple{Json::field("teams", &Teams::teams)}; }
};

struct User {
    qint64 id = 0;

    static constexpr auto jsonFields() { return std::tuple{Json::field("id", &User::id)}; }
};

struct Profile {
    User user;

    static constexpr auto jsonFields() { return std::tuple{Json::field("user", &Profile::user)}; }
};

struct View {
    Named view;

    static constexpr auto jsonFields() { return std::tuple{Json::field("view", &View::view)}; }
};

} // namespace ClickUpWire

/// `body` read as a T; none when there is no body or it does not read as one.
template <typename T>
std::optional<T> clickUpRead(const std::optional<QByteArray> &body)
{
    if (!body)
        return std::nullopt;
    Json::Result<T> read = ReplyJson::decodeBytes<T>(*body);
    if (!read)
        return std::nullopt;
    return std::move(read).value();
}

// The workspace label comes from the caller, since the row shape carries none. Missing optional
// members leave the matching fields of the new task as they were constructed.
ClickUpTask clickUpTaskFrom(const ClickUpWire::Task &row, const QString &workspace)
{
    ClickUpTask task;
    task.id = row.id;
    task.name = row.name;
    task.url = row.url;
    task.status = row.status.status;
    task.workspace = workspace;
    if (row.priority)
        task.priority = row.priority->priority;
    if (row.list)
        task.listName = row.list->name;
    task.estimate = row.timeEstimate;
    task.spent = row.timeSpent;
    if (row.dueDate) {
        bool ok = false;
        // Read as a double and rounded, so text with a fraction is accepted as well. For example
        // "1700000000000" becomes 2023-11-14 22:13:20 UTC.
        const double milliseconds = row.dueDate->toDouble(&ok);
        // Text that is no number leaves the task without a due date rather than dropping the page.
        if (ok && std::isfinite(milliseconds))
            task.dueDate = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds)), QTimeZone::utc());
    }
    if (row.tags) {
        for (const ClickUpWire::Named &tag : *row.tags)
            task.tags.append(tag.name);
    }
    return task;
}

/// Appends the tasks whose ids were not seen yet; the first occurrence wins.
void clickUpGather(QList<ClickUpTask> &gathered, QSet<QString> &seen, const QList<ClickUpTask> &page)
{
    for (const ClickUpTask &task : page) {
        if (seen.contains(task.id))
            continue;
        seen.insert(task.id);
        gathered.append(task);
    }
}

QList<ClickUpTask> clickUpSorted(QList<ClickUpTask> tasks)
{
    // Stable, so tasks that clickUpTaskOrder ranks as equal keep the order in which they were
    // gathered, and the same replies give the same list each time.
    std::stable_sort(tasks.begin(), tasks.end(), clickUpTaskOrder);
    return tasks;
}

bool clickUpNumeric(const QString &text)
{
    // all_of is true for an empty range, so empty text has to be refused separately; otherwise an
    // empty id would leave a gap in the request path.
    if (text.isEmpty())
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isNumber(); });
}

QCoro::Task<std::optional<QList<ClickUpWorkspace>>> clickUpWorkspaces(QUrl api, QString token, CancellationToken cancel)
{
    const QUrl url = clickUpURL(api, u"api/v2/team"_s);
    const std::optional<QByteArray> body = co_await clickUpGet(url, token, cancel);
    const std::optional<ClickUpWire::Teams> read = clickUpRead<ClickUpWire::Teams>(body);
    // Exactly 20 workspaces still pass and 21 do not. An account with no workspace gives an empty
    // list, which is a success and differs from the absent result of a failure.
    if (!read || read->teams.size() > clickUpMaxWorkspaces)
        co_return std::nullopt;
    QList<ClickUpWorkspace> workspaces;
    for (const ClickUpWire::Team &team : read->teams)
        workspaces.append({team.id, team.name});
    co_return workspaces;
}

// Runs in a fixed order: the profile first, because its user id is the assignee filter of the
// later queries, then the workspaces, then the task pages of each workspace in turn. A failure at
// one of these steps ends the whole listing.
QCoro::Task<std::optional<QList<ClickUpTask>>> clickUpAssignedTasks(QUrl api, QString token, CancellationToken cancel)
{
    const QUrl profileURL = clickUpURL(api, u"api/v2/user"_s);
    const std::optional<QByteArray> profile = co_await clickUpGet(profileURL, token, cancel);
    const std::optional<ClickUpWire::Profile> read = clickUpRead<ClickUpWire::Profile>(profile);
    if (!read)
        co_return std::nullopt;
    const QString assignee = QString::number(read->user.id);

    const std::optional<QList<ClickUpWorkspace>> workspaces = co_await clickUpWorkspaces(api, token, cancel);
    if (!workspaces)
        co_return std::nullopt;

    QList<ClickUpTask> gathered;
    // Shared by all workspaces, not reset for each: a task met again under a later workspace is
    // skipped and keeps the label of the first.
    QSet<QString> seen;
    for (const ClickUpWorkspace &workspace : *workspaces) {
        // The id becomes a path segment: only digits may go there.
        if (!clickUpNumeric(workspace.id))
            co_return std::nullopt;
        for (int page = 0;; ++page) {
            // Pages 0 to 19 are fetched. If page 19 is still full there may be more, so the result
            // is absent; the largest list one workspace can give is 19 * 100 + 99 = 1999 tasks.
            if (page >= clickUpMaxPages)
                co_return std::nullopt;
            const QUrl url = clickUpURL(api, u"api/v2/team/"_s + workspace.id + u"/task"_s,
                                        {{u"assignees[]"_s, assignee},
                                         {u"include_closed"_s, u"false"_s},
                                         {u"page"_s, QString::number(page)},
                                         {u"order_by"_s, u"due_date"_s},
                                         {u"subtasks"_s, u"true"_s}});
            const std::optional<QByteArray> body = co_await clickUpGet(url, token, cancel);
            const std::optional<QList<ClickUpTask>> tasks =
                body ? ClickUpClient::parseTasks(*body, workspace.name) : std::nullopt;
            if (!tasks)
                co_return std::nullopt;
            clickUpGather(gathered, seen, *tasks);
            // The count is that of the page as received, before repeated ids are dropped; using
            // the gathered count could end the loop early. With 250 tasks the pages hold 100, 100
            // and 50 and the third ends the loop; with exactly 200 the third is empty and ends it
            // too.
            if (tasks->size() < clickUpFullPage)
                break;
        }
    }
    co_return clickUpSorted(std::move(gathered));
}

} // namespace

ClickUpClient::ClickUpClient(QUrl api)
    : m_api(std::move(api))
{
}

QCoro::Task<CredentialCheck> ClickUpClient::profileValid(QString token, CancellationToken cancel) const
{
    const QUrl url = clickUpURL(m_api, u"api/v2/user"_s);
    if (cancel.isCancelled() || !url.isValid())
        co_return CredentialCheck::refused;
    // Sent directly and not through clickUpGet, which folds every failure into one absent body:
    // checkOf needs the whole reply to judge the token.
    const NetResult<NetResponse> reply = co_await WebClient::send(clickUpRequest(url, std::move(token), cancel));
    co_return CredentialReply::checkOf(reply);
}

QCoro::Task<std::optional<QList<ClickUpWorkspace>>> ClickUpClient::workspaces(QString token,
                                                                              CancellationToken cancel) const
{
    // Not a coroutine itself: m_api is copied into the by-value parameter of the inner one, so the
    // returned task does not depend on this client staying alive.
    return clickUpWorkspaces(m_api, std::move(token), std::move(cancel));
}

QCoro::Task<std::optional<QList<ClickUpTask>>> ClickUpClient::tasks(QString token, CancellationToken cancel) const
{
    return clickUpAssignedTasks(m_api, std::move(token), std::move(cancel));
}

QCoro::Task<std::optional<qint64>> ClickUpClient::taskCount(QString token, CancellationToken cancel) const
{
    // Costs as many requests as tasks(), since the count is the size of the full list after
    // repeated ids are dropped. Zero means no open tasks; a failure is absent.
    const std::optional<QList<ClickUpTask>> tasks = co_await clickUpAssignedTasks(m_api, std::move(token), std::move(cancel));
    co_return tasks ? std::optional<qint64>(tasks->size()) : std::nullopt;
}

QCoro::Task<std::optional<QList<ClickUpTask>>> ClickUpClient::viewTasks(QString token, QString viewID,
                                                                        QString workspace,
                                                                        CancellationToken cancel) const
{
    // The id goes into the path unencoded, so only text that extractViewID returns unchanged is
    // accepted. A full link or an id with spaces around it comes back different and is refused.
    // Empty text would compare equal, hence the separate test.
    if (viewID.isEmpty() || extractViewID(viewID) != viewID)
        co_return std::nullopt;
    const QUrl api = m_api; // the client may go while a page is on its way
    QList<ClickUpTask> gathered;
    QSet<QString> seen;
    for (int page = 0; page < clickUpMaxPages; ++page) {
        const QUrl url = clickUpURL(api, u"api/v2/view/"_s + viewID + u"/task"_s, {{u"page"_s, QString::number(page)}});
        const std::optional<QByteArray> body = co_await clickUpGet(url, token, cancel);
        // The body is decoded twice, here for the paging flag and below for the tasks. A
        // successful read also proves that the body is present, which makes the later dereference
        // valid.
        const std::optional<ClickUpWire::ViewPage> read = clickUpRead<ClickUpWire::ViewPage>(body);
        if (!read)
            co_return std::nullopt;
        const std::optional<QList<ClickUpTask>> tasks = parseTasks(*body, workspace);
        if (!tasks)
            co_return std::nullopt;
        clickUpGather(gathered, seen, *tasks);
        // Here the service says which page is last, so page size plays no part: a short page
        // without the flag is followed by another request.
        if (read->lastPage)
            co_return clickUpSorted(std::move(gathered));
        // An empty page that is not the last one would otherwise repeat up to the page limit; it
        // counts as a failure.
        if (tasks->isEmpty())
            co_return std::nullopt;
    }
    // Reached when 20 pages were read and none was flagged as the last, so the list is incomplete
    // and is not returned.
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ClickUpClient::viewName(QString token, QString viewID,
                                                            CancellationToken cancel) const
{
    if (viewID.isEmpty() || extractViewID(viewID) != viewID)
        co_return std::nullopt;
    const QUrl url = clickUpURL(m_api, u"api/v2/view/"_s + viewID);
    const std::optional<QByteArray> body = co_await clickUpGet(url, std::move(token), std::move(cancel));
    const std::optional<ClickUpWire::View> read = clickUpRead<ClickUpWire::View>(body);
    co_return read ? std::optional<QString>(read->view.name) : std::nullopt;
}

QString ClickUpClient::extractViewID(const QString &pasted)
{
    const QString trimmed = pasted.trimmed();
    QString candidate = trimmed;
    if (trimmed.contains("://"_L1)) {
        const QUrl link(trimmed, QUrl::StrictMode);
        if (!link.isValid() || link.scheme() != "https"_L1 || link.host().toLower() != webHost)
            return {};
        // Only the path is split, so a query or fragment after the identifier does not matter, and
        // skipping empty parts lets a trailing slash pass.
        const QStringList components = link.path().split(u'/', Qt::SkipEmptyParts);
        if (!components.contains("v"_L1))
            return {};
        candidate = components.last();
    }
    if (candidate.isEmpty())
        return {};
    // Applies to pasted identifiers and link parts alike. Only ASCII letters, digits, '-' and '_'
    // pass, so the result cannot hold a '/', '?' or '%' that would alter the request path built
    // from it.
    for (const QChar c : candidate) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
                             || u == '_';
        if (!allowed)
            return {};
    }
    return candidate;
}

std::optional<QList<ClickUpTask>> ClickUpClient::parseTasks(const QByteArray &body, const QString &workspace)
{
    const std::optional<ClickUpWire::TaskPage> read = clickUpRead<ClickUpWire::TaskPage>(body);
    if (!read)
        return std::nullopt;
    // A readable page without tasks gives an empty list, not an absent one; viewTasks and
    // clickUpAssignedTasks depend on that difference to tell an end from a failure.
    QList<ClickUpTask> tasks;
    tasks.reserve(read->tasks.size());
    for (const ClickUpWire::Task &row : read->tasks)
        tasks.append(clickUpTaskFrom(row, workspace));
    return tasks;
}
