// What the GitHub and Jira activity details show: the title and categories of each provider,
// the category a stray choice falls back to, the state decision (connect, loading, the Actions
// repository prompt, the failure text, the page), the rows and their status badges.
#include "CorvanePanelUI/Bands/Delivery/DeliveryDetailsLogic.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryDetailsLogicTest {

namespace {

// A page with one row that has every field filled and one with null status, context and detail, so
// each use covers both the full and the sparse row.
DeliveryActivityPage activitySample()
{
    DeliveryActivityPage page;
    page.items = {{.id = u"1"_s, .title = u"#12 · Fix <b>login</b>"_s, .status = u"in_progress"_s,
                   .context = u"octo · 3 comments"_s, .detail = u"bug"_s, .address = u"https://github.com/o/r/pull/12"_s},
                  {.id = u"2"_s, .title = u"#13 · Docs"_s, .status = QString(), .context = QString(), .detail = QString(),
                   .address = u"https://github.com/o/r/pull/13"_s}};
    page.note = u"Showing up to 20 of 2 matches, most recently updated first."_s;
    return page;
}

// Takes a pointer to member, so one helper can read any QString field of the rows. Comparing the
// resulting list checks the number and order of the rows along with their values; no rows give an
// empty list.
QStringList activityRowField(const DeliveryDetailsContent &content, QString DeliveryActivityRow::*field)
{
    QStringList values;
    for (const DeliveryActivityRow &row : content.rows)
        values.append(row.*field);
    return values;
}

} // namespace

// Table-driven checks of DeliveryDetailsLogic without any view. Qt Test runs a slot once for each
// row of its `_data` partner, and the state objects are local to the slots, so no row depends on
// an earlier one.
class tst_DeliveryDetailsLogic : public QObject
{
    Q_OBJECT

private slots:
    void providersAndCategories_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("effective");
        const QStringList gitHub{u"PRs"_s, u"Reviews"_s, u"Issues"_s, u"Actions"_s, u"Inbox"_s};
        const QStringList jira{u"Assigned"_s, u"Reported"_s, u"Overdue"_s};
        // No category chosen gives the first of the provider's list.
        QTest::newRow("github default") << u"github"_s << QString() << u"GitHub activity"_s << gitHub << u"PRs"_s;
        QTest::newRow("github inbox") << u"github"_s << u"Inbox"_s << u"GitHub activity"_s << gitHub << u"Inbox"_s;
        // "Overdue" exists for Jira but not for GitHub, so a choice left over from the other
        // provider falls back to "PRs".
        QTest::newRow("jira category on github") << u"github"_s << u"Overdue"_s << u"GitHub activity"_s << gitHub
                                                 << u"PRs"_s;
        QTest::newRow("jira") << u"jira"_s << u"Reported"_s << u"Jira activity"_s << jira << u"Reported"_s;
        // Categories match by exact case: "reported" is not "Reported" and so falls back to
        // "Assigned".
        QTest::newRow("category in other case") << u"jira"_s << u"reported"_s << u"Jira activity"_s << jira
                                                << u"Assigned"_s;
        // The provider is matched by exact case too, and whatever is not "github" is treated as
        // Jira. "PRs" is then no Jira category, which leads on to "Assigned".
        QTest::newRow("GitHub in capitals is Jira") << u"GitHub"_s << u"PRs"_s << u"Jira activity"_s << jira
                                                    << u"Assigned"_s;
        QTest::newRow("unknown provider") << u"clickup"_s << QString() << u"Jira activity"_s << jira << u"Assigned"_s;
    }

    void providersAndCategories()
    {
        QFETCH(QString, provider);
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QStringList, categories);
        QFETCH(QString, effective);
        QCOMPARE(DeliveryDetailsLogic::title(provider), title);
        QCOMPARE(DeliveryDetailsLogic::categories(provider), categories);
        QCOMPARE(DeliveryDetailsLogic::effectiveCategory(provider, category), effective);
    }

    // The rows pin the order of the decision: missing token, then loading, then the repository for
    // Actions, then a missing page, and last the page itself. Several rows set a later condition
    // as well, to show that the earlier one wins.
    void stateDecision_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("gitHubToken");
        QTest::addColumn<bool>("jiraToken");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("repository");
        QTest::addColumn<bool>("page");
        // The column holds the enum type itself, and the QFETCH in the test must name exactly the
        // same type or Qt Test aborts.
        QTest::addColumn<DeliveryDetailsContent::Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        using Kind = DeliveryDetailsContent::Kind;
        const QString connect = u"Connect your account to see activity."_s;
        const QString choose = u"Set an owner/repository in Integrations to follow Actions runs."_s;
        const QString failed = u"Couldn't load activity. Check your connection and token permissions, then refresh."_s;
        // Loading is on, a page is present and Jira has a token, yet the missing GitHub token
        // decides.
        QTest::newRow("github without token") << u"github"_s << u"PRs"_s << false << true << true << QString() << true
                                              << Kind::Connect << connect << u"Open Integrations"_s;
        // The mirror case: a saved GitHub token does not help Jira, even with a page present.
        QTest::newRow("jira reads only its token") << u"jira"_s << u"Assigned"_s << true << false << false << QString()
                                                   << true << Kind::Connect << connect << u"Open Integrations"_s;
        // The repository is missing here as well, so this row fails if the repository prompt is
        // moved ahead of loading.
        QTest::newRow("loading") << u"github"_s << u"Actions"_s << true << false << true << QString() << false
                                 << Kind::Loading << u"Loading activity…"_s << QString();
        // A page is present but is not shown, because Actions needs a repository first.
        QTest::newRow("actions without repository") << u"github"_s << u"Actions"_s << true << false << false << QString()
                                                    << true << Kind::ChooseRepository << choose
                                                    << u"Choose repository"_s;
        // There is no page, so if "a/b/c" were accepted as owner/repository the result would be
        // Failed instead of the prompt.
        QTest::newRow("actions, three parts") << u"github"_s << u"Actions"_s << true << false << false << u"a/b/c"_s
                                              << false << Kind::ChooseRepository << choose << u"Choose repository"_s;
        // "../repo" has two parts, so counting the parts is not enough to refuse it; with a page
        // present, accepting it would give Page.
        QTest::newRow("actions, dot dot") << u"github"_s << u"Actions"_s << true << false << false << u"../repo"_s
                                          << true << Kind::ChooseRepository << choose << u"Choose repository"_s;
        QTest::newRow("actions with repository") << u"github"_s << u"Actions"_s << true << false << false
                                                 << u"octo/app"_s << true << Kind::Page << QString() << QString();
        // "Actions" is not a Jira category and falls back to "Assigned", so the empty repository
        // does not matter and the page is shown.
        QTest::newRow("jira actions is assigned") << u"jira"_s << u"Actions"_s << false << true << false << QString()
                                                  << true << Kind::Page << QString() << QString();
        // Failure has no flag of its own in the state: a saved token, no loading and no page
        // together read as failed.
        QTest::newRow("failed") << u"jira"_s << u"Overdue"_s << false << true << false << QString() << false
                                << Kind::Failed << failed << u"Manage connection"_s;
        // A valid repository gets past the prompt, and only then does the missing page count as a
        // failure.
        QTest::newRow("failed actions with repository")
            << u"github"_s << u"Actions"_s << true << false << false << u"octo/app"_s << false << Kind::Failed << failed
            << u"Manage connection"_s;
    }

    void stateDecision()
    {
        QFETCH(QString, provider);
        QFETCH(QString, category);
        QFETCH(bool, gitHubToken);
        QFETCH(bool, jiraToken);
        QFETCH(bool, loading);
        QFETCH(QString, repository);
        QFETCH(bool, page);
        QFETCH(DeliveryDetailsContent::Kind, kind);
        QFETCH(QString, message);
        QFETCH(QString, button);
        DeliveryState state;
        state.setDeliveryGitHubTokenSaved(gitHubToken);
        state.setDeliveryJiraTokenSaved(jiraToken);
        state.setDeliveryActivityLoading(loading);
        state.setDeliveryGitHubRepository(repository);
        // Without this call the state keeps having no page, which is what the loading and failed
        // rows rely on.
        if (page)
            state.setDeliveryActivityPage(activitySample());
        const DeliveryDetailsContent content = DeliveryDetailsLogic::content(&state, provider, category);
        QCOMPARE(content.kind, kind);
        QCOMPARE(content.message, message);
        QCOMPARE(content.button, button);
    }

    // Follows the sample page into rows, then replaces it with a page without rows on the same
    // state, so the second half also shows that content is worked out anew from the current page.
    void pageRows()
    {
        DeliveryState state;
        state.setDeliveryGitHubTokenSaved(true);
        state.setDeliveryActivityPage(activitySample());
        const DeliveryDetailsContent content = DeliveryDetailsLogic::content(&state, u"github"_s, u"PRs"_s);
        // The markup in the title comes through unchanged, neither stripped nor escaped; how it is
        // displayed is left to the view.
        QCOMPARE(activityRowField(content, &DeliveryActivityRow::title), (QStringList{u"#12 · Fix <b>login</b>"_s, u"#13 · Docs"_s}));
        // The status turns into a badge on the way, "in_progress" into "In Progress", while a null
        // status gives an empty badge rather than a placeholder.
        QCOMPARE(activityRowField(content, &DeliveryActivityRow::badge), (QStringList{u"In Progress"_s, QString()}));
        QCOMPARE(activityRowField(content, &DeliveryActivityRow::context), (QStringList{u"octo · 3 comments"_s, QString()}));
        QCOMPARE(activityRowField(content, &DeliveryActivityRow::address),
                 (QStringList{u"https://github.com/o/r/pull/12"_s, u"https://github.com/o/r/pull/13"_s}));
        // The sentence for an empty page stays empty as long as there are rows.
        QCOMPARE(content.emptyText, QString());
        QCOMPARE(content.note, u"Showing up to 20 of 2 matches, most recently updated first."_s);

        // A loaded page without rows is different from no page: it gives the empty sentence and
        // keeps its note, where a missing page would give the failure text.
        state.setDeliveryActivityPage(DeliveryActivityPage{.items = {}, .note = u"Latest 20 unread notifications."_s});
        const DeliveryDetailsContent empty = DeliveryDetailsLogic::content(&state, u"github"_s, u"Inbox"_s);
        QCOMPARE(empty.rows.size(), 0);
        QCOMPARE(empty.emptyText, u"Nothing here right now."_s);
        QCOMPARE(empty.note, u"Latest 20 unread notifications."_s);
    }

    // Underscores and spaces both separate words, and each word gets one leading capital.
    void badges_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("badge");
        QTest::newRow("snake case") << u"in_progress"_s << u"In Progress"_s;
        // The rest of each word is lowered as well: "IN_PROGRESS" becomes "In Progress", not "IN
        // PROGRESS".
        QTest::newRow("capitals") << u"IN_PROGRESS"_s << u"In Progress"_s;
        QTest::newRow("words") << u"to do"_s << u"To Do"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void badges()
    {
        QFETCH(QString, status);
        QFETCH(QString, badge);
        QCOMPARE(DeliveryDetailsLogic::badge(status), badge);
    }
};

} // namespace DeliveryDetailsLogicTest

// The test class is declared in this source file, so its moc output has to be included below,
// after the class, for the program to link.
QTEST_MAIN(DeliveryDetailsLogicTest::tst_DeliveryDetailsLogic)
#include "tst_DeliveryDetailsLogic.moc"
