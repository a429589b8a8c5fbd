// What the GitLab details view shows in each tab: the progress while a refresh runs, the
// pipeline's status, texts and failed jobs, the review, issue and to-do rows and their empty
// and unavailable texts.
#include "CorvanePanelUI/Bands/Delivery/GitLabDetailsLogic.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GitLabDetailsLogicTest {

namespace {

// Builds a new value on each call, so a test may change its copy without affecting the others. The
// fields are uneven on purpose: one entry of a kind has the optional values and another lacks
// them, which lets a single sample reach both the filled and the fallback texts.
GitLabDetails gitLabDetailsSample()
{
    GitLabDetails details;
    details.pipelines = QList<GitLabPipeline>{{.id = 812, .status = u"running"_s, .ref = u"main"_s, .sha = u"0123456789ab"_s,
                                               .web_url = u"https://gitlab.com/p/-/pipelines/812"_s, .duration = 95.9}};
    // The first job has no failure reason, so its line falls back to the status, "test · failed".
    // The second has one, which takes the place of the status: "test · script_failure".
    details.failedJobs = QList<GitLabJob>{{.id = 1, .name = u"lint"_s, .stage = u"test"_s, .status = u"failed"_s,
                                           .web_url = u"https://gitlab.com/j/1"_s, .failure_reason = std::nullopt},
                                          {.id = 2, .name = u"unit"_s, .stage = u"test"_s, .status = u"failed"_s,
                                           .web_url = u"https://gitlab.com/j/2"_s, .failure_reason = u"script_failure"_s}};
    // Project 9 and iid 4 make up the key "9/4" under which the approval tests file this review's
    // result. The tags in the title must come through content() unchanged.
    GitLabWork review{.iid = 4, .project_id = 9, .title = u"Fix <b>login</b>"_s, .web_url = u"https://gitlab.com/mr/4"_s};
    review.draft = true;
    review.labels = QList<QString>{u"bug"_s, u"ui"_s};
    review.milestone = GitLabWork::Milestone{u"1.2"_s};
    review.due_date = u"2026-12-24"_s;
    GitLabWork plain{.iid = 5, .title = u"Plain"_s, .web_url = u"https://gitlab.com/mr/5"_s};
    plain.draft = false;
    plain.labels = QList<QString>{};
    details.reviews = QList<GitLabWork>{review, plain};
    // An empty list is not the same as an absent one: empty leads to the tab's "No open issues"
    // text, absent to the unavailable message.
    details.issues = QList<GitLabWork>{};
    // With no body, the row's title falls back to the target type, so title and subtitle both read
    // "MergeRequest".
    details.todos = QList<GitLabTodo>{{.id = 1, .body = QString(), .target_type = u"MergeRequest"_s,
                                       .target_url = u"https://gitlab.com/t/1"_s}};
    return details;
}

/// The approval results by review, as the details state keeps them.
using ApprovalResults = QMap<QString, QString>;

/// One field of each row of `content`.
template<typename T>
QList<T> gitLabRowField(const GitLabDetailsContent &content, T GitLabDetailsRow::*field)
{
    // Values keep the row order, so one comparison checks the number of rows, their order and the
    // field. For a QString field the result compares directly with a QStringList.
    QList<T> values;
    for (const GitLabDetailsRow &row : content.rows)
        values.append(row.*field);
    return values;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Apart from the duration test, the tests fill a local DeliveryState, ask content()
// for one tab and compare the returned values, so no widget is needed.
class tst_GitLabDetailsLogic : public QObject
{
    Q_OBJECT

private slots:
    void messages_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("syncing");
        QTest::addColumn<qint64>("project");
        QTest::addColumn<bool>("hasDetails");
        QTest::addColumn<GitLabDetailsContent::Kind>("kind");
        QTest::addColumn<QString>("message");
        using Kind = GitLabDetailsContent::Kind;
        const QString unavailable = u"Activity unavailable. Check your connection and read_api permission, then refresh."_s;
        // Project and details are both present here, so the row proves that a running refresh wins
        // over content that could be shown.
        QTest::newRow("refresh running") << u"Issues"_s << true << qint64(7) << true << Kind::Progress
                                         << u"Updating activity…"_s;
        // The details do hold a pipeline, yet project 0 counts as none chosen and the prompt
        // replaces it.
        QTest::newRow("no project") << u"Pipelines"_s << false << qint64(0) << true << Kind::ChooseProject
                                    << u"Choose a project to follow its pipelines."_s;
        // A project is set so that only the missing details can cause the message. The next two
        // rows leave it at 0, because reviews and to-dos don't depend on a chosen project.
        QTest::newRow("pipelines absent") << u"Pipelines"_s << false << qint64(7) << false << Kind::Message << unavailable;
        QTest::newRow("reviews absent") << u"Reviews"_s << false << qint64(0) << false << Kind::Message << unavailable;
        QTest::newRow("to-dos absent") << u"To-dos"_s << false << qint64(0) << false << Kind::Message << unavailable;
    }
    void messages()
    {
        QFETCH(QString, tab);
        QFETCH(bool, syncing);
        QFETCH(qint64, project);
        QFETCH(bool, hasDetails);
        DeliveryState state;
        state.setDeliverySyncing(syncing);
        state.setDeliveryGitLabProjectID(project);
        // Skipping the setter leaves the new state without details, which is what the "absent"
        // rows rely on.
        if (hasDetails)
            state.setDeliveryGitLabDetails(gitLabDetailsSample());
        const GitLabDetailsContent content = GitLabDetailsLogic::content(&state, tab);
        QTEST(content.kind, "kind");
        QTEST(content.message, "message");
    }

    void pipeline()
    {
        DeliveryState state;
        state.setDeliveryGitLabProjectID(7);
        state.setDeliveryGitLabDetails(gitLabDetailsSample());
        const GitLabDetailsContent content = GitLabDetailsLogic::content(&state, u"Pipelines"_s);
        QCOMPARE(content.kind, GitLabDetailsContent::Kind::Pipeline);
        QCOMPARE(content.pipeline.tone, QColor(Qt::white));
        const GitLabPipelineSummary &pipeline = content.pipeline;
        QCOMPARE(pipeline.title, u"Running"_s);
        QCOMPARE(pipeline.symbol, u"clock"_s);
        QCOMPARE(pipeline.heading, u"#812 · main"_s);
        // Only the first eight characters of the hash are shown: "0123456789ab" becomes
        // "01234567".
        QCOMPARE(pipeline.commit, u"Commit 01234567"_s);
        QCOMPARE(pipeline.duration, u"Duration: 95 seconds"_s);
        QStringList lines;
        for (const GitLabJobRow &job : content.jobs)
            lines.append(job.line);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(lines, (QStringList{u"test · failed"_s, u"test · script_failure"_s}));
        QCOMPARE(content.jobsMessage, QString());

        // Second case: a failed pipeline with a hash shorter than eight characters, which is shown
        // whole, and no duration, which gives an empty text instead of zero seconds.
        GitLabDetails details = gitLabDetailsSample();
        details.pipelines->first().status = u"failed"_s;
        details.pipelines->first().sha = u"abc"_s;
        details.pipelines->first().duration = std::nullopt;
        details.failedJobs = QList<GitLabJob>{};
        state.setDeliveryGitLabDetails(details);
        const GitLabDetailsContent failed = GitLabDetailsLogic::content(&state, u"Pipelines"_s);
        QCOMPARE(failed.pipeline.symbol, u"xmark.circle.fill"_s);
        QCOMPARE(failed.pipeline.tone, SystemColors::color(SystemColor::red, ColorScheme::dark));
        QCOMPARE(failed.pipeline.commit, u"Commit abc"_s);
        QCOMPARE(failed.pipeline.duration, QString());
        QCOMPARE(failed.jobsMessage, u"No failed jobs reported."_s);

        // The jobs are now absent and the pipeline list is empty. The tab must still say that
        // there are no pipelines, not that the activity is unavailable.
        details.failedJobs = std::nullopt;
        details.pipelines = QList<GitLabPipeline>{};
        state.setDeliveryGitLabDetails(details);
        QCOMPARE(GitLabDetailsLogic::content(&state, u"Pipelines"_s).message,
                 u"This project has no pipelines yet."_s);
    }

    void durations_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Fractions are cut off, not rounded: 95.9 gives 95.
        QTest::newRow("fraction") << 95.9 << u"Duration: 95 seconds"_s;
        QTest::newRow("negative") << -4.0 << u"Duration: 0 seconds"_s;
        QTest::newRow("not a number") << std::nan("") << QString();
        // Converting a double that doesn't fit the integer type is undefined in C++, so such a
        // value has to be caught before the conversion. The expected text is zero seconds, whereas
        // NaN gives no text at all.
        QTest::newRow("huge") << 1e300 << u"Duration: 0 seconds"_s;
    }
    void durations()
    {
        QFETCH(double, seconds);
        QTEST(GitLabDetailsLogic::durationText(seconds), "text");
    }

    void rows()
    {
        DeliveryState state;
        state.setDeliveryGitLabDetails(gitLabDetailsSample());
        const GitLabDetailsContent reviews = GitLabDetailsLogic::content(&state, u"Reviews"_s);
        QCOMPARE(gitLabRowField(reviews, &GitLabDetailsRow::title), (QStringList{u"#4 · Fix <b>login</b>"_s, u"#5 · Plain"_s}));
        // Each list pairs the full review with the plain one, so the second entry shows that a
        // missing value gives an empty text, without a leftover "Milestone: " or "Due: " prefix.
        QCOMPARE(gitLabRowField(reviews, &GitLabDetailsRow::draft), (QList<bool>{true, false}));
        QCOMPARE(gitLabRowField(reviews, &GitLabDetailsRow::labels), (QStringList{u"bug · ui"_s, QString()}));
        QCOMPARE(gitLabRowField(reviews, &GitLabDetailsRow::milestone), (QStringList{u"Milestone: 1.2"_s, QString()}));
        QCOMPARE(gitLabRowField(reviews, &GitLabDetailsRow::due), (QStringList{u"Due: 2026-12-24"_s, QString()}));
        QCOMPARE(reviews.emptyText, QString());

        const GitLabDetailsContent issues = GitLabDetailsLogic::content(&state, u"Issues"_s);
        QCOMPARE(issues.emptyText, u"No open issues assigned to you."_s);
        QCOMPARE(issues.footer, u"Showing up to 20 items. Open GitLab for the full list."_s);

        const GitLabDetailsContent todos = GitLabDetailsLogic::content(&state, u"To-dos"_s);
        QCOMPARE(gitLabRowField(todos, &GitLabDetailsRow::title), QStringList{u"MergeRequest"_s});
        QCOMPARE(gitLabRowField(todos, &GitLabDetailsRow::subtitle), QStringList{u"MergeRequest"_s});
        QCOMPARE(todos.footer, u"Latest 20 pending items. Open GitLab for the full list."_s);
    }

    void approvals_data()
    {
        QTest::addColumn<ApprovalResults>("results");
        QTest::addColumn<QSet<QString>>("checking");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("running");
        const QString check = u"Check approvals"_s;
        QTest::newRow("not checked") << ApprovalResults() << QSet<QString>() << check << false;
        QTest::newRow("first check running") << ApprovalResults() << QSet<QString>{u"9/4"_s} << check << true;
        QTest::newRow("one left") << ApprovalResults{{u"9/4"_s, u"1"_s}} << QSet<QString>()
                                  << u"1 approvals remaining"_s << false;
        QTest::newRow("none left") << ApprovalResults{{u"9/4"_s, u"0"_s}} << QSet<QString>()
                                   << u"0 approvals remaining"_s << false;
        // An entry without text means that the check failed, while a missing entry means that none
        // has finished.
        QTest::newRow("failed") << ApprovalResults{{u"9/4"_s, QString()}} << QSet<QString>()
                                << u"Approvals unavailable. Open GitLab"_s << false;
        // The earlier count stays visible while the new check runs; title and running flag are
        // independent.
        QTest::newRow("checked again") << ApprovalResults{{u"9/4"_s, u"2"_s}} << QSet<QString>{u"9/4"_s}
                                       << u"2 approvals remaining"_s << true;
        // Keys are project first, then iid, so "4/9" must not match the review "9/4". Likewise, a
        // check running for "0/5" must not mark the first row.
        QTest::newRow("another review's result") << ApprovalResults{{u"4/9"_s, u"2"_s}}
                                                 << QSet<QString>{u"0/5"_s} << check << false;
    }

    // The approval button of the first review: its title and whether its check runs.
    void approvals()
    {
        // The alias is needed here: the comma in QMap<QString, QString> would split the macro's
        // arguments.
        QFETCH(ApprovalResults, results);
        QFETCH(QSet<QString>, checking);
        DeliveryState state;
        state.setDeliveryGitLabDetails(gitLabDetailsSample());
        state.setDeliveryGitLabApprovals(results);
        state.setDeliveryGitLabApprovalsChecking(checking);
        const QList<GitLabDetailsRow> rows = GitLabDetailsLogic::content(&state, u"Reviews"_s).rows;
        // This reference points into the list, so the list is kept in a named variable that
        // outlives it.
        const GitLabDetailsRow &first = rows.first();
        QTEST(first.approval, "title");
        QTEST(first.checking, "running");
        QCOMPARE(first.projectID, 9.0);
        QCOMPARE(first.iid, 4.0);
        // Issues have no approvals.
        state.setDeliveryGitLabDetails(GitLabDetails{.issues = QList<GitLabWork>{{.iid = 4, .project_id = 9}}});
        // The issue has the same project and iid as the review, and the state still holds the
        // approval results. Only the tab can therefore make reviewRow false.
        const QList<GitLabDetailsRow> issues = GitLabDetailsLogic::content(&state, u"Issues"_s).rows;
        QCOMPARE(issues.first().reviewRow, false);
    }
};

} // namespace GitLabDetailsLogicTest

// Supplies main(). The moc file has to be included after it because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(GitLabDetailsLogicTest::tst_GitLabDetailsLogic)
#include "tst_GitLabDetailsLogic.moc"
