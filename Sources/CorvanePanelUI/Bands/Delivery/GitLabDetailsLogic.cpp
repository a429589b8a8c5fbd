#include "GitLabDetailsLogic.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString unavailable()
{
    return GitLabDetailsLogic::tr("Activity unavailable. Check your connection and read_api permission, then refresh.");
}

QVariantMap message(const QString &text, bool secondary)
{
    return {{u"kind"_s, u"message"_s}, {u"message"_s, text}, {u"secondary"_s, secondary}};
}

QVariantMap pipelineContent(const GitLabDetails &details)
{
    const GitLabPipeline &pipeline = details.pipelines->first();
    QString symbol = u"clock"_s;
    QString tone = u"primary"_s;
    if (pipeline.status == "success"_L1) {
        symbol = u"checkmark.circle.fill"_s;
        tone = u"green"_s;
    } else if (pipeline.status == "failed"_L1) {
        symbol = u"xmark.circle.fill"_s;
        tone = u"red"_s;
    }
    QVariantList jobs;
    QString jobsMessage;
    if (!details.failedJobs) {
        jobsMessage = GitLabDetailsLogic::tr("Job details unavailable.");
    } else {
        if (details.failedJobs->isEmpty())
            jobsMessage = GitLabDetailsLogic::tr("No failed jobs reported.");
        for (const GitLabJob &job : *details.failedJobs)
            jobs.append(QVariantMap{{u"name"_s, job.name},
                                    {u"line"_s, job.stage + u" · "_s + job.failure_reason.value_or(job.status)},
                                    {u"address"_s, job.web_url}});
    }
    const QVariantMap shown{{u"title"_s, GitLabDetailsLogic::titled(pipeline.status)},
                            {u"symbol"_s, symbol},
                            {u"tone"_s, tone},
                            {u"heading"_s, u"#"_s + QString::number(pipeline.id) + u" · "_s + pipeline.ref},
                            {u"commit"_s, GitLabDetailsLogic::tr("Commit %1").arg(pipeline.sha.left(8))},
                            {u"duration"_s, GitLabDetailsLogic::durationText(pipeline.duration)},
                            {u"address"_s, pipeline.web_url}};
    return {{u"kind"_s, u"pipeline"_s}, {u"pipeline"_s, shown}, {u"jobsMessage"_s, jobsMessage}, {u"jobs"_s, jobs}};
}

/// The approval button's title: the check's result, or the offer to check while there is none.
QString approvalTitle(const QMap<QString, QString> &approvals, const QString &key)
{
    const auto result = approvals.constFind(key);
    if (result == approvals.cend())
        return GitLabDetailsLogic::tr("Check approvals");
    if (result->isEmpty())
        return GitLabDetailsLogic::tr("Approvals unavailable. Open GitLab");
    return GitLabDetailsLogic::tr("%1 approvals remaining").arg(result->toLongLong());
}

QVariantMap workRows(const GitLabDetailsState &state, const QList<GitLabWork> &works, bool reviews)
{
    QVariantList rows;
    for (const GitLabWork &work : works) {
        const QStringList labels = work.labels.value_or(QList<QString>());
        const QString key = GitLabWork::approvalKey(work.project_id, work.iid);
        rows.append(QVariantMap{
            {u"reviewRow"_s, reviews},
            {u"projectID"_s, work.project_id},
            {u"iid"_s, work.iid},
            {u"approval"_s, reviews ? approvalTitle(state.deliveryGitLabApprovals(), key) : QString()},
            {u"checking"_s, reviews && state.deliveryGitLabApprovalsChecking().contains(key)},
            {u"title"_s, u"#"_s + QString::number(work.iid) + u" · "_s + work.title},
            {u"address"_s, work.web_url},
            {u"draft"_s, work.draft.value_or(false)},
            {u"conflicts"_s, work.has_conflicts.value_or(false)},
            {u"labels"_s, labels.join(u" · "_s)},
            {u"milestone"_s, work.milestone ? GitLabDetailsLogic::tr("Milestone: %1").arg(work.milestone->title) : QString()},
            {u"due"_s, work.due_date ? GitLabDetailsLogic::tr("Due: %1").arg(*work.due_date) : QString()},
            {u"subtitle"_s, QString()}});
    }
    const QString empty = reviews ? GitLabDetailsLogic::tr("No reviews waiting for you.")
                                  : GitLabDetailsLogic::tr("No open issues assigned to you.");
    return {{u"kind"_s, u"rows"_s},
            {u"rows"_s, rows},
            {u"emptyText"_s, works.isEmpty() ? empty : QString()},
            {u"footer"_s, GitLabDetailsLogic::tr("Showing up to 20 items. Open GitLab for the full list.")}};
}

QVariantMap todoRows(const QList<GitLabTodo> &todos)
{
    QVariantList rows;
    for (const GitLabTodo &todo : todos)
        rows.append(QVariantMap{{u"reviewRow"_s, false},
                                {u"title"_s, todo.body.isEmpty() ? todo.target_type : todo.body},
                                {u"address"_s, todo.target_url},
                                {u"draft"_s, false},
                                {u"conflicts"_s, false},
                                {u"labels"_s, QString()},
                                {u"milestone"_s, QString()},
                                {u"due"_s, QString()},
                                {u"subtitle"_s, todo.target_type}});
    return {{u"kind"_s, u"rows"_s},
            {u"rows"_s, rows},
            {u"emptyText"_s, todos.isEmpty() ? GitLabDetailsLogic::tr("No pending to-dos.") : QString()},
            {u"footer"_s, GitLabDetailsLogic::tr("Latest 20 pending items. Open GitLab for the full list.")}};
}

} // namespace

QStringList GitLabDetailsLogic::tabs()
{
    return {u"Pipelines"_s, u"Reviews"_s, u"Issues"_s, u"To-dos"_s};
}

QString GitLabDetailsLogic::titled(const QString &status)
{
    QString text = status.toLower();
    bool start = true;
    for (QChar &character : text) {
        if (start && character.isLetter())
            character = character.toUpper();
        start = character.isSpace();
    }
    return text;
}

QString GitLabDetailsLogic::durationText(std::optional<double> seconds)
{
    if (!seconds || std::isnan(*seconds))
        return {};
    // Truncated toward zero; a negative or out-of-range time is shown as 0.
    const double clamped = *seconds > 0 && *seconds < 1e15 ? std::trunc(*seconds) : 0;
    return tr("Duration: %1 seconds").arg(static_cast<qint64>(clamped));
}

QVariantMap GitLabDetailsLogic::content(GitLabDetailsState *state, const QString &tab)
{
    if (!state)
        return {};
    if (state->deliverySyncing())
        return {{u"kind"_s, u"progress"_s}, {u"message"_s, tr("Updating activity…")}};
    const std::optional<GitLabDetails> &details = state->deliveryGitLabDetails();
    if (tab == "Pipelines"_L1) {
        if (state->deliveryGitLabProjectID() == 0)
            return {{u"kind"_s, u"chooseProject"_s}, {u"message"_s, tr("Choose a project to follow its pipelines.")}};
        if (!details || !details->pipelines)
            return message(unavailable(), true);
        if (details->pipelines->isEmpty())
            return message(tr("This project has no pipelines yet."), false);
        return pipelineContent(*details);
    }
    if (tab == "Reviews"_L1 || tab == "Issues"_L1) {
        const bool reviews = tab == "Reviews"_L1;
        const std::optional<QList<GitLabWork>> works = details ? (reviews ? details->reviews : details->issues)
                                                               : std::nullopt;
        if (!works)
            return message(unavailable(), true);
        return workRows(*state, *works, reviews);
    }
    if (!details || !details->todos)
        return message(unavailable(), true);
    return todoRows(*details->todos);
}
