/*
 * Runs the feature's refresh against a scripted client and checks which providers are asked and
 * what their answers leave in the state. A test puts tokens into the state, sets the answers on
 * the client, calls refreshDelivery() and waits until the syncing flag drops. Calls pass through
 * one gate in the client, where they can be held or stalled, so a test decides the order in which
 * answers arrive. Time limits run on the context's test clock, which the test advances by hand, so
 * no real waiting is needed.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include "AsyncTestSupport.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryRefreshTest {

namespace {

using Activity = DeliveryService::GitLabActivity;
using GitHubCounts = DeliveryService::GitHubCounts;

/// A delivery client the test answers: it records each call and gives the answers set on it.
/// While `holding`, calls wait until the test releases them; `stalled` calls never answer
/// and end only when their caller gives up.
class ScriptedDeliveryService final : public DeliveryService
{
public:
    // The call is recorded before the gate, so a test sees it while it waits. The answer is read
    // after the gate, so a value set in the meantime is the one returned. A cancelled call gives
    // no counts.
    QCoro::Task<std::optional<GitHubCounts>> githubCounts(QString token, CancellationToken cancel) override
    {
        calls.append(u"github "_s + token);
        co_await gate(u"github"_s, cancel);
        co_return cancel.isCancelled() ? std::nullopt : gitHub;
    }
    QCoro::Task<Activity> gitlabActivity(QString token, QString host, CancellationToken cancel) override
    {
        calls.append(u"gitlab "_s + token + u" at "_s + host);
        co_await gate(u"gitlab"_s, cancel);
        co_return cancel.isCancelled() ? Activity() : gitLab;
    }
    QCoro::Task<std::optional<qint64>> jiraIssueCount(QString email, QString token, QString workspace,
                                                      CancellationToken cancel) override
    {
        calls.append(u"jira "_s + email + u':' + token + u" at "_s + workspace);
        co_await gate(u"jira"_s, cancel);
        // `||` binds tighter than `?:`, so a cancelled call and one without an e-mail both give no
        // count, even when `jira` is set. The row "Jira token without an e-mail" relies on this.
        co_return cancel.isCancelled() || email.isEmpty() ? std::nullopt : jira;
    }
    // Host and token come in the opposite order to gitlabActivity(). Both are strings, so a swap
    // would compile.
    QCoro::Task<GitLabDetails> gitlabDetails(QString host, QString token, qint64 projectID,
                                             CancellationToken cancel) override
    {
        calls.append(u"details "_s + token + u" at "_s + host + u" #"_s + QString::number(projectID));
        co_await gate(u"details"_s, cancel);
        co_return cancel.isCancelled() ? GitLabDetails() : details;
    }

    /// Lets every held call go on.
    void release()
    {
        // The list is emptied before the events are set, so a call held in the meantime lands in a
        // fresh list and not in the one being walked. `holding` stays as it is: later calls wait
        // again until the next release.
        for (const std::shared_ptr<OneShotEvent> &event : std::exchange(held, {}))
            event->set();
    }

    QStringList calls;
    bool holding = false;
    QSet<QString> stalled;
    std::optional<GitHubCounts> gitHub;
    Activity gitLab;
    GitLabDetails details;
    std::optional<qint64> jira;
    QList<std::shared_ptr<OneShotEvent>> held;

private:
    // `fetch` is one of github, gitlab, jira and details, so GitLab's two fetches can stall apart
    // from each other. Stalling wins over holding and ends with the cancellation. A held call does
    // not watch `cancel`: it waits for its event even when its refresh has been overtaken, which
    // is how a late answer is staged. The event is shared, so the test may take it out of `held`
    // while the call still waits on it.
    QCoro::Task<void> gate(QString fetch, CancellationToken cancel)
    {
        if (stalled.contains(fetch)) {
            co_await cancel.cancelled();
            co_return;
        }
        if (!holding)
            co_return;
        const std::shared_ptr<OneShotEvent> event = std::make_shared<OneShotEvent>();
        held.append(event);
        co_await event->wait();
    }
};

/// The feature with `modules` enabled, on a scripted delivery client.
struct DeliveryFlow {
    FeatureTestContext context;
    ScriptedDeliveryService client;
    QSet<ModuleID> modules;
    // Declared last, so it is destroyed before the client it refers to and before `modules`, which
    // its callback reads through `this`. The callback copies the set when it is called, so a
    // change to `modules` counts from the next call on.
    std::unique_ptr<DeliveryFeature> feature;

    explicit DeliveryFlow(const QSet<ModuleID> &enabled = {ModuleID::github, ModuleID::gitlab, ModuleID::jira})
        : modules(enabled)
    {
        feature = std::make_unique<DeliveryFeature>(
            context.context(), DeliveryServices{.client = client, .enabledModules = [this] { return modules; }});
    }

    [[nodiscard]] DeliveryState &state() const { return *feature->state(); }

    // Writes the tokens straight into the state, past the keyring and the checks. An empty string
    // means that the provider is not connected. Jira's e-mail is not set here; a test that wants a
    // Jira answer adds it.
    void connect(const QString &gitHub, const QString &gitLab, const QString &jira) const
    {
        state().setDeliveryGitHubToken(gitHub);
        state().setDeliveryGitLabToken(gitLab);
        state().setDeliveryJiraToken(jira);
    }

    [[nodiscard]] qsizetype count(const QString &operation) const { return context.traced.count(operation); }
};

// Follows the names of the failed providers, joined by a comma, and so begins with a space:
// "GitHub, Jira" gives "GitHub, Jira unavailable." and the advice.
const QString failureTail = u" unavailable. Check connection, token permissions, or workspace."_s;

} // namespace

/// The delivery counts workflow of the feature: which providers are asked, how their answers
/// merge into the counts and the status sentence, and that an overtaken refresh stores nothing.
class tst_DeliveryRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadedCredentialsStartARefresh();
    void withoutTokensNothingIsAsked();
    void combinedModuleAloneIsVisible();
    void hiddenDeliveryIsClearedAndNotFetched();
    void answersMerge_data();
    void answersMerge();
    void settingsGoOutAsStored();
    void overtakenRefreshStoresNothing();
    void slowProviderIsNamedAfterItsTimeLimit();
    void jiraSite();
};

void tst_DeliveryRefresh::loadedCredentialsStartARefresh()
{
    DeliveryFlow delivery({ModuleID::github});
    delivery.client.gitHub = GitHubCounts{1, 2, 3};
    delivery.context.secrets.setItem(SecretSlots::gitHub.item(), "ghp_stored");
    // The credentials load fills the cache, then hands over and refreshes.
    for (const SecretSlot &account : {SecretSlots::gitHub, SecretSlots::gitLab,
                                      SecretSlots::jiraEmail, SecretSlots::jiraToken})
        QCoro::waitFor(account.read(delivery.context.secrets, delivery.context.secretCache));
    delivery.feature->applyStoredCredentials();
    QVERIFY(delivery.state().deliveryGitHubTokenSaved());
    QVERIFY(!delivery.state().deliveryGitLabTokenSaved());
    delivery.feature->refreshDelivery();
    QTRY_VERIFY(delivery.state().deliveryCounts().has_value());
    QCOMPARE(delivery.client.calls, QStringList{u"github ghp_stored"_s});
    QCOMPARE(delivery.state().deliveryCounts()->githubNotifications, 3);
    // Not polled: once the counts are there, the flag must be down too, with no return to the
    // event loop between the two changes.
    QVERIFY(!delivery.state().deliverySyncing());
}

void tst_DeliveryRefresh::withoutTokensNothingIsAsked()
{
    DeliveryFlow delivery;
    delivery.feature->refreshDelivery();
    QVERIFY(delivery.state().deliverySyncing());
    QTRY_VERIFY(!delivery.state().deliverySyncing());
    QVERIFY(delivery.client.calls.isEmpty());
    // Being visible without tokens gives counts that are present but empty, while hidden delivery
    // has no counts at all, as hiddenDeliveryIsClearedAndNotFetched() expects. Nothing was
    // fetched, so no update time is set either.
    QCOMPARE(delivery.state().deliveryCounts(), DeliveryCounts());
    QVERIFY(!delivery.state().deliveryGitLabDetails());
    QCOMPARE(delivery.state().deliveryError(), std::nullopt);
    QCOMPARE(delivery.state().deliveryUpdatedAt(), std::nullopt);
}

void tst_DeliveryRefresh::combinedModuleAloneIsVisible()
{
    DeliveryFlow delivery({ModuleID::workflows});
    QVERIFY(delivery.feature->isDeliveryVisible());
    delivery.connect(u"ghp"_s, QString(), QString());
    delivery.feature->refreshDelivery();
    QTRY_VERIFY(!delivery.state().deliverySyncing());
    QCOMPARE(delivery.client.calls, QStringList{u"github ghp"_s});
}

void tst_DeliveryRefresh::hiddenDeliveryIsClearedAndNotFetched()
{
    DeliveryFlow delivery({ModuleID::clock});
    QVERIFY(!delivery.feature->isDeliveryVisible());
    // Tokens and old results are filled in first: the missing calls can then be due to the hidden
    // modules alone, and the clearing has something to clear. It happens before refreshDelivery()
    // returns.
    delivery.connect(u"ghp"_s, u"glpat"_s, u"jira"_s);
    delivery.state().setDeliveryCounts(DeliveryCounts{.githubPRs = 4});
    delivery.state().setDeliveryGitLabDetails(GitLabDetails());
    delivery.state().setDeliveryError(u"GitHub"_s + failureTail);
    delivery.state().setDeliverySyncing(true);
    delivery.feature->refreshDelivery();
    QCOMPARE(delivery.state().deliveryCounts(), std::nullopt);
    QVERIFY(!delivery.state().deliveryGitLabDetails());
    QCOMPARE(delivery.state().deliveryError(), std::nullopt);
    QVERIFY(!delivery.state().deliverySyncing());
    AsyncTestSupport::settle();
    QVERIFY(delivery.client.calls.isEmpty());
}

void tst_DeliveryRefresh::answersMerge_data()
{
    QTest::addColumn<QStringList>("tokens"); // GitHub, GitLab, Jira
    QTest::addColumn<std::optional<GitHubCounts>>("gitHub");
    QTest::addColumn<Activity>("gitLab");
    QTest::addColumn<std::optional<qint64>>("jira");
    QTest::addColumn<DeliveryCounts>("counts");
    QTest::addColumn<std::optional<QString>>("error");

    const Activity whole{.assigned = 3, .reviews = 2, .authored = 1, .issues = 0};
    // The eight counts are GitHub's pull requests 5, issues 6 and notifications 7, then GitLab's
    // assigned 3, reviews 2, authored 1 and issues 0, then Jira's 4. The 0 is an answer like the
    // others and no failure.
    QTest::newRow("every provider answers")
        << QStringList{u"ghp"_s, u"glpat"_s, u"jt"_s} << std::optional<GitHubCounts>(GitHubCounts{5, 6, 7}) << whole
        << std::optional<qint64>(4)
        << DeliveryCounts{5, 6, 7, 3, 2, 1, 0, 4} << std::optional<QString>();
    // GitLab's answer is set but must not show up, since its token is empty. It is not named in
    // the error either: a provider that is not connected cannot fail.
    QTest::newRow("GitHub and Jira unreachable, GitLab not connected")
        << QStringList{u"ghp"_s, QString(), u"jt"_s} << std::optional<GitHubCounts>() << whole
        << std::optional<qint64>() << DeliveryCounts() << std::optional<QString>(u"GitHub, Jira"_s + failureTail);
    // One missing count is enough to name GitLab in the error, yet the three that came are kept.
    // The Jira answer 9 is ignored for want of a token.
    QTest::newRow("GitLab answers three of its four counts")
        << QStringList{QString(), u"glpat"_s, QString()} << std::optional<GitHubCounts>()
        << Activity{.assigned = 3, .reviews = std::nullopt, .authored = 1, .issues = 0} << std::optional<qint64>(9)
        << DeliveryCounts{.gitlabMRs = 3, .gitlabAuthoredMRs = 1, .gitlabIssues = 0}
        << std::optional<QString>(u"GitLab"_s + failureTail);
    QTest::newRow("Jira token without an e-mail")
        << QStringList{QString(), QString(), u"jt"_s} << std::optional<GitHubCounts>() << whole
        << std::optional<qint64>(9) << DeliveryCounts() << std::optional<QString>(u"Jira"_s + failureTail);
}

void tst_DeliveryRefresh::answersMerge()
{
    QFETCH(QStringList, tokens);
    QFETCH(std::optional<GitHubCounts>, gitHub);
    QFETCH(Activity, gitLab);
    QFETCH(std::optional<qint64>, jira);
    QFETCH(DeliveryCounts, counts);
    QFETCH(std::optional<QString>, error);
    DeliveryFlow delivery;
    delivery.client.gitHub = gitHub;
    delivery.client.gitLab = gitLab;
    delivery.client.jira = jira;
    delivery.client.details.todos = QList<GitLabTodo>();
    delivery.connect(tokens.at(0), tokens.at(1), tokens.at(2));
    // The row is recognised by its name, so renaming it means changing this line as well;
    // otherwise the row would get an e-mail and a Jira count of 9.
    if (QLatin1StringView(QTest::currentDataTag()) != "Jira token without an e-mail"_L1)
        delivery.state().setDeliveryJiraEmail(u"me@example.com"_s);

    delivery.feature->refreshDelivery();
    QTRY_VERIFY(!delivery.state().deliverySyncing());
    QCOMPARE(delivery.state().deliveryCounts(), counts);
    QCOMPARE(delivery.state().deliveryError(), error);
    // The time is set when at least one count came in. A refresh in which the asked providers all
    // failed leaves it empty.
    QCOMPARE(delivery.state().deliveryUpdatedAt().has_value(), !counts.isEmpty());
    if (!counts.isEmpty())
        QCOMPARE(*delivery.state().deliveryUpdatedAt(), FeatureTestContext::origin());
    // The details come with GitLab's token and never name a failure.
    QCOMPARE(delivery.state().deliveryGitLabDetails().has_value(), !tokens.at(1).isEmpty());
}

void tst_DeliveryRefresh::settingsGoOutAsStored()
{
    DeliveryFlow delivery;
    delivery.connect(u"ghp"_s, u"glpat"_s, u"jt"_s);
    // The blanks around host and e-mail must reach the client as they are, which gives the double
    // spaces in the expected calls. Those are sorted first, because the order in which providers
    // are asked is left open.
    delivery.state().setDeliveryGitLabHost(u" GitLab.example.com "_s);
    delivery.state().setDeliveryGitLabProjectID(42);
    delivery.state().setDeliveryJiraEmail(u" me@example.com"_s);
    delivery.state().setJiraWorkspaceURL(u"https://team.atlassian.net"_s);
    delivery.feature->refreshDelivery();
    QTRY_VERIFY(!delivery.state().deliverySyncing());
    QStringList calls = delivery.client.calls;
    calls.sort();
    QCOMPARE(calls, (QStringList{u"details glpat at  GitLab.example.com  #42"_s, u"github ghp"_s,
                                 u"gitlab glpat at  GitLab.example.com "_s,
                                 u"jira  me@example.com:jt at https://team.atlassian.net"_s}));
}

void tst_DeliveryRefresh::overtakenRefreshStoresNothing()
{
    DeliveryFlow delivery;
    delivery.connect(u"first"_s, QString(), QString());
    delivery.client.holding = true;
    delivery.client.gitHub = GitHubCounts{1, 1, 1};
    delivery.feature->refreshDelivery();
    QTRY_COMPARE(delivery.client.held.size(), 1);
    // Taking the first event out empties the list, so the next wait for size 1 can be met by the
    // second refresh alone, and the two can be let go separately.
    const QList<std::shared_ptr<OneShotEvent>> first = std::exchange(delivery.client.held, {});

    // The token changes while the first refresh waits; the second one is asked with the new one.
    delivery.connect(u"second"_s, QString(), QString());
    delivery.feature->refreshDelivery();
    QTRY_COMPARE(delivery.client.held.size(), 1);
    QCOMPARE(delivery.client.calls, (QStringList{u"github first"_s, u"github second"_s}));

    // The first one's late answer is dropped, and the second one is still syncing.
    for (const std::shared_ptr<OneShotEvent> &event : first)
        event->set();
    AsyncTestSupport::settle();
    QCOMPARE(delivery.state().deliveryCounts(), std::nullopt);
    QVERIFY(delivery.state().deliverySyncing());

    // Set while the second call is still held. The client reads its answer after the gate, so 2,
    // 2, 2 can only come from the second refresh.
    delivery.client.gitHub = GitHubCounts{2, 2, 2};
    delivery.client.release();
    QTRY_VERIFY(!delivery.state().deliverySyncing());
    QCOMPARE(delivery.state().deliveryCounts(), (DeliveryCounts{.githubPRs = 2, .githubIssues = 2,
                                                                .githubNotifications = 2}));
}

void tst_DeliveryRefresh::slowProviderIsNamedAfterItsTimeLimit()
{
    DeliveryFlow delivery;
    delivery.connect(u"ghp"_s, u"glpat"_s, QString());
    delivery.client.gitHub = GitHubCounts{1, 2, 3};
    delivery.client.stalled = {u"gitlab"_s};
    delivery.feature->refreshDelivery();
    // GitHub, GitLab's counts and GitLab's details: the three calls have to be out before the
    // clock moves, or the time limits might not be running yet.
    QTRY_COMPARE(delivery.client.calls.size(), 3);
    AsyncTestSupport::settle();
    QVERIFY(delivery.state().deliverySyncing());

    // After 29 the refresh still waits for GitLab, and one more makes 30 and ends it. The limit
    // thus lies above 29 and at 30 at the latest. GitHub's counts are kept, and GitLab is named as
    // failed.
    delivery.context.clock.advance(29);
    AsyncTestSupport::settle();
    QVERIFY(delivery.state().deliverySyncing());
    delivery.context.clock.advance(1);
    QTRY_VERIFY(!delivery.state().deliverySyncing());
    QCOMPARE(delivery.state().deliveryError(), u"GitLab"_s + failureTail);
    QCOMPARE(delivery.state().deliveryCounts(), (DeliveryCounts{.githubPRs = 1, .githubIssues = 2,
                                                                .githubNotifications = 3}));
    // The details are a fetch of their own and did answer, so they are kept although GitLab's
    // counts ran into the limit.
    QVERIFY(delivery.state().deliveryGitLabDetails().has_value());
}

void tst_DeliveryRefresh::jiraSite()
{
    DeliveryFlow delivery;
    QCOMPARE(delivery.feature->deliveryJiraURL(), u"https://id.atlassian.com/"_s);
    delivery.feature->setJiraWorkspaceURL(u"  https://team.atlassian.net/ \n"_s);
    QCOMPARE(delivery.state().jiraWorkspaceURL(), u"https://team.atlassian.net/"_s);
    QCOMPARE(delivery.context.settings->string(u"jiraWorkspaceURL"_s), u"https://team.atlassian.net/"_s);
    QCOMPARE(delivery.feature->deliveryJiraURL(), u"https://team.atlassian.net/"_s);
    QCOMPARE(delivery.count(u"refreshDelivery"_s), 1);

    delivery.feature->setJiraWorkspaceURL(u"   "_s);
    // Blanks trim to an empty site. The key stays in the settings with an empty text, and the link
    // falls back to the general Atlassian address it had before a site was set.
    QCOMPARE(delivery.context.settings->string(u"jiraWorkspaceURL"_s), QString());
    QVERIFY(delivery.context.settings->contains(u"jiraWorkspaceURL"_s));
    QCOMPARE(delivery.feature->deliveryJiraURL(), u"https://id.atlassian.com/"_s);
}

} // namespace DeliveryRefreshTest

// These tests need an event loop but no window system, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(DeliveryRefreshTest::tst_DeliveryRefresh)
#include "tst_DeliveryRefresh.moc"
