/*
 * Runs the model's refreshDelivery() against a delivery client scripted by the test, so no
 * provider is contacted. The usual test sets tokens on the model and answers on the client, starts
 * a refresh, waits for deliverySyncing() to fall, then compares the counts, the error sentence,
 * the details and the update time. Each scripted call is recorded first, waits at a common gate
 * and reads its answer only afterwards, so settings and answers can change while a call is held.
 * The time limit is reached by moving the factory's manual clock, not by waiting.
 */
#include "ModelUnderTest.h"

#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Secrets/DeliveryTokenStore.h"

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
    QCoro::Task<std::optional<GitHubCounts>> githubCounts(QString token, CancellationToken cancel) override
    {
        // Recorded before the gate, so a test can see that the call was made while its answer is
        // still held back.
        calls.append(u"github "_s + token);
        co_await gate(u"github"_s, cancel);
        // `gitHub` is read once the gate has opened: a value the test sets while the call is held
        // is the one returned. A cancelled call returns nothing, whatever is set.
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
        // An empty e-mail gives no answer even when `jira` is set, so the row "Jira token without
        // an e-mail" can script 9 and still expect a failure.
        co_return cancel.isCancelled() || email.isEmpty() ? std::nullopt : jira;
    }
    QCoro::Task<GitLabDetails> gitlabDetails(QString host, QString token, qint64 projectID,
                                             CancellationToken cancel) override
    {
        calls.append(u"details "_s + token + u" at "_s + host + u" #"_s + QString::number(projectID));
        // The details wait under a name of their own, so a test can stall "gitlab" while this call
        // still answers.
        co_await gate(u"details"_s, cancel);
        co_return cancel.isCancelled() ? GitLabDetails() : details;
    }

    /// Lets every held call go on.
    void release()
    {
        // `held` is emptied before the first event is set, because a resumed call may lead to
        // another one that appends to `held` during the loop.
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
    // Both parameters are taken by value: the coroutine may be suspended long after the caller's
    // arguments are gone.
    QCoro::Task<void> gate(QString fetch, CancellationToken cancel)
    {
        // Checked before `holding`, so a stalled call never enters `held` and release() cannot
        // wake it. Only cancelling its token does, and the fetch then returns its empty answer.
        if (stalled.contains(fetch)) {
            co_await cancel.cancelled();
            co_return;
        }
        if (!holding)
            co_return;
        // Shared between `held` and this coroutine, so the event outlives its removal from the
        // list while the call still waits on it.
        const std::shared_ptr<OneShotEvent> event = std::make_shared<OneShotEvent>();
        held.append(event);
        co_await event->wait();
    }
};

/// A model with `modules` enabled, on a scripted delivery client, once start-up has settled.
struct DeliveryModel {
    // Not owned: the factory callback hands the client itself to the factory, so the pointer is
    // good only as long as `test` lives.
    ScriptedDeliveryService *delivery = nullptr;
    std::unique_ptr<ModelUnderTest> test;

    explicit DeliveryModel(const QStringList &modules = {u"github"_s, u"gitlab"_s, u"jira"_s})
    {
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            auto scripted = std::make_unique<ScriptedDeliveryService>();
            delivery = scripted.get();
            factory.delivery = std::move(scripted);
            enableModules(factory.defaults(), modules);
        });
        test->settleAndForget();
        // Drops what start-up may have recorded, so a test can compare `calls` with its own
        // refreshes alone.
        delivery->calls.clear();
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }

    // Replaces all three tokens at once; an empty one leaves its provider unconnected and
    // therefore unasked. It starts no fetch, so the tests call refreshDelivery() after it.
    void connect(const QString &gitHub, const QString &gitLab, const QString &jira) const
    {
        model().setDeliveryGitHubToken(gitHub);
        model().setDeliveryGitLabToken(gitLab);
        model().setDeliveryJiraToken(jira);
    }
};

// The error sentence is the names of the failed providers joined by a comma, then this tail:
// "GitHub, Jira" + failureTail when both fail.
const QString failureTail = u" unavailable. Check connection, token permissions, or workspace."_s;

} // namespace

/// The delivery counts workflow of the model: which providers are asked, how their answers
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

// Built without DeliveryModel, because the token must be in the secret store before launch and the
// start-up calls must stay recorded. The test never calls refreshDelivery() itself, so the counts
// can only come from the refresh that loading the credentials sets off.
void tst_DeliveryRefresh::loadedCredentialsStartARefresh()
{
    ScriptedDeliveryService *delivery = nullptr;
    ModelUnderTest test([&](FakeAppModelFactory &factory) {
        auto scripted = std::make_unique<ScriptedDeliveryService>();
        scripted->gitHub = GitHubCounts{1, 2, 3};
        delivery = scripted.get();
        factory.delivery = std::move(scripted);
        enableModules(factory.defaults(), {u"github"_s});
        factory.secrets.setItem(DeliveryTokenStore::item(DeliveryTokenStore::gitHub), "ghp_stored");
    });
    QTRY_VERIFY(test.model->deliveryCounts().has_value());
    QVERIFY(delivery->calls.contains(u"github ghp_stored"_s));
    QCOMPARE(test.model->deliveryCounts()->githubNotifications, 3);
    QVERIFY(!test.model->deliverySyncing());
}

void tst_DeliveryRefresh::withoutTokensNothingIsAsked()
{
    DeliveryModel delivery;
    delivery.model().refreshDelivery();
    // The flag rises within refreshDelivery() itself, even when there turns out to be nobody to
    // ask.
    QVERIFY(delivery.model().deliverySyncing());
    QTRY_VERIFY(!delivery.model().deliverySyncing());
    QVERIFY(delivery.delivery->calls.isEmpty());
    // The finished refresh leaves empty counts rather than none, and no update time, since no
    // provider answered.
    QCOMPARE(delivery.model().deliveryCounts(), DeliveryCounts());
    QVERIFY(!delivery.model().deliveryGitLabDetails());
    QCOMPARE(delivery.model().deliveryError(), std::nullopt);
    QCOMPARE(delivery.model().deliveryUpdatedAt(), std::nullopt);
}

void tst_DeliveryRefresh::combinedModuleAloneIsVisible()
{
    DeliveryModel delivery({u"workflows"_s});
    QVERIFY(delivery.model().isDeliveryVisible());
    delivery.connect(u"ghp"_s, QString(), QString());
    delivery.model().refreshDelivery();
    QTRY_VERIFY(!delivery.model().deliverySyncing());
    // Comparing the whole list also shows that the providers with empty tokens were not asked.
    QCOMPARE(delivery.delivery->calls, QStringList{u"github ghp"_s});
}

void tst_DeliveryRefresh::hiddenDeliveryIsClearedAndNotFetched()
{
    DeliveryModel delivery({u"clock"_s});
    QVERIFY(!delivery.model().isDeliveryVisible());
    delivery.connect(u"ghp"_s, u"glpat"_s, u"jira"_s);
    // Leftovers of an earlier refresh, including a raised syncing flag, so that the checks below
    // prove each one is reset.
    delivery.model().setDeliveryCounts(DeliveryCounts{.githubPRs = 4});
    delivery.model().setDeliveryGitLabDetails(GitLabDetails());
    delivery.model().setDeliveryError(u"GitHub"_s + failureTail);
    delivery.model().setDeliverySyncing(true);
    delivery.model().refreshDelivery();
    // Checked without waiting: a hidden delivery is cleared before refreshDelivery() returns. The
    // settle() further down gives a wrongly started fetch time to show up in `calls`.
    QCOMPARE(delivery.model().deliveryCounts(), std::nullopt);
    QVERIFY(!delivery.model().deliveryGitLabDetails());
    QCOMPARE(delivery.model().deliveryError(), std::nullopt);
    QVERIFY(!delivery.model().deliverySyncing());
    AsyncTestSupport::settle();
    QVERIFY(delivery.delivery->calls.isEmpty());
}

void tst_DeliveryRefresh::answersMerge_data()
{
    QTest::addColumn<QStringList>("tokens"); // GitHub, GitLab, Jira
    QTest::addColumn<std::optional<GitHubCounts>>("gitHub");
    QTest::addColumn<Activity>("gitLab");
    QTest::addColumn<std::optional<qint64>>("jira");
    QTest::addColumn<DeliveryCounts>("counts");
    QTest::addColumn<std::optional<QString>>("error");

    // A count of 0 is an answer and differs from an unset one: `issues = 0` must arrive as 0 and
    // does not make GitLab a failure.
    const Activity whole{.assigned = 3, .reviews = 2, .authored = 1, .issues = 0};
    QTest::newRow("every provider answers")
        << QStringList{u"ghp"_s, u"glpat"_s, u"jt"_s} << std::optional<GitHubCounts>(GitHubCounts{5, 6, 7}) << whole
        << std::optional<qint64>(4)
        << DeliveryCounts{5, 6, 7, 3, 2, 1, 0, 4} << std::optional<QString>();
    // GitLab has answers scripted here but no token, so its counts must stay out and its name must
    // not appear in the sentence.
    QTest::newRow("GitHub and Jira unreachable, GitLab not connected")
        << QStringList{u"ghp"_s, QString(), u"jt"_s} << std::optional<GitHubCounts>() << whole
        << std::optional<qint64>() << DeliveryCounts() << std::optional<QString>(u"GitHub, Jira"_s + failureTail);
    // A partial answer is both kept and reported: the three known counts are stored, the missing
    // reviews stay unset and GitLab is named. Jira's 9 is ignored for want of a token.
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
    DeliveryModel delivery;
    delivery.delivery->gitHub = gitHub;
    delivery.delivery->gitLab = gitLab;
    delivery.delivery->jira = jira;
    delivery.delivery->details.todos = QList<GitLabTodo>();
    delivery.connect(tokens.at(0), tokens.at(1), tokens.at(2));
    // The row about the missing e-mail is told apart by its tag; the others get an address,
    // without which the scripted Jira call would fail.
    if (QLatin1StringView(QTest::currentDataTag()) != "Jira token without an e-mail"_L1)
        delivery.model().setDeliveryJiraEmail(u"me@example.com"_s);

    delivery.model().refreshDelivery();
    QTRY_VERIFY(!delivery.model().deliverySyncing());
    QCOMPARE(delivery.model().deliveryCounts(), counts);
    QCOMPARE(delivery.model().deliveryError(), error);
    // The time is set only when at least one count arrived, so a refresh in which every asked
    // provider failed leaves it unset. The manual clock is not moved here, hence origin().
    QCOMPARE(delivery.model().deliveryUpdatedAt().has_value(), !counts.isEmpty());
    if (!counts.isEmpty())
        QCOMPARE(*delivery.model().deliveryUpdatedAt(), FakeAppModelFactory::origin());
    // The details come with GitLab's token and never name a failure.
    QCOMPARE(delivery.model().deliveryGitLabDetails().has_value(), !tokens.at(1).isEmpty());
}

void tst_DeliveryRefresh::settingsGoOutAsStored()
{
    DeliveryModel delivery;
    delivery.connect(u"ghp"_s, u"glpat"_s, u"jt"_s);
    // The spaces and capitals are deliberate: they must reach the client unchanged, which is why
    // the expected calls below show two spaces after "at".
    delivery.model().setDeliveryGitLabHost(u" GitLab.example.com "_s);
    delivery.model().setDeliveryGitLabProjectID(42);
    delivery.model().setDeliveryJiraEmail(u" me@example.com"_s);
    // The qualified call sets the value in the base class alone. The model's own setter, covered
    // in jiraSite(), also trims, stores and starts a refresh, which would add calls to the list.
    delivery.model().AppModelState::setJiraWorkspaceURL(u"https://team.atlassian.net"_s);
    delivery.model().refreshDelivery();
    QTRY_VERIFY(!delivery.model().deliverySyncing());
    QStringList calls = delivery.delivery->calls;
    // Sorted because the order in which the providers are asked is not part of what is tested.
    calls.sort();
    QCOMPARE(calls, (QStringList{u"details glpat at  GitLab.example.com  #42"_s, u"github ghp"_s,
                                 u"gitlab glpat at  GitLab.example.com "_s,
                                 u"jira  me@example.com:jt at https://team.atlassian.net"_s}));
}

void tst_DeliveryRefresh::overtakenRefreshStoresNothing()
{
    DeliveryModel delivery;
    delivery.connect(u"first"_s, QString(), QString());
    delivery.delivery->holding = true;
    delivery.delivery->gitHub = GitHubCounts{1, 1, 1};
    delivery.model().refreshDelivery();
    // Waits until the first call is parked at the gate with the old token; changing the token
    // earlier could let that call go out with the new one.
    QTRY_COMPARE(delivery.delivery->held.size(), 1);
    // Takes the first event out, so `held` counts only the second call from here on and release()
    // wakes only that one.
    const QList<std::shared_ptr<OneShotEvent>> first = std::exchange(delivery.delivery->held, {});

    // The token changes while the first refresh waits; the second one is asked with the new one.
    delivery.connect(u"second"_s, QString(), QString());
    delivery.model().refreshDelivery();
    QTRY_COMPARE(delivery.delivery->held.size(), 1);
    QCOMPARE(delivery.delivery->calls, (QStringList{u"github first"_s, u"github second"_s}));

    // The first one's late answer is dropped, and the second one is still syncing.
    for (const std::shared_ptr<OneShotEvent> &event : first)
        event->set();
    // Gives the late answer time to do harm: {1, 1, 1} must not be stored, and the end of the
    // first refresh must not lower the flag that now belongs to the second.
    AsyncTestSupport::settle();
    QCOMPARE(delivery.model().deliveryCounts(), std::nullopt);
    QVERIFY(delivery.model().deliverySyncing());

    delivery.delivery->gitHub = GitHubCounts{2, 2, 2};
    delivery.delivery->release();
    QTRY_VERIFY(!delivery.model().deliverySyncing());
    QCOMPARE(delivery.model().deliveryCounts(), (DeliveryCounts{.githubPRs = 2, .githubIssues = 2,
                                                                .githubNotifications = 2}));
}

void tst_DeliveryRefresh::slowProviderIsNamedAfterItsTimeLimit()
{
    DeliveryModel delivery;
    delivery.connect(u"ghp"_s, u"glpat"_s, QString());
    delivery.delivery->gitHub = GitHubCounts{1, 2, 3};
    delivery.delivery->stalled = {u"gitlab"_s};
    delivery.model().refreshDelivery();
    // Three calls for two tokens, since GitLab's token is used for both the counts and the
    // details.
    QTRY_COMPARE(delivery.delivery->calls.size(), 3);
    AsyncTestSupport::settle();
    QVERIFY(delivery.model().deliverySyncing());

    // At 29 the refresh still waits for GitLab; one step more makes 30, where the limit ends it.
    // Together the two steps pin the limit exactly.
    delivery.test->factory->manualClock.advance(29);
    AsyncTestSupport::settle();
    QVERIFY(delivery.model().deliverySyncing());
    delivery.test->factory->manualClock.advance(1);
    QTRY_VERIFY(!delivery.model().deliverySyncing());
    QCOMPARE(delivery.model().deliveryError(), u"GitLab"_s + failureTail);
    QCOMPARE(delivery.model().deliveryCounts(), (DeliveryCounts{.githubPRs = 1, .githubIssues = 2,
                                                                .githubNotifications = 3}));
    // Only the counts were stalled, so the details arrive although GitLab is named as failed.
    QVERIFY(delivery.model().deliveryGitLabDetails().has_value());
}

void tst_DeliveryRefresh::jiraSite()
{
    DeliveryModel delivery;
    // Without a workspace the link falls back to Atlassian's general sign-in page.
    QCOMPARE(delivery.model().deliveryJiraURL(), u"https://id.atlassian.com/"_s);
    delivery.model().setJiraWorkspaceURL(u"  https://team.atlassian.net/ \n"_s);
    QCOMPARE(delivery.model().jiraWorkspaceURL(), u"https://team.atlassian.net/"_s);
    QCOMPARE(delivery.test->factory->defaults().string(u"jiraWorkspaceURL"_s), u"https://team.atlassian.net/"_s);
    QCOMPARE(delivery.model().deliveryJiraURL(), u"https://team.atlassian.net/"_s);
    // One change of the address asks for exactly one refresh.
    QCOMPARE(delivery.test->count(u"refreshDelivery"_s), 1);

    delivery.model().setJiraWorkspaceURL(u"   "_s);
    QCOMPARE(delivery.test->factory->defaults().string(u"jiraWorkspaceURL"_s), QString());
    // A blank address is stored as an empty value; the key itself stays in the settings.
    QVERIFY(delivery.test->factory->defaults().contains(u"jiraWorkspaceURL"_s));
    QCOMPARE(delivery.model().deliveryJiraURL(), u"https://id.atlassian.com/"_s);
}

} // namespace DeliveryRefreshTest

// None of these tests needs a GUI application. The .moc include below is required because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(DeliveryRefreshTest::tst_DeliveryRefresh)
#include "tst_DeliveryRefresh.moc"
