// The activity pages of GitHub and Jira.
#include "DeliveryService.h"

#include "DeliveryReplies.h"

#include "CorvaneServices/Networking/QueryEncoding.h"
#include "CorvaneServices/Networking/WebClient.h"

using namespace Qt::StringLiterals;

namespace {

/// Between the parts of a line.
const QString separator = QStringLiteral(" \u00B7 ");

// The page size sent with the GitHub search and the Jira search. The Actions and Inbox addresses
// and the texts of the notes spell 20 out themselves, so a change here has to be carried over to
// them.
constexpr int pageRows = 20;

// Members carry the names of the JSON keys, and jsonFields pairs key and member; a new member
// needs an entry there too. For the optional ones runsPage has a fallback text.
struct GitHubRun {
    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> display_title;
    QString status;
    std::optional<QString> conclusion;
    std::optional<QString> head_branch;
    QString head_sha;
    QString html_url;
    qint64 run_number = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GitHubRun::id), Json::field("name", &GitHubRun::name),
                          Json::field("display_title", &GitHubRun::display_title),
                          Json::field("status", &GitHubRun::status), Json::field("conclusion", &GitHubRun::conclusion),
                          Json::field("head_branch", &GitHubRun::head_branch),
                          Json::field("head_sha", &GitHubRun::head_sha), Json::field("html_url", &GitHubRun::html_url),
                          Json::field("run_number", &GitHubRun::run_number)};
    }
};

// The runs come wrapped in an object, unlike the notifications, which githubActivity decodes as a
// bare list.
struct GitHubRuns {
    QList<GitHubRun> workflow_runs;

    static constexpr auto jsonFields() { return std::tuple{Json::field("workflow_runs", &GitHubRuns::workflow_runs)}; }
};

struct GitHubSubject {
    QString title;
    QString type;
    std::optional<QString> url;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("title", &GitHubSubject::title), Json::field("type", &GitHubSubject::type),
                          Json::field("url", &GitHubSubject::url)};
    }
};

struct GitHubRepository {
    QString full_name;
    QString html_url;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("full_name", &GitHubRepository::full_name),
                          Json::field("html_url", &GitHubRepository::html_url)};
    }
};

// The id is text here but a number in GitHubRun and GitHubWork; the page builders turn the numbers
// into text, so that a row's id is a string for each source.
struct GitHubNotification {
    QString id;
    QString reason;
    GitHubSubject subject;
    GitHubRepository repository;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GitHubNotification::id), Json::field("reason", &GitHubNotification::reason),
                          Json::field("subject", &GitHubNotification::subject),
                          Json::field("repository", &GitHubNotification::repository)};
    }
};

struct GitHubLabel {
    QString name;

    static constexpr auto jsonFields() { return std::tuple{Json::field("name", &GitHubLabel::name)}; }
};

struct GitHubUser {
    QString login;

    static constexpr auto jsonFields() { return std::tuple{Json::field("login", &GitHubUser::login)}; }
};

// One shape for both issues and pull requests, since the same search endpoint serves both. A
// missing `draft` reads as not a draft in searchPage, and a missing `user` gives an empty login.
struct GitHubWork {
    qint64 id = 0;
    qint64 number = 0;
    QString title;
    QString html_url;
    QString state;
    std::optional<bool> draft;
    QList<GitHubLabel> labels;
    std::optional<GitHubUser> user;
    qint64 comments = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GitHubWork::id), Json::field("number", &GitHubWork::number),
                          Json::field("title", &GitHubWork::title), Json::field("html_url", &GitHubWork::html_url),
                          Json::field("state", &GitHubWork::state), Json::field("draft", &GitHubWork::draft),
                          Json::field("labels", &GitHubWork::labels), Json::field("user", &GitHubWork::user),
                          Json::field("comments", &GitHubWork::comments)};
    }
};

struct GitHubSearch {
    QList<GitHubWork> items;
    qint64 total_count = 0;
    // True when GitHub stopped the search early; searchPage then drops the total from its note,
    // because that number may be too low.
    std::optional<bool> incomplete_results;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("items", &GitHubSearch::items),
                          Json::field("total_count", &GitHubSearch::total_count),
                          Json::field("incomplete_results", &GitHubSearch::incomplete_results)};
    }
};

struct JiraNamed {
    QString name;

    static constexpr auto jsonFields() { return std::tuple{Json::field("name", &JiraNamed::name)}; }
};

struct JiraPerson {
    QString displayName;

    static constexpr auto jsonFields() { return std::tuple{Json::field("displayName", &JiraPerson::displayName)}; }
};

// The members match the `fields` list that jiraActivity sends. Jira returns the fields asked for,
// so a new member must be named in that list as well as in jsonFields.
struct JiraFields {
    QString summary;
    JiraNamed status;
    std::optional<JiraNamed> priority;
    std::optional<JiraNamed> project;
    std::optional<JiraPerson> assignee;
    std::optional<QString> duedate;
    std::optional<QList<QString>> labels;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("summary", &JiraFields::summary), Json::field("status", &JiraFields::status),
                          Json::field("priority", &JiraFields::priority), Json::field("project", &JiraFields::project),
                          Json::field("assignee", &JiraFields::assignee), Json::field("duedate", &JiraFields::duedate),
                          Json::field("labels", &JiraFields::labels)};
    }
};

struct JiraIssue {
    QString id;
    QString key;
    JiraFields fields;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &JiraIssue::id), Json::field("key", &JiraIssue::key),
                          Json::field("fields", &JiraIssue::fields)};
    }
};

struct JiraSearch {
    QList<JiraIssue> issues;
    // When absent, jiraPage takes the list as possibly longer than what is shown.
    std::optional<bool> isLast;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("issues", &JiraSearch::issues), Json::field("isLast", &JiraSearch::isLast)};
    }
};

QString joined(const QStringList &parts)
{
    // An empty list gives an empty string and a single part stands without a separator, so callers
    // can pass whatever they collected.
    return parts.join(separator);
}

// The repository is used for the note alone; the rows come entirely from the reply. An empty list
// of runs still gives a page, with its note and no rows.
DeliveryActivityPage runsPage(const GitHubRuns &runs, const QString &repository)
{
    DeliveryActivityPage page;
    for (const GitHubRun &run : runs.workflow_runs) {
        // The title falls back from the display title to the workflow's name and then to a fixed
        // text. A run without a conclusion, such as one still in progress, shows its status
        // instead. Run 42 of "CI" on "main" gets the context "CI #42 · main"; the commit is cut to
        // its first 8 characters.
        page.items.append(DeliveryActivityItem{
            .id = QString::number(run.id),
            .title = run.display_title.value_or(run.name.value_or(u"Workflow run"_s)),
            .status = run.conclusion.value_or(run.status),
            .context = run.name.value_or(u"Workflow"_s) + " #"_L1 + QString::number(run.run_number) + separator
                + run.head_branch.value_or(u"No branch"_s),
            .detail = "Commit "_L1 + run.head_sha.left(8),
            .address = run.html_url,
        });
    }
    page.note = "Latest 20 runs in "_L1 + repository + ". Open a run for jobs and logs."_L1;
    return page;
}

// Each row opens the inbox page on the web host rather than the subject, whose own `url` is an
// address of the API and not a page for a browser.
DeliveryActivityPage inboxPage(const QList<GitHubNotification> &notifications, const QUrl &web)
{
    const QString inbox = WebClient::endpoint(web, u"notifications").toString();
    DeliveryActivityPage page;
    for (const GitHubNotification &notification : notifications) {
        // The reason is copied before the replacement because replace() edits in place and the
        // notification is const: "review_requested" becomes "review requested".
        page.items.append(DeliveryActivityItem{
            .id = notification.id,
            .title = notification.subject.title,
            .status = QString(notification.reason).replace(u'_', u' '),
            .context = notification.repository.full_name + separator + notification.subject.type,
            .detail = u"Unread notification"_s,
            .address = inbox,
        });
    }
    page.note = u"Latest 20 unread notifications. Requires a classic token with notifications access."_s;
    return page;
}

// The title joins number and title, as in "#12 · Fix login". Labels are collected as plain names
// first, so that an issue without labels gets an empty detail line.
DeliveryActivityPage searchPage(const GitHubSearch &search)
{
    DeliveryActivityPage page;
    for (const GitHubWork &work : search.items) {
        QStringList labels;
        for (const GitHubLabel &label : work.labels)
            labels.append(label.name);
        // A draft is still "open" in the reply's state, so the draft flag is tested first and wins
        // over it.
        page.items.append(DeliveryActivityItem{
            .id = QString::number(work.id),
            .title = u'#' + QString::number(work.number) + separator + work.title,
            .status = work.draft.value_or(false) ? u"Draft"_s : work.state,
            .context = (work.user ? work.user->login : QString()) + separator + QString::number(work.comments)
                + " comments"_L1,
            .detail = joined(labels),
            .address = work.html_url,
        });
    }
    // The total counts the matches of the whole search, not the rows of this page: with 57 matches
    // the note says "up to 20 of 57".
    page.note = search.incomplete_results.value_or(false)
        ? u"GitHub returned partial search results. Open GitHub for the full list."_s
        : "Showing up to 20 of "_L1 + QString::number(search.total_count) + " matches, most recently updated first."_L1;
    return page;
}

// `base` is the checked workspace address; the links to the issues are built from it, so they lead
// to the same site that answered.
DeliveryActivityPage jiraPage(const JiraSearch &search, const QUrl &base)
{
    DeliveryActivityPage page;
    for (const JiraIssue &issue : search.issues) {
        const JiraFields &fields = issue.fields;
        // Priority, assignee and due date are added when present, in this fixed order, so a
        // missing one leaves no doubled separator between the others. High priority with a due
        // date but no assignee gives "High · Due 2030-01-31".
        QStringList extras;
        if (fields.priority)
            extras.append(fields.priority->name);
        if (fields.assignee)
            extras.append(fields.assignee->displayName);
        if (fields.duedate)
            extras.append("Due "_L1 + *fields.duedate);
        // The issue key comes from the reply, so it is encoded as a single path segment before it
        // goes into the browse link.
        page.items.append(DeliveryActivityItem{
            .id = issue.id,
            .title = issue.key + separator + fields.summary,
            .status = fields.status.name,
            .context = (fields.project ? fields.project->name : QString()) + separator + joined(extras),
            .detail = joined(fields.labels.value_or(QList<QString>())),
            .address = WebClient::endpoint(base, QString("browse/"_L1 + WebClient::pathSegment(issue.key)))
                           .toString(QUrl::FullyEncoded),
        });
    }
    page.note = search.isLast.value_or(false) ? u"All matching open issues, ordered by priority."_s
                                              : u"Showing up to 20 open issues. Open Jira for the full list."_s;
    return page;
}

/// The issue-search text of a GitHub category.
QString githubQuery(const QString &category)
{
    // The category is compared by its exact text. Whatever is neither "Reviews" nor "Issues" gets
    // the query for the user's own pull requests, so a new category needs its own branch here.
    if (category == "Reviews"_L1)
        return u"is:open is:pr review-requested:@me"_s;
    if (category == "Issues"_L1)
        return u"is:open is:issue assignee:@me"_s;
    return u"is:open is:pr author:@me"_s;
}

/// The JQL of a Jira category.
QString jiraQuery(const QString &category)
{
    // Categories other than "Reported" start from the issues assigned to the user, so "Overdue"
    // means assigned and late.
    QString query = category == "Reported"_L1 ? u"reporter = currentUser()"_s : u"assignee = currentUser()"_s;
    query += " AND statusCategory != Done"_L1;
    // startOfDay() is midnight of the current day, so an issue due today is not yet overdue.
    if (category == "Overdue"_L1)
        query += " AND duedate < startOfDay()"_L1;
    // JQL takes ORDER BY after the last condition, so further conditions have to be appended
    // before this line. "Overdue" ends up as: assignee = currentUser() AND statusCategory != Done
    // AND duedate < startOfDay() ORDER BY priority DESC, updated DESC.
    return query + " ORDER BY priority DESC, updated DESC"_L1;
}

} // namespace

// Picks the endpoint by category: "Actions" reads the runs of one repository, "Inbox" the
// notifications, and other categories go to the issue search. The repository matters for "Actions"
// alone. Parameters are taken by value because a coroutine's reference parameters could dangle
// once it has suspended.
QCoro::Task<std::optional<DeliveryActivityPage>> DeliveryService::githubActivity(QString token, QString category,
                                                                                 QString repository,
                                                                                 CancellationToken cancel)
{
    // Stays in the coroutine's frame until the end, so the caller's cancellation remains tied to
    // the request while it is awaited.
    const CallToken call = callToken(cancel);
    const QByteArray authorization = "Bearer " + token.toUtf8();
    if (category == "Actions"_L1) {
        // Checked before the text goes into the path; a repository that is not of the form
        // owner/name ends the call without a request.
        const std::optional<QString> valid = githubRepository(repository);
        if (!valid)
            co_return std::nullopt;
        // The checked text holds no character that needs escaping in a path.
        const QUrl url(WebClient::endpoint(m_hosts.gitHubAPI, QString("repos/"_L1 + *valid + "/actions/runs"_L1))
                           .toString(QUrl::FullyEncoded)
                       + "?per_page=20"_L1);
        const std::optional<GitHubRuns> runs =
            co_await DeliveryReplies::decodedAs<GitHubRuns>(request(url, "Authorization", authorization, call.token));
        if (!runs)
            co_return std::nullopt;
        co_return runsPage(*runs, *valid);
    }
    if (category == "Inbox"_L1) {
        // Copied before the await. No liveness check follows it, so members of the service must
        // not be read once the reply is in.
        const QUrl web = m_hosts.gitHubWeb;
        const QUrl url(WebClient::endpoint(m_hosts.gitHubAPI, u"notifications").toString(QUrl::FullyEncoded)
                       + "?per_page=20"_L1);
        const std::optional<QList<GitHubNotification>> notifications =
            co_await DeliveryReplies::decodedAs<QList<GitHubNotification>>(
                request(url, "Authorization", authorization, call.token));
        if (!notifications)
            co_return std::nullopt;
        co_return inboxPage(*notifications, web);
    }
    // The query text holds spaces, colons and an @, so it goes through withQuery instead of being
    // appended by hand as the fixed page sizes above are.
    const QUrl url = QueryEncoding::withQuery(WebClient::endpoint(m_hosts.gitHubAPI, u"search/issues"),
                                              {{u"q"_s, githubQuery(category)},
                                               {u"per_page"_s, QString::number(pageRows)},
                                               {u"sort"_s, u"updated"_s},
                                               {u"order"_s, u"desc"_s}});
    if (!url.isValid())
        co_return std::nullopt;
    const std::optional<GitHubSearch> search =
        co_await DeliveryReplies::decodedAs<GitHubSearch>(request(url, "Authorization", authorization, call.token));
    if (!search)
        co_return std::nullopt;
    co_return searchPage(*search);
}

QCoro::Task<std::optional<DeliveryActivityPage>> DeliveryService::jiraActivity(QString email, QString token,
                                                                               QString workspace, QString category,
                                                                               CancellationToken cancel)
{
    // The workspace must pass jiraBaseURL before the credentials are put into a request. The email
    // is the user part of the Basic pair, so an empty one ends the call here too.
    const std::optional<QUrl> base = jiraBaseURL(workspace, m_hosts.jiraCloudDomain);
    if (!base || email.isEmpty())
        co_return std::nullopt;
    const CallToken call = callToken(cancel);
    // Asking for one page is enough: jiraPage tells from `isLast` whether more issues exist and
    // words its note accordingly.
    const QUrl url = QueryEncoding::withQuery(
        WebClient::endpoint(*base, u"rest/api/3/search/jql"),
        {{u"jql"_s, jiraQuery(category)},
         {u"maxResults"_s, QString::number(pageRows)},
         {u"fields"_s, u"summary,status,priority,project,assignee,duedate,labels"_s}});
    if (!url.isValid())
        co_return std::nullopt;
    const std::optional<JiraSearch> search = co_await DeliveryReplies::decodedAs<JiraSearch>(
        request(url, "Authorization", jiraAuthorization(email, token), call.token));
    if (!search)
        co_return std::nullopt;
    // `base` lives in this frame and not in the service, so it can still be used after the await.
    co_return jiraPage(*search, *base);
}
