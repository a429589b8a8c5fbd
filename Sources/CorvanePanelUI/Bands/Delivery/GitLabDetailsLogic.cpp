/*
 * Turns the delivery state and the chosen tab into one GitLabDetailsContent, whose kind tells what
 * sort of view it describes. content() tests its cases in a fixed order: no state, a running sync,
 * then the tab's own data, which goes to a helper that builds the pipeline, the work rows or the
 * to-do rows. The lists inside the details are optional, and the difference matters throughout: an
 * unset list gives an "unavailable" text, a set but empty one gives a text of its own. Nothing is
 * kept between calls.
 */
#include "GitLabDetailsLogic.h"

#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString unavailable()
{
    return GitLabDetailsLogic::tr("Activity unavailable. Check your connection and read_api permission, then refresh.");
}

// Callers pass `secondary` as true for the unavailable text and false for the plain fact that a
// project has no pipelines.
GitLabDetailsContent message(const QString &text, bool secondary)
{
    GitLabDetailsContent content;
    content.kind = GitLabDetailsContent::Kind::Message;
    content.message = text;
    content.secondary = secondary;
    return content;
}

// Shows the first pipeline of the list only. The caller must have checked that `pipelines` is set
// and not empty, since both the dereference and first() rely on it.
GitLabDetailsContent pipelineContent(const GitLabDetails &details)
{
    const GitLabPipeline &pipeline = details.pipelines->first();
    GitLabDetailsContent content;
    content.kind = GitLabDetailsContent::Kind::Pipeline;
    GitLabPipelineSummary &shown = content.pipeline;
    // The white clock stays for each status other than the two tested below, such as "running".
    // The tests compare the raw status, case-sensitively, not the titled one.
    shown.symbol = u"clock"_s;
    shown.tone = QColor(Qt::white);
    if (pipeline.status == "success"_L1) {
        shown.symbol = u"checkmark.circle.fill"_s;
        shown.tone = SystemColors::color(SystemColor::green, ColorScheme::dark);
    } else if (pipeline.status == "failed"_L1) {
        shown.symbol = u"xmark.circle.fill"_s;
        shown.tone = SystemColors::color(SystemColor::red, ColorScheme::dark);
    }
    // An unset list means the jobs are not known, an empty one that none failed. With jobs to
    // list, jobsMessage is left unset.
    if (!details.failedJobs) {
        content.jobsMessage = GitLabDetailsLogic::tr("Job details unavailable.");
    } else {
        if (details.failedJobs->isEmpty())
            content.jobsMessage = GitLabDetailsLogic::tr("No failed jobs reported.");
        // The failure reason gives way to the job's status when there is none: stage "test" with
        // status "failed" reads "test · failed".
        for (const GitLabJob &job : *details.failedJobs)
            content.jobs.append({job.name, job.stage + u" · "_s + job.failure_reason.value_or(job.status), job.web_url});
    }
    shown.title = GitLabDetailsLogic::titled(pipeline.status);
    shown.heading = u"#"_s + QString::number(pipeline.id) + u" · "_s + pipeline.ref;
    // left(8) returns a shorter hash whole, so no length check is needed.
    shown.commit = GitLabDetailsLogic::tr("Commit %1").arg(pipeline.sha.left(8));
    shown.duration = GitLabDetailsLogic::durationText(pipeline.duration);
    shown.address = pipeline.web_url;
    return content;
}

/// The approval button's title: the check's result, or the offer to check while there is none.
QString approvalTitle(const QMap<QString, QString> &approvals, const QString &key)
{
    // No entry means no result yet, an empty entry a check that brought no number, and other text
    // the number itself: "2" reads "2 approvals remaining".
    const auto result = approvals.constFind(key);
    if (result == approvals.cend())
        return GitLabDetailsLogic::tr("Check approvals");
    if (result->isEmpty())
        return GitLabDetailsLogic::tr("Approvals unavailable. Open GitLab");
    return GitLabDetailsLogic::tr("%1 approvals remaining").arg(result->toLongLong());
}

// Serves reviews and issues alike. For issues the approval title stays empty and `checking` false,
// whatever the state holds under the same key.
GitLabDetailsContent workRows(const DeliveryState &state, const QList<GitLabWork> &works, bool reviews)
{
    GitLabDetailsContent content;
    content.kind = GitLabDetailsContent::Kind::Rows;
    for (const GitLabWork &work : works) {
        const QStringList labels = work.labels.value_or(QList<QString>());
        // One key serves both lookups below, the results and the running checks. It needs both
        // numbers, because an iid is unique only within its project.
        const QString key = GitLabWork::approvalKey(work.project_id, work.iid);
        // Designated initializers must follow the order in which GitLabDetailsRow declares its
        // fields, so a field moved there must move here too. The casts are needed because braces
        // reject a narrowing conversion from integer to double.
        content.rows.append({
            .reviewRow = reviews,
            .projectID = double(work.project_id),
            .iid = double(work.iid),
            .approval = reviews ? approvalTitle(state.deliveryGitLabApprovals(), key) : QString(),
            .checking = reviews && state.deliveryGitLabApprovalsChecking().contains(key),
            .title = u"#"_s + QString::number(work.iid) + u" · "_s + work.title,
            .address = work.web_url,
            .draft = work.draft.value_or(false),
            .conflicts = work.has_conflicts.value_or(false),
            .labels = labels.join(u" · "_s),
            .milestone = work.milestone ? GitLabDetailsLogic::tr("Milestone: %1").arg(work.milestone->title) : QString(),
            .due = work.due_date ? GitLabDetailsLogic::tr("Due: %1").arg(*work.due_date) : QString(),
            .subtitle = {},
        });
    }
    const QString empty = reviews ? GitLabDetailsLogic::tr("No reviews waiting for you.")
                                  : GitLabDetailsLogic::tr("No open issues assigned to you.");
    content.emptyText = works.isEmpty() ? empty : QString();
    // Set for an empty list as well, next to emptyText.
    content.footer = GitLabDetailsLogic::tr("Showing up to 20 items. Open GitLab for the full list.");
    return content;
}

GitLabDetailsContent todoRows(const QList<GitLabTodo> &todos)
{
    GitLabDetailsContent content;
    content.kind = GitLabDetailsContent::Kind::Rows;
    for (const GitLabTodo &todo : todos) {
        // Only three fields are filled. The others keep their defaults, so reviewRow stays false
        // and the row counts as no review.
        GitLabDetailsRow row;
        // A to-do without a body is titled by its target type, so title and subtitle then read the
        // same.
        row.title = todo.body.isEmpty() ? todo.target_type : todo.body;
        row.address = todo.target_url;
        row.subtitle = todo.target_type;
        content.rows.append(row);
    }
    content.emptyText = todos.isEmpty() ? GitLabDetailsLogic::tr("No pending to-dos.") : QString();
    content.footer = GitLabDetailsLogic::tr("Latest 20 pending items. Open GitLab for the full list.");
    return content;
}

} // namespace

// content() compares its tab with these same words, so they are left untranslated and must change
// in both places together. A name it does not match is treated as the to-dos tab.
QStringList GitLabDetailsLogic::tabs()
{
    return {u"Pipelines"_s, u"Reviews"_s, u"Issues"_s, u"To-dos"_s};
}

// Only white space starts a new word, so "waiting_for_resource" becomes "Waiting_for_resource".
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
    // NaN counts as no duration. Without this test it would fail the comparisons below and show as
    // 0 seconds.
    if (!seconds || std::isnan(*seconds))
        return {};
    // Truncated toward zero; a negative or out-of-range time is shown as 0.
    const double clamped = *seconds > 0 && *seconds < 1e15 ? std::trunc(*seconds) : 0;
    // The bounds above keep the value within a 64-bit integer, outside which the cast would be
    // undefined. 93.7 gives 93, and -5 gives 0.
    return tr("Duration: %1 seconds").arg(static_cast<qint64>(clamped));
}

GitLabDetailsContent GitLabDetailsLogic::content(const DeliveryState *state, const QString &tab)
{
    if (!state)
        return {};
    // Tested before any data, so details already held give way to the progress text while a sync
    // runs.
    if (state->deliverySyncing()) {
        GitLabDetailsContent progress;
        progress.kind = GitLabDetailsContent::Kind::Progress;
        progress.message = tr("Updating activity…");
        return progress;
    }
    const std::optional<GitLabDetails> &details = state->deliveryGitLabDetails();
    if (tab == "Pipelines"_L1) {
        // Identifier 0 stands for no followed project. Testing it before the details asks for a
        // choice instead of reporting missing data.
        if (state->deliveryGitLabProjectID() == 0) {
            GitLabDetailsContent choose;
            choose.kind = GitLabDetailsContent::Kind::ChooseProject;
            choose.message = tr("Choose a project to follow its pipelines.");
            return choose;
        }
        if (!details || !details->pipelines)
            return message(unavailable(), true);
        if (details->pipelines->isEmpty())
            return message(tr("This project has no pipelines yet."), false);
        return pipelineContent(*details);
    }
    if (tab == "Reviews"_L1 || tab == "Issues"_L1) {
        const bool reviews = tab == "Reviews"_L1;
        // Unset details and an unset list both end as nullopt, so the one test below covers the
        // two.
        const std::optional<QList<GitLabWork>> works = details ? (reviews ? details->reviews : details->issues)
                                                               : std::nullopt;
        if (!works)
            return message(unavailable(), true);
        return workRows(*state, *works, reviews);
    }
    // Reached by the to-dos tab and by each name not matched above.
    if (!details || !details->todos)
        return message(unavailable(), true);
    return todoRows(*details->todos);
}
