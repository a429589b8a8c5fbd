// The delivery band's feature: the open-work counts and GitLab details of each refresh, the
// credentials with their live checks, the settings of the providers, the GitLab project
// picker and approval checks, and the activity details.
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneFeatures/Kit/CredentialCheckWords.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Secrets/SecretCache.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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
    return Async::withTimeout(DeliveryFeature::fetchLimit, std::move(fetch), token, clock);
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

namespace {

/// The host of GitHub's web pages, the only host a GitHub activity link opens on.
constexpr QLatin1StringView gitHubWebHost{"github.com"};

} // namespace

DeliveryFeature::DeliveryFeature(FeatureContext context, DeliveryServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new DeliveryState(this))
{
    followCredentials();
}

DeliveryFeature::~DeliveryFeature()
{
    m_liveness.end();
    m_refreshTask.cancel();
    m_activityTask.cancel();
}

void DeliveryFeature::load(const SettingsReader &read)
{
    m_state->setJiraWorkspaceURL(read.value(SettingKeys::jiraWorkspaceURL));
    m_state->setDeliveryGitHubRepository(read.value(SettingKeys::deliveryGitHubRepository));
    m_state->setDeliveryGitLabHost(read.value(SettingKeys::deliveryGitLabHost));
    m_state->setDeliveryGitLabProjectID(m_context.settings.integer(SettingKeys::deliveryGitLabProjectID));
    m_state->setDeliverySelectedProvider(read.value(SettingKeys::deliverySelectedProvider));
}

void DeliveryFeature::applyStoredCredentials()
{
    // Served from the cache the credentials load has just filled; one never read is absent.
    const auto stored = [this](const SecretSlot &slot) {
        const CachedSecret known = slot.cached(m_context.secretCache);
        return known.state == CachedSecret::State::value ? known.value : QString();
    };
    m_state->setDeliveryGitHubToken(stored(SecretSlots::gitHub));
    m_state->setDeliveryGitLabToken(stored(SecretSlots::gitLab));
    m_state->setDeliveryJiraEmail(stored(SecretSlots::jiraEmail));
    m_state->setDeliveryJiraToken(stored(SecretSlots::jiraToken));
}

bool DeliveryFeature::isDeliveryVisible() const
{
    const QSet<ModuleID> enabled = m_services.enabledModules ? m_services.enabledModules() : QSet<ModuleID>();
    if (enabled.contains(ModuleID::workflows))
        return true;
    const QList<ModuleID> delivery = ModuleCatalog::deliveryModules();
    return std::any_of(delivery.cbegin(), delivery.cend(), [&](ModuleID module) { return enabled.contains(module); });
}

void DeliveryFeature::refreshDelivery()
{
    m_context.traceOperation("refreshDelivery"_L1);
    // A running refresh is overtaken: what it finds is dropped.
    m_refreshTask.cancel();
    m_state->setDeliveryCounts(std::nullopt);
    m_state->editDeliveryGitLabDetails([](std::optional<GitLabDetails> &details) { details.reset(); });
    forgetGitLabApprovals();
    m_state->setDeliveryError(std::nullopt);
    m_state->setDeliveryFailedProviders({});
    if (!isDeliveryVisible()) {
        m_state->setDeliverySyncing(false);
        m_refreshTask = {};
        return;
    }
    DeliveryInputs inputs{.gitHubToken = m_state->deliveryGitHubToken(),
                          .gitLabToken = m_state->deliveryGitLabToken(),
                          .gitLabHost = m_state->deliveryGitLabHost(),
                          .gitLabProjectID = m_state->deliveryGitLabProjectID(),
                          .jiraEmail = m_state->deliveryJiraEmail(),
                          .jiraToken = m_state->deliveryJiraToken(),
                          .jiraWorkspace = m_state->jiraWorkspaceURL()};
    m_state->setDeliverySyncing(true);
    m_refreshTask = TaskHandle::start([this, inputs = std::move(inputs)](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        DeliveryService &service = m_services.client;
        SleepClock &clock = m_context.clock;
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
        // Every refresh tells the details view, equal details too: its rows are made anew.
        m_state->editDeliveryGitLabDetails(
            [&](std::optional<GitLabDetails> &shown) { shown = answers.gitLabDetails; });
        m_state->setDeliveryCounts(counts);
        const QList<QString> failed = failedProviders(inputs, answers);
        m_state->setDeliveryFailedProviders(failed);
        m_state->setDeliveryError(failureSentence(failed));
        m_state->setDeliveryUpdatedAt(counts.isEmpty() ? std::nullopt : std::optional<QDateTime>(m_context.now()));
        m_state->setDeliverySyncing(false);
    });
}

void DeliveryFeature::setDeliverySelectedProvider(const QString &provider)
{
    m_context.traceOperation("setDeliverySelectedProvider"_L1);
    m_state->setDeliverySelectedProvider(provider);
    m_context.settings.set(SettingKeys::deliverySelectedProvider, provider);
}

void DeliveryFeature::setJiraWorkspaceURL(const QString &text)
{
    m_context.traceOperation("setJiraWorkspaceURL"_L1);
    const QString trimmed = text.trimmed();
    m_state->setJiraWorkspaceURL(trimmed);
    m_context.settings.set(SettingKeys::jiraWorkspaceURL, trimmed);
    refreshDelivery();
}

void DeliveryFeature::typeJiraWorkspaceURL(const QString &text)
{
    m_context.traceOperation("typeJiraWorkspaceURL"_L1);
    const QString trimmed = text.trimmed();
    m_state->setJiraWorkspaceURL(trimmed);
    m_context.settings.set(SettingKeys::jiraWorkspaceURL, trimmed);
    // Each half-typed site would otherwise be sent the Jira credential and cost a refresh of
    // every provider. Replacing the wake cancels the one of the previous keystroke.
    SleepClock &clock = m_context.clock;
    m_jiraEditWake = clock.wakeAt(SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(typingPause)),
                                  [this] { refreshDelivery(); });
}

QString DeliveryFeature::deliveryJiraURL() const
{
    return deliveryJiraURLOf(m_state->jiraWorkspaceURL());
}

QString DeliveryFeature::deliveryJiraURLOf(const QString &site)
{
    const QString trimmed = site.trimmed();
    return trimmed.isEmpty() ? QString(atlassianAccountHome) : trimmed;
}

void DeliveryFeature::loadDeliveryGitLabProjects()
{
    m_context.traceOperation("loadDeliveryGitLabProjects"_L1);
    if (m_state->deliveryGitLabProjectsLoading() || m_state->deliveryGitLabToken().isEmpty())
        return;
    m_state->setDeliveryGitLabProjectsLoading(true);
    Async::detach(loadDeliveryGitLabProjectsFor(m_state->deliveryGitLabHost(), m_state->deliveryGitLabToken()));
}

QCoro::Task<void> DeliveryFeature::loadDeliveryGitLabProjectsFor(QString host, QString token)
{
    const LivenessToken alive = m_liveness.token();
    std::optional<QList<GitLabProject>> projects = co_await m_services.client.gitlabProjects(host, token);
    if (!alive)
        co_return;
    m_state->setDeliveryGitLabProjectsLoading(false);
    // The list of another connection would offer projects of the wrong server or account.
    if (m_state->deliveryGitLabHost() != host || m_state->deliveryGitLabToken() != token)
        co_return;
    m_state->setDeliveryProjectError(projects ? std::nullopt
                                              : std::optional<QString>(
                                                    u"Couldn't load projects. Check your host and read_api permission."_s));
    m_state->setDeliveryGitLabProjects(std::move(projects));
}

void DeliveryFeature::setDeliveryGitLabProject(qint64 id)
{
    m_context.traceOperation("setDeliveryGitLabProject"_L1);
    if (id < 0)
        return;
    m_state->setDeliveryGitLabProjectID(id);
    m_context.settings.set(SettingKeys::deliveryGitLabProjectID, id);
    refreshDelivery();
}

bool DeliveryFeature::isGitLabResource(const QString &text, const QString &host)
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

void DeliveryFeature::openGitLabResource(const QString &text)
{
    m_context.traceOperation("openGitLabResource"_L1);
    if (isGitLabResource(text, m_state->deliveryGitLabHost()))
        m_context.requests.openWebPage(text);
}

void DeliveryFeature::checkGitLabApprovals(double projectNumber, double reviewNumber)
{
    m_context.traceOperation("checkGitLabApprovals"_L1);
    const auto projectID = qint64(projectNumber);
    const auto iid = qint64(reviewNumber);
    const QString key = GitLabWork::approvalKey(projectID, iid);
    QSet<QString> checking = m_state->deliveryGitLabApprovalsChecking();
    // The button waits for its check: one review has one check at a time.
    if (checking.contains(key))
        return;
    checking.insert(key);
    m_state->setDeliveryGitLabApprovalsChecking(checking);
    Async::detach(checkGitLabApprovalsFor(key, projectID, iid, m_state->deliveryGitLabHost(),
                                          m_state->deliveryGitLabToken(), m_approvalsStop));
}

QCoro::Task<void> DeliveryFeature::checkGitLabApprovalsFor(QString key, qint64 projectID, qint64 iid, QString host,
                                                           QString token, CancellationToken rows)
{
    const LivenessToken alive = m_liveness.token();
    DeliveryService &service = m_services.client;
    auto fetch = [&service, host, token, projectID, iid](CancellationToken cancel) {
        return service.gitlabApprovalsLeft(host, token, projectID, iid, cancel);
    };
    auto limitedFetch = Async::withTimeout(fetchLimit, std::move(fetch), rows, m_context.clock);
    const std::optional<qint64> left = co_await std::move(limitedFetch);
    // Rows made anew have forgotten this check already.
    if (!alive || rows.isCancelled())
        co_return;
    QMap<QString, QString> approvals = m_state->deliveryGitLabApprovals();
    // A count from another server or account would be read as this review's.
    if (m_state->deliveryGitLabHost() != host || m_state->deliveryGitLabToken() != token)
        approvals.remove(key);
    else
        approvals.insert(key, left ? QString::number(*left) : QString());
    QSet<QString> checking = m_state->deliveryGitLabApprovalsChecking();
    checking.remove(key);
    m_state->setDeliveryGitLabApprovals(approvals);
    m_state->setDeliveryGitLabApprovalsChecking(checking);
}

void DeliveryFeature::forgetGitLabApprovals()
{
    // Not traced: a refresh runs it as part of its own step.
    m_approvalsStop.cancel();
    m_approvalsStop = CancellationToken();
    m_state->setDeliveryGitLabApprovals({});
    m_state->setDeliveryGitLabApprovalsChecking({});
}

void DeliveryFeature::followCredentials()
{
    // The views learn whether a credential is stored, never what it is.
    connect(m_state, &DeliveryState::deliveryGitHubTokenChanged, this,
            [this] { m_state->setDeliveryGitHubTokenSaved(!m_state->deliveryGitHubToken().isEmpty()); });
    connect(m_state, &DeliveryState::deliveryGitLabTokenChanged, this,
            [this] { m_state->setDeliveryGitLabTokenSaved(!m_state->deliveryGitLabToken().isEmpty()); });
    connect(m_state, &DeliveryState::deliveryJiraTokenChanged, this,
            [this] { m_state->setDeliveryJiraTokenSaved(!m_state->deliveryJiraToken().isEmpty()); });
    // The open activity details show what the new credential gives, never what the old one gave.
    const auto reloadActivity = [this] {
        if (const std::optional<std::pair<QString, QString>> shown = m_activityShown)
            loadDeliveryActivity(shown->first, shown->second);
    };
    connect(m_state, &DeliveryState::deliveryGitHubTokenChanged, this, reloadActivity);
    connect(m_state, &DeliveryState::deliveryJiraTokenChanged, this, reloadActivity);
}

QCoro::Task<bool> DeliveryFeature::storeDeliverySecret(SecretSlot slot, QString value)
{
    if (value.isEmpty())
        co_return co_await slot.remove(m_context.secrets, m_context.secretCache);
    co_return co_await slot.write(std::move(value), m_context.secrets, m_context.secretCache);
}

void DeliveryFeature::setCheck(const QString &provider, const std::optional<QString> &text)
{
    if (provider == "github"_L1)
        m_state->setDeliveryGitHubCheck(text);
    else if (provider == "gitlab"_L1)
        m_state->setDeliveryGitLabCheck(text);
    else
        m_state->setDeliveryJiraCheck(text);
}

QCoro::Task<void> DeliveryFeature::saveAndCheckDelivery(QString provider, QList<std::pair<SecretSlot, QString>> secrets,
                                                        std::function<void()> apply, bool removed)
{
    const LivenessToken alive = m_liveness.token();
    // Each save tags its check: the form shows the latest save's outcome, never an older one
    // that answers late (a check of a token removed meanwhile).
    const quint64 tag = ++m_checkTags[provider];
    const auto latest = [this, &alive, &provider, tag] { return alive && m_checkTags.value(provider) == tag; };
    setCheck(provider, CredentialCheckWords::checking());
    // Every secret or none: a refused write leaves the state as it was, so nothing shows as
    // saved that the keyring does not hold.
    for (const auto &[slot, value] : std::as_const(secrets)) {
        const bool stored = co_await storeDeliverySecret(slot, value);
        if (!alive)
            co_return;
        if (!stored) {
            if (latest())
                setCheck(provider, CredentialCheckWords::notSaved());
            co_return;
        }
    }
    apply();
    refreshDelivery();
    if (removed) {
        if (latest())
            setCheck(provider, CredentialCheckWords::notConnected());
        co_return;
    }
    const CredentialCheck check = co_await verifyDelivery(provider);
    if (latest())
        setCheck(provider, CredentialCheckWords::outcome(check));
}

void DeliveryFeature::saveDeliveryGitHubRepository(const QString &text)
{
    m_context.traceOperation("saveDeliveryGitHubRepository"_L1);
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !DeliveryService::githubRepository(trimmed))
        return;
    m_state->setDeliveryGitHubRepository(trimmed);
    m_context.settings.set(SettingKeys::deliveryGitHubRepository, trimmed);
}

void DeliveryFeature::saveDeliveryGitHubToken(const QString &text, bool replaceToken)
{
    m_context.traceOperation("saveDeliveryGitHubToken"_L1);
    const QString token = text.trimmed();
    QList<std::pair<SecretSlot, QString>> secrets;
    if (replaceToken)
        secrets.append({SecretSlots::gitHub, token});
    Async::detach(saveAndCheckDelivery(u"github"_s, std::move(secrets), [this, token, replaceToken] {
        if (replaceToken)
            m_state->setDeliveryGitHubToken(token);
    }, replaceToken && token.isEmpty()));
}

void DeliveryFeature::setDeliveryGitLabConnection(const QString &host, const QString &token, bool replaceToken)
{
    m_context.traceOperation("setDeliveryGitLabConnection"_L1);
    const std::optional<QUrl> base = DeliveryService::gitlabBaseURL(host);
    if (!base)
        return;
    const QString baseText = base->toString();
    if (baseText != m_state->deliveryGitLabHost()) {
        // The chosen project belongs to the other server.
        m_state->setDeliveryGitLabProjectID(0);
        m_context.settings.remove(SettingKeys::deliveryGitLabProjectID);
        m_state->setDeliveryProjectError(std::nullopt);
    }
    // A list loaded over another connection is not offered for this one.
    if (baseText != m_state->deliveryGitLabHost()
        || (replaceToken && token.trimmed() != m_state->deliveryGitLabToken()))
        m_state->setDeliveryGitLabProjects(std::nullopt);
    m_state->setDeliveryGitLabHost(baseText);
    m_context.settings.set(SettingKeys::deliveryGitLabHost, baseText);
    const QString trimmed = token.trimmed();
    QList<std::pair<SecretSlot, QString>> secrets;
    if (replaceToken)
        secrets.append({SecretSlots::gitLab, trimmed});
    Async::detach(saveAndCheckDelivery(u"gitlab"_s, std::move(secrets), [this, trimmed, replaceToken] {
        if (replaceToken)
            m_state->setDeliveryGitLabToken(trimmed);
    }, replaceToken && trimmed.isEmpty()));
}

void DeliveryFeature::setDeliveryJiraCredentials(const QString &email, const QString &token, bool replaceToken)
{
    m_context.traceOperation("setDeliveryJiraCredentials"_L1);
    const QString trimmedEmail = email.trimmed();
    const QString trimmedToken = token.trimmed();
    QList<std::pair<SecretSlot, QString>> secrets{{SecretSlots::jiraEmail, trimmedEmail}};
    if (replaceToken)
        secrets.append({SecretSlots::jiraToken, trimmedToken});
    Async::detach(saveAndCheckDelivery(u"jira"_s, std::move(secrets), [this, trimmedEmail, trimmedToken, replaceToken] {
        m_state->setDeliveryJiraEmail(trimmedEmail);
        if (replaceToken)
            m_state->setDeliveryJiraToken(trimmedToken);
    }, replaceToken && trimmedToken.isEmpty()));
}

QCoro::Task<CredentialCheck> DeliveryFeature::verifyDelivery(QString provider)
{
    m_context.traceOperation("verifyDelivery"_L1);
    const std::optional<DeliveryService::Service> service = DeliveryService::fromRawValue(provider);
    if (!service)
        co_return CredentialCheck::refused;
    // The credentials as stored now, read before the first suspension.
    DeliveryService &client = m_services.client;
    switch (*service) {
    case DeliveryService::Service::github:
        co_return co_await client.githubProfileValid(m_state->deliveryGitHubToken());
    case DeliveryService::Service::gitlab:
        co_return co_await client.gitlabProfileValid(m_state->deliveryGitLabToken(), m_state->deliveryGitLabHost());
    case DeliveryService::Service::jira:
        co_return co_await client.jiraProfileValid(m_state->deliveryJiraEmail(), m_state->deliveryJiraToken(),
                                                   deliveryJiraURL());
    }
    co_return CredentialCheck::refused;
}

void DeliveryFeature::forgetDeliveryChecks()
{
    m_context.traceOperation("forgetDeliveryChecks"_L1);
    // A check still running answers a form that is gone.
    for (quint64 &tag : m_checkTags)
        ++tag;
    m_state->setDeliveryGitHubCheck(std::nullopt);
    m_state->setDeliveryGitLabCheck(std::nullopt);
    m_state->setDeliveryJiraCheck(std::nullopt);
}

void DeliveryFeature::loadDeliveryActivity(const QString &provider, const QString &category)
{
    m_context.traceOperation("loadDeliveryActivity"_L1);
    // A newer load replaces the running one: its answer belongs to another key.
    m_activityTask.cancel();
    m_activityTask = {};
    m_activityShown = std::pair{provider, category};
    m_state->setDeliveryActivityPage(std::nullopt);
    const bool gitHub = provider == "github"_L1;
    const QString token = gitHub ? m_state->deliveryGitHubToken() : m_state->deliveryJiraToken();
    if (token.isEmpty()) {
        m_state->setDeliveryActivityLoading(false);
        return;
    }
    m_state->setDeliveryActivityLoading(true);
    // The settings as they are now; a later change starts a new load.
    const QString repository = m_state->deliveryGitHubRepository();
    const QString email = m_state->deliveryJiraEmail();
    const QString workspace = m_state->jiraWorkspaceURL();
    m_activityTask = TaskHandle::start([this, gitHub, token, category, repository, email,
                                        workspace](CancellationToken cancel) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        DeliveryService &service = m_services.client;
        auto fetch = [&service, gitHub, token, category, repository, email, workspace](CancellationToken inner) {
            return gitHub ? service.githubActivity(token, category, repository, inner)
                          : service.jiraActivity(email, token, workspace, category, inner);
        };
        auto limitedFetch = Async::withTimeout(fetchLimit, std::move(fetch), cancel, m_context.clock);
        std::optional<DeliveryActivityPage> page = co_await std::move(limitedFetch);
        if (!alive || cancel.isCancelled())
            co_return;
        m_state->setDeliveryActivityPage(std::move(page));
        m_state->setDeliveryActivityLoading(false);
    });
}

void DeliveryFeature::closeDeliveryActivity()
{
    m_context.traceOperation("closeDeliveryActivity"_L1);
    m_activityShown.reset();
    m_activityTask.cancel();
    m_activityTask = {};
    m_state->setDeliveryActivityPage(std::nullopt);
    m_state->setDeliveryActivityLoading(false);
}

bool DeliveryFeature::isDeliveryActivityLink(const QString &text, const QString &provider, const QString &site)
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

void DeliveryFeature::openDeliveryActivityLink(const QString &provider, const QString &text)
{
    m_context.traceOperation("openDeliveryActivityLink"_L1);
    if (isDeliveryActivityLink(text, provider, m_state->jiraWorkspaceURL()))
        m_context.requests.openWebPage(text);
}

QCoro::Task<void> DeliveryFeature::readStoredSecrets()
{
    const LivenessToken alive = m_liveness.token();
    for (const SecretSlot &slot : {SecretSlots::gitHub, SecretSlots::gitLab, SecretSlots::jiraEmail, SecretSlots::jiraToken}) {
        co_await slot.read(m_context.secrets, m_context.secretCache);
        if (!alive)
            co_return;
    }
}

#include "moc_DeliveryFeature.cpp"
