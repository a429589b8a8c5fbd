// The GitLab project list and the followed project's details.
#include "DeliveryService.h"

#include "DeliveryReplies.h"

#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int projectPageSize = 100;
constexpr int maxProjectPages = 20;

using Query = QList<std::pair<QString, QString>>;

/// The part of a merge request's approval state the details read; other members are ignored.
struct GitLabApprovals {
    qint64 approvals_left = 0;

    static constexpr auto jsonFields() { return std::tuple{Json::field("approvals_left", &GitLabApprovals::approvals_left)}; }
};

/// By full name as people read it: letter case ignored, numbers by value ("Team 9" before
/// "Team 10"); equal names keep the order the server gave. The C locale compares code points
/// only, so it sorts as English does.
void sortProjects(QList<GitLabProject> &projects)
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(projects.begin(), projects.end(), [&collator](const GitLabProject &a, const GitLabProject &b) {
        return collator.compare(a.name_with_namespace, b.name_with_namespace) < 0;
    });
}

} // namespace

QCoro::Task<std::optional<QList<GitLabProject>>> DeliveryService::gitlabProjects(QString host, QString token,
                                                                                 CancellationToken cancel)
{
    const CallToken call = callToken(cancel);
    const LivenessToken alive = m_liveness.token();
    QList<GitLabProject> projects;
    for (int page = 1; page <= maxProjectPages; ++page) {
        const Query query{{u"membership"_s, u"true"_s}, {u"simple"_s, u"true"_s},
                          {u"per_page"_s, QString::number(projectPageSize)}, {u"page"_s, QString::number(page)},
                          {u"order_by"_s, u"id"_s}, {u"sort"_s, u"asc"_s}};
        const std::optional<QList<GitLabProject>> received = co_await DeliveryReplies::decodedAs<QList<GitLabProject>>(
            gitlabGet(host, token, u"projects"_s, query, call.token));
        if (!alive || !received)
            co_return std::nullopt;
        projects.append(*received);
        if (received->size() < projectPageSize) {
            sortProjects(projects);
            co_return projects;
        }
    }
    // A list still full on its last page is not given in part.
    co_return std::nullopt;
}

QCoro::Task<GitLabDetails> DeliveryService::gitlabDetails(QString host, QString token, qint64 projectID,
                                                          CancellationToken cancel)
{
    const CallToken call = callToken(cancel);
    const LivenessToken alive = m_liveness.token();
    // The user-wide lists start first and run beside the pipeline's requests.
    QCoro::Task<std::optional<QList<GitLabWork>>> reviews = DeliveryReplies::decodedAs<QList<GitLabWork>>(
        gitlabGet(host, token, u"merge_requests"_s,
                  {{u"scope"_s, u"reviews_for_me"_s}, {u"state"_s, u"opened"_s}, {u"per_page"_s, u"20"_s}},
                  call.token));
    QCoro::Task<std::optional<QList<GitLabWork>>> issues = DeliveryReplies::decodedAs<QList<GitLabWork>>(
        gitlabGet(host, token, u"issues"_s,
                  {{u"scope"_s, u"assigned_to_me"_s}, {u"state"_s, u"opened"_s}, {u"per_page"_s, u"20"_s}},
                  call.token));
    QCoro::Task<std::optional<QList<GitLabTodo>>> todos = DeliveryReplies::decodedAs<QList<GitLabTodo>>(
        gitlabGet(host, token, u"todos"_s, {{u"state"_s, u"pending"_s}, {u"per_page"_s, u"20"_s}}, call.token));

    GitLabDetails details;
    if (projectID >= 1) {
        const QString project = u"projects/"_s + QString::number(projectID) + u"/pipelines"_s;
        const Query latest{{u"per_page"_s, u"1"_s}, {u"order_by"_s, u"id"_s}, {u"sort"_s, u"desc"_s}};
        const std::optional<QList<GitLabPipeline>> pipelines =
            co_await DeliveryReplies::decodedAs<QList<GitLabPipeline>>(gitlabGet(host, token, project, latest, call.token));
        if (pipelines && (pipelines->isEmpty() || !alive)) {
            details.pipelines = pipelines;
        } else if (pipelines) {
            const QString pipeline = project + u'/' + QString::number(pipelines->first().id);
            QCoro::Task<std::optional<GitLabPipeline>> full =
                DeliveryReplies::decodedAs<GitLabPipeline>(gitlabGet(host, token, pipeline, {}, call.token));
            QCoro::Task<std::optional<QList<GitLabJob>>> failed = DeliveryReplies::decodedAs<QList<GitLabJob>>(
                gitlabGet(host, token, pipeline + u"/jobs"_s, {{u"scope[]"_s, u"failed"_s}, {u"per_page"_s, u"20"_s}},
                          call.token));
            const std::optional<GitLabPipeline> fullPipeline = co_await std::move(full);
            details.pipelines = fullPipeline ? QList<GitLabPipeline>{*fullPipeline} : *pipelines;
            details.failedJobs = co_await std::move(failed);
        }
    }
    // Every request started is awaited, whatever became of the others.
    details.reviews = co_await std::move(reviews);
    details.issues = co_await std::move(issues);
    details.todos = co_await std::move(todos);
    co_return details;
}

QCoro::Task<std::optional<qint64>> DeliveryService::gitlabApprovalsLeft(QString host, QString token, qint64 projectID,
                                                                        qint64 iid, CancellationToken cancel)
{
    const CallToken call = callToken(cancel);
    // The numbers come from the server's answer: each stays one segment of the path.
    const QString path = u"projects/"_s + WebClient::pathSegment(QString::number(projectID)) + u"/merge_requests/"_s
        + WebClient::pathSegment(QString::number(iid)) + u"/approvals"_s;
    const std::optional<GitLabApprovals> approvals =
        co_await DeliveryReplies::decodedAs<GitLabApprovals>(gitlabGet(host, token, path, {}, call.token));
    co_return approvals ? std::optional<qint64>(approvals->approvals_left) : std::nullopt;
}
