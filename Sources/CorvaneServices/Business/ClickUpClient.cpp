#include "ClickUpClient.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "CorvaneServices/Networking/WebRequest.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <QtCore/QTimeZone>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int clickUpMaxWorkspaces = 20;
constexpr int clickUpMaxPages = 20;
constexpr qsizetype clickUpFullPage = 100;

QCoro::Task<std::optional<QByteArray>> clickUpGet(QUrl url, QString token, CancellationToken cancel)
{
    if (cancel.isCancelled() || !url.isValid())
        co_return std::nullopt;
    WebRequest request;
    request.url = std::move(url);
    request.headers = {{"Accept", "application/json"}, {"User-Agent", QByteArray(AppVersion::userAgent.data())}};
    // A credential header: redirects stay on the service's own origin.
    request.credentials = {{"Authorization", token.toUtf8()}};
    request.token = cancel;
    const NetResult<NetResponse> reply = co_await WebClient::send(std::move(request));
    if (cancel.isCancelled() || !reply || reply->statusCode != 200)
        co_return std::nullopt;
    co_return reply->body;
}

QUrl clickUpURL(const QUrl &api, const QString &path, const QList<std::pair<QString, QString>> &query = {})
{
    QUrl url = WebClient::endpoint(api, path);
    if (!query.isEmpty()) {
        QStringList items;
        for (const auto &[name, value] : query)
            items.append(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)));
        url.setQuery(items.join(u'&'), QUrl::StrictMode);
    }
    return url;
}

std::optional<QJsonObject> clickUpObject(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

/// A required string member, or nothing.
std::optional<QString> clickUpString(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

bool clickUpAbsent(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

/// The "name" string of an optional member object; false when present but malformed.
bool clickUpNamed(const QJsonObject &object, QLatin1StringView key, QLatin1StringView member,
                   std::optional<QString> &out)
{
    const QJsonValue value = object.value(key);
    if (clickUpAbsent(value))
        return true;
    if (!value.isObject())
        return false;
    out = clickUpString(value.toObject(), member);
    return out.has_value();
}

bool clickUpNumber(const QJsonObject &object, QLatin1StringView key, std::optional<double> &out)
{
    const QJsonValue value = object.value(key);
    if (clickUpAbsent(value))
        return true;
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

std::optional<ClickUpTask> clickUpTaskFrom(const QJsonValue &item, const QString &workspace)
{
    if (!item.isObject())
        return std::nullopt;
    const QJsonObject object = item.toObject();
    ClickUpTask task;
    const std::optional<QString> id = clickUpString(object, "id"_L1);
    const std::optional<QString> name = clickUpString(object, "name"_L1);
    const std::optional<QString> url = clickUpString(object, "url"_L1);
    const QJsonValue status = object.value("status"_L1);
    if (!id || !name || !url || !status.isObject())
        return std::nullopt;
    const std::optional<QString> statusName = clickUpString(status.toObject(), "status"_L1);
    if (!statusName)
        return std::nullopt;
    task.id = *id;
    task.name = *name;
    task.url = *url;
    task.status = *statusName;
    task.workspace = workspace;
    if (!clickUpNamed(object, "priority"_L1, "priority"_L1, task.priority)
        || !clickUpNamed(object, "list"_L1, "name"_L1, task.listName)
        || !clickUpNumber(object, "time_estimate"_L1, task.estimate)
        || !clickUpNumber(object, "time_spent"_L1, task.spent))
        return std::nullopt;

    const QJsonValue due = object.value("due_date"_L1);
    if (!clickUpAbsent(due)) {
        if (!due.isString())
            return std::nullopt;
        bool ok = false;
        const double milliseconds = due.toString().toDouble(&ok);
        // Text that is no number leaves the task without a due date rather than dropping the page.
        if (ok && std::isfinite(milliseconds))
            task.dueDate = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds)), QTimeZone::utc());
    }

    const QJsonValue tags = object.value("tags"_L1);
    if (!clickUpAbsent(tags)) {
        if (!tags.isArray())
            return std::nullopt;
        for (const QJsonValue &tag : tags.toArray()) {
            const std::optional<QString> tagName = tag.isObject() ? clickUpString(tag.toObject(), "name"_L1) : std::nullopt;
            if (!tagName)
                return std::nullopt;
            task.tags.append(*tagName);
        }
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
    std::stable_sort(tasks.begin(), tasks.end(), clickUpTaskOrder);
    return tasks;
}

bool clickUpNumeric(const QString &text)
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isNumber(); });
}

QCoro::Task<std::optional<QList<ClickUpWorkspace>>> clickUpWorkspaces(QUrl api, QString token, CancellationToken cancel)
{
    const QUrl url = clickUpURL(api, u"api/v2/team"_s);
    const std::optional<QByteArray> body = co_await clickUpGet(url, token, cancel);
    if (!body)
        co_return std::nullopt;
    const std::optional<QJsonObject> object = clickUpObject(*body);
    if (!object || !object->value("teams"_L1).isArray())
        co_return std::nullopt;
    const QJsonArray teams = object->value("teams"_L1).toArray();
    if (teams.size() > clickUpMaxWorkspaces)
        co_return std::nullopt;
    QList<ClickUpWorkspace> workspaces;
    for (const QJsonValue &team : teams) {
        if (!team.isObject())
            co_return std::nullopt;
        const std::optional<QString> id = clickUpString(team.toObject(), "id"_L1);
        const std::optional<QString> name = clickUpString(team.toObject(), "name"_L1);
        if (!id || !name)
            co_return std::nullopt;
        workspaces.append({*id, *name});
    }
    co_return workspaces;
}

QCoro::Task<std::optional<QList<ClickUpTask>>> clickUpAssignedTasks(QUrl api, QString token, CancellationToken cancel)
{
    const QUrl profileURL = clickUpURL(api, u"api/v2/user"_s);
    const std::optional<QByteArray> profile = co_await clickUpGet(profileURL, token, cancel);
    const std::optional<QJsonObject> profileObject = profile ? clickUpObject(*profile) : std::nullopt;
    if (!profileObject || !profileObject->value("user"_L1).isObject())
        co_return std::nullopt;
    const QJsonValue userID = profileObject->value("user"_L1).toObject().value("id"_L1);
    if (!userID.isDouble() || userID.toDouble() != std::trunc(userID.toDouble()))
        co_return std::nullopt;
    const QString assignee = QString::number(qint64(userID.toDouble()));

    const std::optional<QList<ClickUpWorkspace>> workspaces = co_await clickUpWorkspaces(api, token, cancel);
    if (!workspaces)
        co_return std::nullopt;

    QList<ClickUpTask> gathered;
    QSet<QString> seen;
    for (const ClickUpWorkspace &workspace : *workspaces) {
        // The id becomes a path segment: only digits may go there.
        if (!clickUpNumeric(workspace.id))
            co_return std::nullopt;
        for (int page = 0;; ++page) {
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

QCoro::Task<bool> ClickUpClient::profileValid(QString token, CancellationToken cancel) const
{
    const QUrl url = clickUpURL(m_api, u"api/v2/user"_s);
    const std::optional<QByteArray> body = co_await clickUpGet(url, std::move(token), std::move(cancel));
    co_return body.has_value();
}

QCoro::Task<std::optional<QList<ClickUpWorkspace>>> ClickUpClient::workspaces(QString token,
                                                                              CancellationToken cancel) const
{
    return clickUpWorkspaces(m_api, std::move(token), std::move(cancel));
}

QCoro::Task<std::optional<QList<ClickUpTask>>> ClickUpClient::tasks(QString token, CancellationToken cancel) const
{
    return clickUpAssignedTasks(m_api, std::move(token), std::move(cancel));
}

QCoro::Task<std::optional<qint64>> ClickUpClient::taskCount(QString token, CancellationToken cancel) const
{
    const std::optional<QList<ClickUpTask>> tasks = co_await clickUpAssignedTasks(m_api, std::move(token), std::move(cancel));
    co_return tasks ? std::optional<qint64>(tasks->size()) : std::nullopt;
}

QCoro::Task<std::optional<QList<ClickUpTask>>> ClickUpClient::viewTasks(QString token, QString viewID,
                                                                        QString workspace,
                                                                        CancellationToken cancel) const
{
    if (viewID.isEmpty() || extractViewID(viewID) != viewID)
        co_return std::nullopt;
    const QUrl api = m_api; // the client may go while a page is on its way
    QList<ClickUpTask> gathered;
    QSet<QString> seen;
    for (int page = 0; page < clickUpMaxPages; ++page) {
        const QUrl url = clickUpURL(api, u"api/v2/view/"_s + viewID + u"/task"_s, {{u"page"_s, QString::number(page)}});
        const std::optional<QByteArray> body = co_await clickUpGet(url, token, cancel);
        const std::optional<QJsonObject> object = body ? clickUpObject(*body) : std::nullopt;
        if (!object || !object->value("last_page"_L1).isBool())
            co_return std::nullopt;
        const std::optional<QList<ClickUpTask>> tasks = parseTasks(*body, workspace);
        if (!tasks)
            co_return std::nullopt;
        clickUpGather(gathered, seen, *tasks);
        if (object->value("last_page"_L1).toBool())
            co_return clickUpSorted(std::move(gathered));
        if (tasks->isEmpty())
            co_return std::nullopt;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ClickUpClient::viewName(QString token, QString viewID,
                                                            CancellationToken cancel) const
{
    if (viewID.isEmpty() || extractViewID(viewID) != viewID)
        co_return std::nullopt;
    const QUrl url = clickUpURL(m_api, u"api/v2/view/"_s + viewID);
    const std::optional<QByteArray> body = co_await clickUpGet(url, std::move(token), std::move(cancel));
    const std::optional<QJsonObject> object = body ? clickUpObject(*body) : std::nullopt;
    if (!object || !object->value("view"_L1).isObject())
        co_return std::nullopt;
    co_return clickUpString(object->value("view"_L1).toObject(), "name"_L1);
}

QString ClickUpClient::extractViewID(const QString &pasted)
{
    const QString trimmed = pasted.trimmed();
    QString candidate = trimmed;
    if (trimmed.contains("://"_L1)) {
        const QUrl link(trimmed, QUrl::StrictMode);
        if (!link.isValid() || link.scheme() != "https"_L1 || link.host().toLower() != webHost)
            return {};
        const QStringList components = link.path().split(u'/', Qt::SkipEmptyParts);
        if (!components.contains("v"_L1))
            return {};
        candidate = components.last();
    }
    if (candidate.isEmpty())
        return {};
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
    const std::optional<QJsonObject> object = clickUpObject(body);
    if (!object || !object->value("tasks"_L1).isArray())
        return std::nullopt;
    QList<ClickUpTask> tasks;
    for (const QJsonValue &item : object->value("tasks"_L1).toArray()) {
        std::optional<ClickUpTask> task = clickUpTaskFrom(item, workspace);
        if (!task)
            return std::nullopt; // one bad task spoils the page
        tasks.append(std::move(*task));
    }
    return tasks;
}
