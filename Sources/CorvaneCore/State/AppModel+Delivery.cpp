// The open-work counts of the delivery cards and band, and the Jira site setting.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Secrets/DeliveryTokenStore.h"

using namespace Qt::StringLiterals;

namespace {

/// Each provider's fetch gives up after this long.
constexpr double deliveryFetchSeconds = 30;

/// What Jira opens when no site is set: the Atlassian account site.
constexpr QLatin1StringView atlassianAccountHome{"https://id.atlassian.com/"};

/// The settings a refresh works with, taken when it starts.
struct DeliveryInputs {
    QString gitHubToken;
    QString gitLabToken;
    QString gitLabHost;
    qint64 gitLabProjectID = 0;
    QString jiraEmail;
    QString jiraToken;
    QString jiraWorkspace;
};

/// What the four fetches gave; none where a fetch was skipped, failed or ran out of time.
struct DeliveryAnswers {
    std::optional<DeliveryService::GitHubCounts> gitHub;
    std::optional<DeliveryService::GitLabActivity> gitLab;
    std::optional<GitLabDetails> gitLabDetails;
    std::optional<qint64> jira;
};

template<typename T>
QCoro::Task<std::optional<T>> skipped()
{
    co_return std::nullopt;
}

/// A fetch that always gives a value, as one that may give none (when its time runs out).
template<typename T>
QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> fetch)
{
    co_return co_await std::move(fetch);
}

/// `fetch`, limited to the refresh's time and ended with it; nothing at once when the
/// provider is not connected.
template<typename Fetch>
auto limited(bool connected, Fetch fetch, const CancellationToken &token, SleepClock &clock)
{
    using Result = typename std::invoke_result_t<Fetch &, CancellationToken>::value_type::value_type;
    if (!connected)
        return skipped<Result>();
    return Async::withTimeout(deliveryFetchSeconds, std::move(fetch), token, clock);
}

DeliveryCounts countsOf(const DeliveryAnswers &answers)
{
    DeliveryCounts counts;
    if (answers.gitHub) {
        counts.githubPRs = answers.gitHub->prs;
        counts.githubIssues = answers.gitHub->issues;
        counts.githubNotifications = answers.gitHub->notifications;
    }
    if (answers.gitLab) {
        counts.gitlabMRs = answers.gitLab->assigned;
        counts.gitlabReviews = answers.gitLab->reviews;
        counts.gitlabAuthoredMRs = answers.gitLab->authored;
        counts.gitlabIssues = answers.gitLab->issues;
    }
    counts.jiraIssues = answers.jira;
    return counts;
}

/// The connected providers whose fetch failed, by name, in the order the sentence names them.
QList<QString> failedProviders(const DeliveryInputs &inputs, const DeliveryAnswers &answers)
{
    QList<QString> failed;
    if (!inputs.gitHubToken.isEmpty() && !answers.gitHub)
        failed.append(u"GitHub"_s);
    if (!inputs.gitLabToken.isEmpty() && (!answers.gitLab || answers.gitLab->hasFailure()))
        failed.append(u"GitLab"_s);
    if (!inputs.jiraToken.isEmpty() && !answers.jira)
        failed.append(u"Jira"_s);
    return failed;
}

/// The sentence naming the failed providers; none when none did.
std::optional<QString> failureSentence(const QList<QString> &failed)
{
    if (failed.isEmpty())
        return std::nullopt;
    return failed.join(", "_L1) + " unavailable. Check connection, token permissions, or workspace."_L1;
}

} // namespace

bool AppModel::isDeliveryVisible() const
{
    const QSet<ModuleID> &enabled = enabledModules();
    if (enabled.contains(ModuleID::workflows))
        return true;
    const QList<ModuleID> delivery = ModuleCatalog::deliveryModules();
    return std::any_of(delivery.cbegin(), delivery.cend(), [&](ModuleID module) { return enabled.contains(module); });
}

void AppModel::refreshDelivery()
{
    trace("refreshDelivery"_L1);
    // A running refresh is overtaken: what it finds is dropped.
    m_deliveryTask.cancel();
    setDeliveryCounts(std::nullopt);
    setDeliveryGitLabDetails(std::nullopt);
    forgetGitLabApprovals();
    setDeliveryError(std::nullopt);
    setDeliveryFailedProviders({});
    if (!isDeliveryVisible()) {
        setDeliverySyncing(false);
        m_deliveryTask = {};
        return;
    }
    DeliveryInputs inputs{.gitHubToken = deliveryGitHubToken(),
                          .gitLabToken = deliveryGitLabToken(),
                          .gitLabHost = deliveryGitLabHost(),
                          .gitLabProjectID = deliveryGitLabProjectID(),
                          .jiraEmail = deliveryJiraEmail(),
                          .jiraToken = deliveryJiraToken(),
                          .jiraWorkspace = jiraWorkspaceURL()};
    setDeliverySyncing(true);
    m_deliveryTask = TaskHandle::start([this, inputs = std::move(inputs)](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        DeliveryService &service = deliveryService();
        SleepClock &clock = m_clock;
        // The four start together and run side by side.
        auto gitHub = limited(
            !inputs.gitHubToken.isEmpty(),
            [&service, inputs](CancellationToken cancel) { return service.githubCounts(inputs.gitHubToken, cancel); },
            token, clock);
        auto gitLab = limited(
            !inputs.gitLabToken.isEmpty(),
            [&service, inputs](CancellationToken cancel) {
                return optionally(service.gitlabActivity(inputs.gitLabToken, inputs.gitLabHost, cancel));
            },
            token, clock);
        auto details = limited(
            !inputs.gitLabToken.isEmpty(),
            [&service, inputs](CancellationToken cancel) {
                return optionally(
                    service.gitlabDetails(inputs.gitLabHost, inputs.gitLabToken, inputs.gitLabProjectID, cancel));
            },
            token, clock);
        auto jira = limited(
            !inputs.jiraToken.isEmpty(),
            [&service, inputs](CancellationToken cancel) {
                return service.jiraIssueCount(inputs.jiraEmail, inputs.jiraToken, inputs.jiraWorkspace, cancel);
            },
            token, clock);
        DeliveryAnswers answers;
        answers.gitHub = co_await std::move(gitHub);
        answers.gitLab = co_await std::move(gitLab);
        answers.gitLabDetails = co_await std::move(details);
        answers.jira = co_await std::move(jira);
        // A newer refresh owns everything from here on.
        if (!alive || token.isCancelled())
            co_return;
        const DeliveryCounts counts = countsOf(answers);
        setDeliveryGitLabDetails(answers.gitLabDetails);
        setDeliveryCounts(counts);
        const QList<QString> failed = failedProviders(inputs, answers);
        setDeliveryFailedProviders(failed);
        setDeliveryError(failureSentence(failed));
        setDeliveryUpdatedAt(counts.isEmpty() ? std::nullopt : std::optional<QDateTime>(now()));
        setDeliverySyncing(false);
    });
}

void AppModel::setJiraWorkspaceURL(const QString &text)
{
    trace("setJiraWorkspaceURL"_L1);
    const QString trimmed = text.trimmed();
    AppModelState::setJiraWorkspaceURL(trimmed);
    defaults().set(SettingKeys::jiraWorkspaceURL, trimmed);
    refreshDelivery();
}

void AppModel::typeJiraWorkspaceURL(const QString &text)
{
    trace("typeJiraWorkspaceURL"_L1);
    const QString trimmed = text.trimmed();
    AppModelState::setJiraWorkspaceURL(trimmed);
    defaults().set(SettingKeys::jiraWorkspaceURL, trimmed);
    // Each half-typed site would otherwise be sent the Jira credential and cost a refresh of
    // every provider.
    refreshAfterEditing(m_jiraEditWake, [this] { refreshDelivery(); });
}

QString AppModel::deliveryJiraURL() const
{
    return deliveryJiraURLOf(jiraWorkspaceURL());
}

QString AppModel::deliveryJiraURLOf(const QString &site)
{
    const QString trimmed = site.trimmed();
    return trimmed.isEmpty() ? QString(atlassianAccountHome) : trimmed;
}

void AppModel::loadDeliveryGitLabProjects()
{
    trace("loadDeliveryGitLabProjects"_L1);
    if (deliveryGitLabProjectsLoading() || deliveryGitLabToken().isEmpty())
        return;
    setDeliveryGitLabProjectsLoading(true);
    Async::detach(loadDeliveryGitLabProjectsFor(deliveryGitLabHost(), deliveryGitLabToken()));
}

QCoro::Task<void> AppModel::loadDeliveryGitLabProjectsFor(QString host, QString token)
{
    const LivenessToken alive = m_liveness.token();
    std::optional<QList<GitLabProject>> projects = co_await deliveryService().gitlabProjects(host, token);
    if (!alive)
        co_return;
    setDeliveryGitLabProjectsLoading(false);
    // The list of another connection would offer projects of the wrong server or account.
    if (deliveryGitLabHost() != host || deliveryGitLabToken() != token)
        co_return;
    setDeliveryProjectError(projects ? std::nullopt
                                     : std::optional<QString>(
                                           u"Couldn't load projects. Check your host and read_api permission."_s));
    setDeliveryGitLabProjects(std::move(projects));
}

void AppModel::setDeliveryGitLabProject(qint64 id)
{
    trace("setDeliveryGitLabProject"_L1);
    if (id < 0)
        return;
    setDeliveryGitLabProjectID(id);
    defaults().set(SettingKeys::deliveryGitLabProjectID, id);
    refreshDelivery();
}

bool AppModel::isGitLabResource(const QString &text, const QString &host)
{
    const std::optional<QUrl> base = DeliveryService::gitlabBaseURL(host);
    if (!base)
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https"_L1)
        return false;
    if (url.host().toLower() != base->host().toLower() || url.port() != base->port())
        return false;
    return url.userName().isEmpty() && url.password().isEmpty();
}

void AppModel::openGitLabResource(const QString &text)
{
    trace("openGitLabResource"_L1);
    if (isGitLabResource(text, deliveryGitLabHost()))
        openWebPage(text);
}

void AppModel::checkGitLabApprovals(double projectNumber, double reviewNumber)
{
    trace("checkGitLabApprovals"_L1);
    const auto projectID = qint64(projectNumber);
    const auto iid = qint64(reviewNumber);
    const QString key = GitLabWork::approvalKey(projectID, iid);
    QSet<QString> checking = deliveryGitLabApprovalsChecking();
    // The button waits for its check: one review has one check at a time.
    if (checking.contains(key))
        return;
    checking.insert(key);
    setDeliveryGitLabApprovalsChecking(checking);
    Async::detach(checkGitLabApprovalsFor(key, projectID, iid, deliveryGitLabHost(), deliveryGitLabToken(),
                                          m_gitLabApprovalsStop));
}

QCoro::Task<void> AppModel::checkGitLabApprovalsFor(QString key, qint64 projectID, qint64 iid, QString host,
                                                    QString token, CancellationToken rows)
{
    const LivenessToken alive = m_liveness.token();
    DeliveryService &service = deliveryService();
    auto fetch = [&service, host, token, projectID, iid](CancellationToken cancel) {
        return service.gitlabApprovalsLeft(host, token, projectID, iid, cancel);
    };
    auto limitedFetch = Async::withTimeout(deliveryFetchSeconds, std::move(fetch), rows, m_clock);
    const std::optional<qint64> left = co_await std::move(limitedFetch);
    // Rows made anew have forgotten this check already.
    if (!alive || rows.isCancelled())
        co_return;
    QMap<QString, QString> approvals = deliveryGitLabApprovals();
    // A count from another server or account would be read as this review's.
    if (deliveryGitLabHost() != host || deliveryGitLabToken() != token)
        approvals.remove(key);
    else
        approvals.insert(key, left ? QString::number(*left) : QString());
    QSet<QString> checking = deliveryGitLabApprovalsChecking();
    checking.remove(key);
    setDeliveryGitLabApprovals(approvals);
    setDeliveryGitLabApprovalsChecking(checking);
}

void AppModel::forgetGitLabApprovals()
{
    // Not traced: a refresh runs it as part of its own step.
    m_gitLabApprovalsStop.cancel();
    m_gitLabApprovalsStop = CancellationToken();
    setDeliveryGitLabApprovals({});
    setDeliveryGitLabApprovalsChecking({});
}

namespace {

/// What a token check shows while it runs, and its two outcomes.
const QString checkingWord = u"Checking\u2026"_s;
const QString connectedWord = u"Connected"_s;
const QString invalidWord = u"Invalid"_s;
/// The check's text when the keyring refused the credential: nothing was saved.
const QString notSavedSentence = u"Not saved: keyring locked or unavailable"_s;

} // namespace

void AppModel::connectCredentialFlags()
{
    // The views learn whether a credential is stored, never what it is.
    connect(this, &AppModelState::deliveryGitHubTokenChanged, this,
            [this] { setDeliveryGitHubTokenSaved(!deliveryGitHubToken().isEmpty()); });
    connect(this, &AppModelState::deliveryGitLabTokenChanged, this,
            [this] { setDeliveryGitLabTokenSaved(!deliveryGitLabToken().isEmpty()); });
    connect(this, &AppModelState::deliveryJiraTokenChanged, this,
            [this] { setDeliveryJiraTokenSaved(!deliveryJiraToken().isEmpty()); });
    // The open activity details show what the new credential gives, never what the old one gave.
    const auto reloadActivity = [this] {
        if (const std::optional<std::pair<QString, QString>> shown = m_deliveryActivityShown)
            loadDeliveryActivity(shown->first, shown->second);
    };
    connect(this, &AppModelState::deliveryGitHubTokenChanged, this, reloadActivity);
    connect(this, &AppModelState::deliveryJiraTokenChanged, this, reloadActivity);
}

QCoro::Task<bool> AppModel::storeDeliverySecret(QString account, QString value)
{
    SecretBackend &backend = m_factory->secretBackend();
    SecretCache &cache = m_factory->secretCache();
    if (value.isEmpty())
        co_return co_await DeliveryTokenStore::remove(account, backend, cache);
    co_return co_await DeliveryTokenStore::write(account, std::move(value), backend, cache);
}

QCoro::Task<void> AppModel::saveAndCheckDelivery(QString provider, QList<std::pair<QString, QString>> secrets,
                                                 std::function<void()> apply)
{
    const LivenessToken alive = m_liveness.token();
    const auto setCheck = [this, &provider](const QString &text) {
        if (provider == "github"_L1)
            setDeliveryGitHubCheck(text);
        else if (provider == "gitlab"_L1)
            setDeliveryGitLabCheck(text);
        else
            setDeliveryJiraCheck(text);
    };
    setCheck(checkingWord);
    // Every secret or none: a refused write leaves the model as it was, so nothing shows as
    // saved that the keyring does not hold.
    for (const auto &[account, value] : std::as_const(secrets)) {
        const bool stored = co_await storeDeliverySecret(account, value);
        if (!alive)
            co_return;
        if (!stored) {
            setCheck(notSavedSentence);
            co_return;
        }
    }
    apply();
    refreshDelivery();
    const bool valid = co_await verifyDelivery(provider);
    if (!alive)
        co_return;
    // Two overlapping checks: the later answer wins, as the form shows the latest outcome.
    setCheck(valid ? connectedWord : invalidWord);
}

void AppModel::saveDeliveryGitHubRepository(const QString &text)
{
    trace("saveDeliveryGitHubRepository"_L1);
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !DeliveryService::githubRepository(trimmed))
        return;
    setDeliveryGitHubRepository(trimmed);
    defaults().set(SettingKeys::deliveryGitHubRepository, trimmed);
}

void AppModel::saveDeliveryGitHubToken(const QString &text, bool replaceToken)
{
    trace("saveDeliveryGitHubToken"_L1);
    const QString token = text.trimmed();
    QList<std::pair<QString, QString>> secrets;
    if (replaceToken)
        secrets.append({DeliveryTokenStore::gitHub.toString(), token});
    Async::detach(saveAndCheckDelivery(u"github"_s, std::move(secrets), [this, token, replaceToken] {
        if (replaceToken)
            setDeliveryGitHubToken(token);
    }));
}

void AppModel::setDeliveryGitLabConnection(const QString &host, const QString &token, bool replaceToken)
{
    trace("setDeliveryGitLabConnection"_L1);
    const std::optional<QUrl> base = DeliveryService::gitlabBaseURL(host);
    if (!base)
        return;
    const QString baseText = base->toString();
    if (baseText != deliveryGitLabHost()) {
        // The chosen project belongs to the other server.
        setDeliveryGitLabProjectID(0);
        defaults().remove(SettingKeys::deliveryGitLabProjectID);
        setDeliveryProjectError(std::nullopt);
    }
    // A list loaded over another connection is not offered for this one.
    if (baseText != deliveryGitLabHost() || (replaceToken && token.trimmed() != deliveryGitLabToken()))
        setDeliveryGitLabProjects(std::nullopt);
    setDeliveryGitLabHost(baseText);
    defaults().set(SettingKeys::deliveryGitLabHost, baseText);
    const QString trimmed = token.trimmed();
    QList<std::pair<QString, QString>> secrets;
    if (replaceToken)
        secrets.append({DeliveryTokenStore::gitLab.toString(), trimmed});
    Async::detach(saveAndCheckDelivery(u"gitlab"_s, std::move(secrets), [this, trimmed, replaceToken] {
        if (replaceToken)
            setDeliveryGitLabToken(trimmed);
    }));
}

void AppModel::setDeliveryJiraCredentials(const QString &email, const QString &token, bool replaceToken)
{
    trace("setDeliveryJiraCredentials"_L1);
    const QString trimmedEmail = email.trimmed();
    const QString trimmedToken = token.trimmed();
    QList<std::pair<QString, QString>> secrets{{DeliveryTokenStore::jiraEmail.toString(), trimmedEmail}};
    if (replaceToken)
        secrets.append({DeliveryTokenStore::jiraToken.toString(), trimmedToken});
    Async::detach(saveAndCheckDelivery(u"jira"_s, std::move(secrets), [this, trimmedEmail, trimmedToken, replaceToken] {
        setDeliveryJiraEmail(trimmedEmail);
        if (replaceToken)
            setDeliveryJiraToken(trimmedToken);
    }));
}

QCoro::Task<bool> AppModel::verifyDelivery(QString provider)
{
    trace("verifyDelivery"_L1);
    const std::optional<DeliveryService::Service> service = DeliveryService::fromRawValue(provider);
    if (!service)
        co_return false;
    // The credentials as stored now, read before the first suspension.
    DeliveryService &client = deliveryService();
    switch (*service) {
    case DeliveryService::Service::github:
        co_return co_await client.githubProfileValid(deliveryGitHubToken());
    case DeliveryService::Service::gitlab:
        co_return co_await client.gitlabProfileValid(deliveryGitLabToken(), deliveryGitLabHost());
    case DeliveryService::Service::jira:
        co_return co_await client.jiraProfileValid(deliveryJiraEmail(), deliveryJiraToken(), deliveryJiraURL());
    }
    co_return false;
}

void AppModel::forgetCredentialChecks()
{
    trace("forgetCredentialChecks"_L1);
    setDeliveryGitHubCheck(std::nullopt);
    setDeliveryGitLabCheck(std::nullopt);
    setDeliveryJiraCheck(std::nullopt);
    m_clickUp->forgetClickUpCheck();
}

namespace {

/// The host of GitHub's web pages, the only host a GitHub activity link opens on.
constexpr QLatin1StringView gitHubWebHost{"github.com"};

} // namespace

void AppModel::loadDeliveryActivity(const QString &provider, const QString &category)
{
    trace("loadDeliveryActivity"_L1);
    // A newer load replaces the running one: its answer belongs to another key.
    m_deliveryActivityTask.cancel();
    m_deliveryActivityTask = {};
    m_deliveryActivityShown = std::pair{provider, category};
    setDeliveryActivityPage(std::nullopt);
    const bool gitHub = provider == "github"_L1;
    const QString token = gitHub ? deliveryGitHubToken() : deliveryJiraToken();
    if (token.isEmpty()) {
        setDeliveryActivityLoading(false);
        return;
    }
    setDeliveryActivityLoading(true);
    // The settings as they are now; a later change starts a new load.
    const QString repository = deliveryGitHubRepository();
    const QString email = deliveryJiraEmail();
    const QString workspace = jiraWorkspaceURL();
    m_deliveryActivityTask = TaskHandle::start([this, gitHub, token, category, repository, email,
                                                workspace](CancellationToken cancel) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        DeliveryService &service = deliveryService();
        auto fetch = [&service, gitHub, token, category, repository, email, workspace](CancellationToken inner) {
            return gitHub ? service.githubActivity(token, category, repository, inner)
                          : service.jiraActivity(email, token, workspace, category, inner);
        };
        auto limitedFetch = Async::withTimeout(deliveryFetchSeconds, std::move(fetch), cancel, m_clock);
        std::optional<DeliveryActivityPage> page = co_await std::move(limitedFetch);
        if (!alive || cancel.isCancelled())
            co_return;
        setDeliveryActivityPage(std::move(page));
        setDeliveryActivityLoading(false);
    });
}

void AppModel::closeDeliveryActivity()
{
    trace("closeDeliveryActivity"_L1);
    m_deliveryActivityShown.reset();
    m_deliveryActivityTask.cancel();
    m_deliveryActivityTask = {};
    setDeliveryActivityPage(std::nullopt);
    setDeliveryActivityLoading(false);
}

bool AppModel::isDeliveryActivityLink(const QString &text, const QString &provider, const QString &site)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https"_L1 || url.port() != -1)
        return false;
    if (!url.userName().isEmpty() || !url.password().isEmpty())
        return false;
    QString expected;
    if (provider == "github"_L1) {
        expected = gitHubWebHost;
    } else if (const std::optional<QUrl> base = DeliveryService::jiraBaseURL(site)) {
        expected = base->host();
    }
    // A link without a host names no page of the provider, so it never opens.
    return !expected.isEmpty() && url.host().toLower() == expected.toLower();
}

void AppModel::openDeliveryActivityLink(const QString &provider, const QString &text)
{
    trace("openDeliveryActivityLink"_L1);
    if (isDeliveryActivityLink(text, provider, jiraWorkspaceURL()))
        openWebPage(text);
}
