// What the GitLab details view shows in each tab: the progress while a refresh runs, the
// pipeline's status, texts and failed jobs, the review, issue and to-do rows and their empty
// and unavailable texts.
#include "CorvanePanelUI/Bands/Delivery/GitLabDetailsLogic.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GitLabDetailsLogicTest {

namespace {

GitLabDetails gitLabDetailsSample()
{
    GitLabDetails details;
    details.pipelines = QList<GitLabPipeline>{{.id = 812, .status = u"running"_s, .ref = u"main"_s, .sha = u"0123456789ab"_s,
                                               .web_url = u"https://gitlab.com/p/-/pipelines/812"_s, .duration = 95.9}};
    details.failedJobs = QList<GitLabJob>{{.id = 1, .name = u"lint"_s, .stage = u"test"_s, .status = u"failed"_s,
                                           .web_url = u"https://gitlab.com/j/1"_s, .failure_reason = std::nullopt},
                                          {.id = 2, .name = u"unit"_s, .stage = u"test"_s, .status = u"failed"_s,
                                           .web_url = u"https://gitlab.com/j/2"_s, .failure_reason = u"script_failure"_s}};
    GitLabWork review{.iid = 4, .project_id = 9, .title = u"Fix <b>login</b>"_s, .web_url = u"https://gitlab.com/mr/4"_s};
    review.draft = true;
    review.labels = QList<QString>{u"bug"_s, u"ui"_s};
    review.milestone = GitLabWork::Milestone{u"1.2"_s};
    review.due_date = u"2026-12-24"_s;
    GitLabWork plain{.iid = 5, .title = u"Plain"_s, .web_url = u"https://gitlab.com/mr/5"_s};
    plain.draft = false;
    plain.labels = QList<QString>{};
    details.reviews = QList<GitLabWork>{review, plain};
    details.issues = QList<GitLabWork>{};
    details.todos = QList<GitLabTodo>{{.id = 1, .body = QString(), .target_type = u"MergeRequest"_s,
                                       .target_url = u"https://gitlab.com/t/1"_s}};
    return details;
}

/// The approval results by review, as the details state keeps them.
using ApprovalResults = QMap<QString, QString>;

QStringList gitLabRowField(const QVariantMap &content, const QString &key)
{
    QStringList values;
    for (const QVariant &row : content.value(u"rows"_s).toList())
        values.append(row.toMap().value(key).toString());
    return values;
}

} // namespace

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
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString unavailable = u"Activity unavailable. Check your connection and read_api permission, then refresh."_s;
        QTest::newRow("refresh running") << u"Issues"_s << true << qint64(7) << true << u"progress"_s
                                         << u"Updating activity…"_s;
        QTest::newRow("no project") << u"Pipelines"_s << false << qint64(0) << true << u"chooseProject"_s
                                    << u"Choose a project to follow its pipelines."_s;
        QTest::newRow("pipelines absent") << u"Pipelines"_s << false << qint64(7) << false << u"message"_s << unavailable;
        QTest::newRow("reviews absent") << u"Reviews"_s << false << qint64(0) << false << u"message"_s << unavailable;
        QTest::newRow("to-dos absent") << u"To-dos"_s << false << qint64(0) << false << u"message"_s << unavailable;
    }
    void messages()
    {
        QFETCH(QString, tab);
        QFETCH(bool, syncing);
        QFETCH(qint64, project);
        QFETCH(bool, hasDetails);
        GitLabDetailsState state;
        state.setDeliverySyncing(syncing);
        state.setDeliveryGitLabProjectID(project);
        if (hasDetails)
            state.setDeliveryGitLabDetails(gitLabDetailsSample());
        const QVariantMap content = GitLabDetailsLogic::content(&state, tab);
        QTEST(content.value(u"kind"_s).toString(), "kind");
        QTEST(content.value(u"message"_s).toString(), "message");
    }

    void pipeline()
    {
        GitLabDetailsState state;
        state.setDeliveryGitLabProjectID(7);
        state.setDeliveryGitLabDetails(gitLabDetailsSample());
        const QVariantMap content = GitLabDetailsLogic::content(&state, u"Pipelines"_s);
        QCOMPARE(content.value(u"kind"_s).toString(), u"pipeline"_s);
        const QVariantMap pipeline = content.value(u"pipeline"_s).toMap();
        QCOMPARE(pipeline.value(u"title"_s).toString(), u"Running"_s);
        QCOMPARE(pipeline.value(u"symbol"_s).toString(), u"clock"_s);
        QCOMPARE(pipeline.value(u"heading"_s).toString(), u"#812 · main"_s);
        QCOMPARE(pipeline.value(u"commit"_s).toString(), u"Commit 01234567"_s);
        QCOMPARE(pipeline.value(u"duration"_s).toString(), u"Duration: 95 seconds"_s);
        QStringList lines;
        for (const QVariant &job : content.value(u"jobs"_s).toList())
            lines.append(job.toMap().value(u"line"_s).toString());
        QCOMPARE(lines, (QStringList{u"test · failed"_s, u"test · script_failure"_s}));
        QCOMPARE(content.value(u"jobsMessage"_s).toString(), QString());

        GitLabDetails details = gitLabDetailsSample();
        details.pipelines->first().status = u"failed"_s;
        details.pipelines->first().sha = u"abc"_s;
        details.pipelines->first().duration = std::nullopt;
        details.failedJobs = QList<GitLabJob>{};
        state.setDeliveryGitLabDetails(details);
        const QVariantMap failed = GitLabDetailsLogic::content(&state, u"Pipelines"_s);
        QCOMPARE(failed.value(u"pipeline"_s).toMap().value(u"symbol"_s).toString(), u"xmark.circle.fill"_s);
        QCOMPARE(failed.value(u"pipeline"_s).toMap().value(u"tone"_s).toString(), u"red"_s);
        QCOMPARE(failed.value(u"pipeline"_s).toMap().value(u"commit"_s).toString(), u"Commit abc"_s);
        QCOMPARE(failed.value(u"pipeline"_s).toMap().value(u"duration"_s).toString(), QString());
        QCOMPARE(failed.value(u"jobsMessage"_s).toString(), u"No failed jobs reported."_s);

        details.failedJobs = std::nullopt;
        details.pipelines = QList<GitLabPipeline>{};
        state.setDeliveryGitLabDetails(details);
        QCOMPARE(GitLabDetailsLogic::content(&state, u"Pipelines"_s).value(u"message"_s).toString(),
                 u"This project has no pipelines yet."_s);
    }

    void durations_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 95.9 << u"Duration: 95 seconds"_s;
        QTest::newRow("negative") << -4.0 << u"Duration: 0 seconds"_s;
        QTest::newRow("not a number") << std::nan("") << QString();
        QTest::newRow("huge") << 1e300 << u"Duration: 0 seconds"_s;
    }
    void durations()
    {
        QFETCH(double, seconds);
        QTEST(GitLabDetailsLogic::durationText(seconds), "text");
    }

    void rows()
    {
        GitLabDetailsState state;
        state.setDeliveryGitLabDetails(gitLabDetailsSample());
        const QVariantMap reviews = GitLabDetailsLogic::content(&state, u"Reviews"_s);
        QCOMPARE(gitLabRowField(reviews, u"title"_s), (QStringList{u"#4 · Fix <b>login</b>"_s, u"#5 · Plain"_s}));
        QCOMPARE(gitLabRowField(reviews, u"draft"_s), (QStringList{u"true"_s, u"false"_s}));
        QCOMPARE(gitLabRowField(reviews, u"labels"_s), (QStringList{u"bug · ui"_s, QString()}));
        QCOMPARE(gitLabRowField(reviews, u"milestone"_s), (QStringList{u"Milestone: 1.2"_s, QString()}));
        QCOMPARE(gitLabRowField(reviews, u"due"_s), (QStringList{u"Due: 2026-12-24"_s, QString()}));
        QCOMPARE(reviews.value(u"emptyText"_s).toString(), QString());

        const QVariantMap issues = GitLabDetailsLogic::content(&state, u"Issues"_s);
        QCOMPARE(issues.value(u"emptyText"_s).toString(), u"No open issues assigned to you."_s);
        QCOMPARE(issues.value(u"footer"_s).toString(), u"Showing up to 20 items. Open GitLab for the full list."_s);

        const QVariantMap todos = GitLabDetailsLogic::content(&state, u"To-dos"_s);
        QCOMPARE(gitLabRowField(todos, u"title"_s), QStringList{u"MergeRequest"_s});
        QCOMPARE(gitLabRowField(todos, u"subtitle"_s), QStringList{u"MergeRequest"_s});
        QCOMPARE(todos.value(u"footer"_s).toString(), u"Latest 20 pending items. Open GitLab for the full list."_s);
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
        QTest::newRow("failed") << ApprovalResults{{u"9/4"_s, QString()}} << QSet<QString>()
                                << u"Approvals unavailable. Open GitLab"_s << false;
        QTest::newRow("checked again") << ApprovalResults{{u"9/4"_s, u"2"_s}} << QSet<QString>{u"9/4"_s}
                                       << u"2 approvals remaining"_s << true;
        QTest::newRow("another review's result") << ApprovalResults{{u"4/9"_s, u"2"_s}}
                                                 << QSet<QString>{u"0/5"_s} << check << false;
    }

    // The approval button of the first review: its title and whether its check runs.
    void approvals()
    {
        QFETCH(ApprovalResults, results);
        QFETCH(QSet<QString>, checking);
        GitLabDetailsState state;
        state.setDeliveryGitLabDetails(gitLabDetailsSample());
        state.setDeliveryGitLabApprovals(results);
        state.setDeliveryGitLabApprovalsChecking(checking);
        const QVariantList rows = GitLabDetailsLogic::content(&state, u"Reviews"_s).value(u"rows"_s).toList();
        const QVariantMap first = rows.first().toMap();
        QTEST(first.value(u"approval"_s).toString(), "title");
        QTEST(first.value(u"checking"_s).toBool(), "running");
        QCOMPARE(first.value(u"projectID"_s).toLongLong(), 9);
        QCOMPARE(first.value(u"iid"_s).toLongLong(), 4);
        // Issues have no approvals.
        state.setDeliveryGitLabDetails(GitLabDetails{.issues = QList<GitLabWork>{{.iid = 4, .project_id = 9}}});
        const QVariantList issues = GitLabDetailsLogic::content(&state, u"Issues"_s).value(u"rows"_s).toList();
        QCOMPARE(issues.first().toMap().value(u"reviewRow"_s).toBool(), false);
    }
};

} // namespace GitLabDetailsLogicTest

QTEST_MAIN(GitLabDetailsLogicTest::tst_GitLabDetailsLogic)
#include "tst_GitLabDetailsLogic.moc"
